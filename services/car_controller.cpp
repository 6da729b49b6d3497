/*
 * Turns the player's controls into car motion, one physics step at a time. on_physics_step gathers
 * the inputs, next_speed works out the new speed, and the result goes either to the rigid body's
 * velocity or, without an enabled body, to the transform. On the transform path speed_ carries the
 * motion from step to step; on the body path it is recomputed from the body's velocity each time.
 */
#include "services/car_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/math/quat.h"
#include "engine/math/scalar.h"
#include "engine/physics/rigid_body.h"
#include "services/touch_controls.h"
#include "services/vehicle_scene_manager.h"

namespace services {

bool car_controller::is_player_vehicle() const {
    const vehicle_scene_manager* m = vehicle_scene_manager::existing();
    return m != nullptr && m->active_player_vehicle() == this;
}

void car_controller::stop_at_once() { speed_ = 0; }

// The handbrake overrides the throttle. At 10 m/s with a 0.02 s step and the default tuning, full
// throttle gives 10.12, no throttle 9.96, full reverse 9.76 and the handbrake 9.6.
float car_controller::next_speed(float current, float throttle, bool handbrake, float dt) const {
    if (handbrake) return engine::mathf::move_towards(current, 0.0f, handbrake_braking * dt);
    const float max_forward = max_speed_kmh / kmh_per_metre_per_second;
    const float max_reverse = max_reverse_speed_kmh / kmh_per_metre_per_second;
    if (throttle == 0.0f) return engine::mathf::move_towards(current, 0.0f, rolling_drag * dt);
    // Part throttle lowers the target, not the rate: 0.5 aims at about 16.7 m/s, and a car going
    // faster than that slows at the acceleration rate.
    const float target = throttle > 0.0f ? throttle * max_forward : throttle * max_reverse;
    // Throttle against the motion brakes first.
    const bool opposing = current != 0.0f && (current > 0.0f) != (throttle > 0.0f);
    return engine::mathf::move_towards(current, target, (opposing ? braking : acceleration) * dt);
}

namespace {
// The car's heading on the ground: its forward direction without the vertical part.
engine::vec3 heading_of(const engine::quat& rotation) {
    engine::vec3 f = rotation * engine::vec3::forward();
    f.y = 0;
    // Normalizing restores full length after y is dropped, so a car pitched on a slope does not
    // lose speed from the tilt.
    return f.normalized();
}
} // namespace

void car_controller::on_physics_step() {
    float throttle = 0, steering = 0;
    bool handbrake = false;
    if (can_control_ && is_player_vehicle())
        if (const touch_controls* t = touch_controls::existing()) {
            throttle = std::clamp(t->axis(throttle_axis), -1.0f, 1.0f);
            steering = std::clamp(t->axis(steering_axis), -1.0f, 1.0f);
            handbrake = t->button(handbrake_button);
        }
    const float dt = engine::time().delta;
    engine::rigid_body* body = object().get_component<engine::rigid_body>();
    if (body != nullptr && body->active_and_enabled()) {
        if (body->is_kinematic()) {
            speed_ = 0;
            return;
        }
        // The body's own motion counts: a wall the car ran into has taken its speed.
        const engine::vec3 velocity = body->velocity();
        // The dot product keeps only motion along the heading: sideways speed drops out, and
        // rolling backwards reads as negative.
        speed_ = next_speed(engine::vec3::dot(velocity, heading_of(body->rotation())), throttle, handbrake, dt);
        // Full lock at 10 m/s over 0.02 s turns the car 3 * 10 * 0.02 = 0.6 degrees; a negative
        // speed flips the sign.
        const float yaw = steering * steer_degrees_per_metre * speed_ * dt;
        if (yaw != 0.0f) body->set_rotation(engine::quat::angle_axis(yaw, engine::vec3::up()) * body->rotation());
        // The heading is taken again after the turn so that the velocity follows the new
        // direction, with the vertical speed carried over unchanged.
        const engine::vec3 wanted = heading_of(body->rotation()) * speed_ + engine::vec3{0, velocity.y, 0};
        if (wanted != velocity) body->set_velocity(wanted);
        return;
    }
    speed_ = next_speed(speed_, throttle, handbrake, dt);
    engine::transform& t = transform();
    const float yaw = steering * steer_degrees_per_metre * speed_ * dt;
    if (yaw != 0.0f) t.rotate({0, yaw, 0}, true);
    if (speed_ != 0.0f) t.set_position(t.position() + heading_of(t.rotation()) * (speed_ * dt));
}

} // namespace services
