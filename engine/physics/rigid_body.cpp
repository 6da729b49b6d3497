/*
 * Holds the state of a body between physics steps and guards what goes into it. Setters refuse bad
 * values with a log line and keep the old ones; forces and torques add up in pending fields by
 * mode, and moves are stored as targets, for the step to apply. Most changes end in wake, which
 * tells the physics world through activity_changed only when the body really was asleep. Switching
 * the body on or off wipes this motion state before the world is told.
 */
#include "engine/physics/rigid_body.h"

#include <cmath>
#include <string>

#include "engine/app/log.h"
#include "engine/core/scene_object.h"
#include "engine/physics/physics_world.h"

namespace engine {

namespace {
// Goes up with every construction, copies included, so a lower serial means an earlier body.
std::uint64_t next_body_serial = 1;
} // namespace

rigid_body::rigid_body() : serial_(next_body_serial++) {}

// Copies the designer values only. Velocities, pending forces, targets, sleep state and slot start
// at their defaults, and the copy gets its own serial, so it does not pass for the original.
rigid_body::rigid_body(const rigid_body& other)
    : component_of<rigid_body>(other), mass_(other.mass_), use_gravity_(other.use_gravity_),
      kinematic_(other.kinematic_), drag_(other.drag_), angular_drag_(other.angular_drag_),
      constraints_(other.constraints_), detection_(other.detection_), detect_collisions_(other.detect_collisions_),
      custom_centre_(other.custom_centre_),
      centre_(other.centre_), serial_(next_body_serial++) {}

rigid_body::~rigid_body() = default;

bool rigid_body::valid_vector(vec3 v, const char* what) const {
    if (finite(v)) return true;
    log::error(std::string("rigid body on '") + object().name() + "': " + what + " must be finite; ignored");
    return false;
}

void rigid_body::set_mass(float kg) {
    // The negated comparison catches NaN too. Mass has to stay above 0 because add_force divides
    // by it.
    if (!(kg > 0) || !std::isfinite(kg)) {
        log::error("rigid body on '" + object().name() + "': mass must be above 0; kept " + std::to_string(mass_));
        return;
    }
    mass_ = kg;
}

void rigid_body::set_kinematic(bool on) {
    if (kinematic_ == on) return;
    kinematic_ = on;
    // A kinematic body takes no forces, so anything collected earlier is dropped and cannot act
    // once the body is dynamic again.
    if (on) {
        velocity_ = angular_velocity_ = {};
        pending_acceleration_ = pending_velocity_change_ = {};
        pending_torque_ = pending_angular_impulse_ = pending_angular_acceleration_ = pending_angular_change_ = {};
    }
    wake();
}

void rigid_body::set_drag(float d) {
    if (!(d >= 0) || !std::isfinite(d)) {
        log::error("rigid body on '" + object().name() + "': drag must be 0 or more; kept");
        return;
    }
    drag_ = d;
}

void rigid_body::set_angular_drag(float d) {
    if (!(d >= 0) || !std::isfinite(d)) {
        log::error("rigid body on '" + object().name() + "': angular drag must be 0 or more; kept");
        return;
    }
    angular_drag_ = d;
}

void rigid_body::set_constraints(body_constraints c) {
    // The mask drops bits outside freeze_all, such as those that the ~ in set_freeze_rotation
    // turns on.
    constraints_ = c & body_constraints::freeze_all;
    wake();
}

// Switching off clears every rotation bit, even one set singly through set_constraints; position
// bits stay.
void rigid_body::set_freeze_rotation(bool on) {
    set_constraints(on ? constraints_ | body_constraints::freeze_rotation
                       : constraints_ & ~body_constraints::freeze_rotation);
}

void rigid_body::set_velocity(vec3 v) {
    if (!valid_vector(v, "velocity")) return;
    velocity_ = v;
    wake();
}

void rigid_body::set_angular_velocity(vec3 w) {
    if (!valid_vector(w, "angular velocity")) return;
    angular_velocity_ = w;
    wake();
}

// Adds the turning part, angular velocity cross the arm from the centre of mass: at 2 rad/s about
// y, a point 1 m out along x gains 2 m/s.
vec3 rigid_body::point_velocity(vec3 world_point) const {
    return velocity_ + vec3::cross(angular_velocity_, world_point - world_centre_of_mass());
}

// Linear modes are reduced to an acceleration or a velocity change at once, using the mass at the
// time of the call: a force of 10 on 2 kg adds 5 m/s^2. A later set_mass does not rescale it.
void rigid_body::add_force(vec3 force, force_mode mode) {
    if (kinematic_ || !valid_vector(force, "force")) return;
    switch (mode) {
    case force_mode::force:
        pending_acceleration_ += force / mass_;
        break;
    case force_mode::acceleration:
        pending_acceleration_ += force;
        break;
    case force_mode::impulse:
        pending_velocity_change_ += force / mass_;
        break;
    case force_mode::velocity_change:
        pending_velocity_change_ += force;
        break;
    }
    wake();
}

void rigid_body::add_force_at_position(vec3 force, vec3 world_position, force_mode mode) {
    // Both vectors are checked before either half is applied, so a bad position cannot leave the
    // push without its turn.
    if (kinematic_ || !valid_vector(force, "force") || !valid_vector(world_position, "position")) return;
    add_force(force, mode);
    add_torque(vec3::cross(world_position - world_centre_of_mass(), force), mode);
}

// Unlike add_force, torque and angular impulse are stored undivided, since they need the inertia;
// the other two modes have sums of their own.
void rigid_body::add_torque(vec3 torque, force_mode mode) {
    if (kinematic_ || !valid_vector(torque, "torque")) return;
    switch (mode) {
    case force_mode::force:
        pending_torque_ += torque;
        break;
    case force_mode::acceleration:
        pending_angular_acceleration_ += torque;
        break;
    case force_mode::impulse:
        pending_angular_impulse_ += torque;
        break;
    case force_mode::velocity_change:
        pending_angular_change_ += torque;
        break;
    }
    wake();
}

void rigid_body::add_explosion_force(float force, vec3 origin, float radius, float upwards_modifier, force_mode mode) {
    if (kinematic_ || !std::isfinite(force) || !valid_vector(origin, "explosion origin")) return;
    const vec3 centre = world_centre_of_mass();
    const vec3 from = origin - vec3{0, upwards_modifier, 0};
    const vec3 away = centre - from;
    // Range and falloff use the true origin, while the direction uses the lowered one. With radius
    // 10 and distance 4 the falloff is 0.6, so a force of 100 pushes with 60.
    const float distance = (centre - origin).length();
    if (radius > 0 && distance > radius) return;
    const float falloff = radius > 0 ? 1.0f - distance / radius : 1.0f;
    // With the centre practically on the lowered origin there is no direction to normalize, so the
    // push goes straight up.
    const vec3 dir = away.sqr_length() > 1e-12f ? away.normalized() : vec3::up();
    add_force(dir * (force * falloff), mode);
}

vec3 rigid_body::position() const { return transform().position(); }

void rigid_body::set_position(vec3 p) {
    if (!valid_vector(p, "position")) return;
    transform().set_position(p);
    // Drops a waiting move_position, which would otherwise pull the body away again at the next
    // step.
    has_target_position_ = false;
    wake();
}

quat rigid_body::rotation() const { return transform().rotation(); }

void rigid_body::set_rotation(quat q) {
    transform().set_rotation(q);
    has_target_rotation_ = false;
    wake();
}

void rigid_body::move_position(vec3 p) {
    if (!valid_vector(p, "target position")) return;
    // Without a world or a filed slot no step would pick up the target, so the transform is moved
    // directly.
    if (physics_world::current() == nullptr || !slot_.filed()) {
        transform().set_position(p);
        return;
    }
    target_position_ = p;
    has_target_position_ = true;
    wake();
}

void rigid_body::move_rotation(quat q) {
    if (physics_world::current() == nullptr || !slot_.filed()) {
        transform().set_rotation(q);
        return;
    }
    target_rotation_ = q.normalized();
    has_target_rotation_ = true;
    wake();
}

// Clears the velocities on every call, but reports only the change from awake to asleep.
void rigid_body::sleep() {
    const bool was = sleeping_;
    sleeping_ = true;
    velocity_ = angular_velocity_ = {};
    if (!was) activity_changed();
}

void rigid_body::wake() {
    const bool was = sleeping_;
    sleeping_ = false;
    // Reset even when already awake, so each wake restarts the count of slow time towards sleep.
    slow_time_ = 0;
    if (was) activity_changed();
}

void rigid_body::activity_changed() {
    // An unfiled body just keeps its own flag, as the world has no entry to update.
    if (!slot_.filed()) return;
    if (physics_world* pw = physics_world::current()) pw->body_activity(*this);
}

vec3 rigid_body::centre_of_mass() const { return custom_centre_ ? centre_ : auto_centre_; }

void rigid_body::set_centre_of_mass(vec3 local) {
    if (!valid_vector(local, "centre of mass")) return;
    centre_ = local;
    custom_centre_ = true;
}

void rigid_body::reset_centre_of_mass() { custom_centre_ = false; }

// Rotates the local offset but does not scale it, so a scaled object keeps the offset in metres.
vec3 rigid_body::world_centre_of_mass() const {
    const engine::transform& t = transform();
    return t.position() + t.rotation() * centre_of_mass();
}

void rigid_body::clear_motion() {
    velocity_ = angular_velocity_ = {};
    pending_acceleration_ = pending_velocity_change_ = {};
    pending_torque_ = pending_angular_impulse_ = pending_angular_acceleration_ = pending_angular_change_ = {};
    has_target_position_ = has_target_rotation_ = false;
    slow_time_ = 0;
    // The stored pose no longer counts as the one the last step wrote.
    pose_written_ = false;
    wake();
}

void rigid_body::on_activate() {
    clear_motion();
    physics_world::ensure().body_on(*this);
}

void rigid_body::on_deactivate() {
    // Runs while the body may still be filed, so a sleeping one can report waking before body_off.
    clear_motion();
    // Uses current, not ensure, so switching off never creates a world.
    if (physics_world* pw = physics_world::current()) pw->body_off(*this);
}

void rigid_body::on_destroy() {}

} // namespace engine
