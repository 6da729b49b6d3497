#pragma once
// The physics pieces of the transport scenes: static boxes (ground, park points) and the vehicles' bodies.
#include "engine/core/scene_object.h"
#include "engine/math/vec3.h"

namespace transport_physics {

// A box collider of that size (metres) centred on the object.
void add_box(engine::scene_object& o, engine::vec3 size);
// A vehicle's body box of that size (metres) with its bottom `clearance` metres above the object's origin (so that
// it does not scrape the ground).
void add_body_box(engine::scene_object& vehicle, engine::vec3 size, float clearance);
// A vehicle's rigid body: no gravity (the car drives on a flat city), not kinematic until it parks.
void add_vehicle_body(engine::scene_object& vehicle);

} // namespace transport_physics
