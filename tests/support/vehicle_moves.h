#pragma once
// Placing and driving a vehicle by hand in the parking scenes, as a player steering at an obstacle would.
#include "engine/core/scene_object.h"
#include "engine/math/vec3.h"

class obstacle_failure;

namespace support {

class scene_host;

// Distance in the ground plane (x and z), metres.
float flat_distance(engine::vec3 a, engine::vec3 b);

// Stands the vehicle at `from` (its own height kept), facing the target, at rest.
void stand_facing(engine::scene_object& vehicle, engine::vec3 from, engine::vec3 target);

// Stands the vehicle 4 m from the obstacle on the side away from `inside` (a point of the lane), facing it, and
// drives it straight at it through the touch controls until the hit counter counts a hit; false when none came
// within 5 s.
bool drive_into(scene_host& h, engine::scene_object& vehicle, const engine::scene_object& obstacle, engine::vec3 inside,
                const obstacle_failure& hits);

} // namespace support
