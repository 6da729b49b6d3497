/*
 * Places the camera behind and above a vehicle after each frame, and can set that vehicle upright
 * and halt it. Both paths ask player_vehicle() afresh, so a change of active vehicle takes effect
 * at the next call, and both do nothing when it returns null.
 */
#include "services/follow_camera.h"

#include "engine/core/transform.h"
#include "engine/math/quat.h"
#include "engine/physics/rigid_body.h"
#include "services/car_controller.h"
#include "services/rider_animation.h"
#include "services/vehicle_scene_manager.h"

namespace services {

engine::scene_object* follow_camera::player_vehicle() const {
    if (!follow_active_vehicle) return target_.get();
    const vehicle_scene_manager* manager = vehicle_scene_manager::existing();
    car_controller* car = manager != nullptr ? manager->active_player_vehicle() : nullptr;
    return car != nullptr ? &car->object() : nullptr;
}

void follow_camera::reset_player_vehicle() {
    engine::scene_object* vehicle = player_vehicle();
    if (vehicle == nullptr) return;
    engine::transform& t = vehicle->transform();
    // Only the yaw is kept: angles of (20, 90, 10) become (0, 90, 0).
    const engine::quat upright = engine::quat::euler(0, t.euler_angles().y, 0);
    if (engine::rigid_body* body = vehicle->get_component<engine::rigid_body>()) {
        body->set_velocity({});
        body->set_angular_velocity({});
        body->set_rotation(upright);
    } else {
        t.set_rotation(upright);
    }
    if (car_controller* car = vehicle->get_component<car_controller>()) car->stop_at_once();
    if (rider_animation* rider = vehicle->get_component<rider_animation>()) rider->get_up(); // back on the bike
}

void follow_camera::on_after_frame() {
    const engine::scene_object* vehicle = player_vehicle();
    if (vehicle == nullptr) return;
    const engine::transform& t = vehicle->transform();
    // Behind along the vehicle's heading only, so a pitching car does not swing the camera.
    engine::vec3 back = t.forward();
    // Flattening comes before normalizing so the horizontal distance stays full: with the
    // defaults, a car at the origin heading along +z puts the camera at (0, 2.5, -6).
    back.y = 0;
    back = back.normalized();
    const engine::vec3 focus = t.position();
    transform().set_position(focus - back * distance + engine::vec3::up() * height);
    transform().look_at(focus);
}

} // namespace services
