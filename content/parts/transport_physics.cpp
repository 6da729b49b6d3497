/*
 * Attaches box colliders and vehicle rigid bodies to objects the builders have already created.
 */
#include "content/parts/transport_physics.h"

#include "engine/physics/box_collider.h"
#include "engine/physics/rigid_body.h"

namespace transport_physics {

namespace {
constexpr float vehicle_mass = 800; // kg
}

void add_box(engine::scene_object& o, engine::vec3 size) { o.add_component<engine::box_collider>(size); }

void add_body_box(engine::scene_object& vehicle, engine::vec3 size, float clearance) {
    // Raising the centre by half the height puts the bottom at the clearance: a 1.5 m high box
    // with 0.2 m clearance is centred at 0.95 m.
    vehicle.add_component<engine::box_collider>(size, engine::vec3{0, clearance + size.y * 0.5f, 0});
}

void add_vehicle_body(engine::scene_object& vehicle) {
    auto& body = vehicle.add_component<engine::rigid_body>();
    body.set_mass(vehicle_mass);
    body.set_use_gravity(false);
    body.set_freeze_rotation(true);
}

} // namespace transport_physics
