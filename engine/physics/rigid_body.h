#pragma once
// A body moved by the physics: mass, gravity, drag, velocity, forces and impulses, kinematic motion, constraints and
// sleep. It moves its own object's transform; the colliders on that object and its children (down to the next rigid
// body) move with it.
//
// Rules:
// - Forces, torques and impulses collect until the next physics step (see force_mode.h).
// - A kinematic body is moved only by move_position / move_rotation (applied at the next step; it then pushes
//   dynamic bodies with the velocity of that move) or by its transform. Becoming kinematic clears the velocities.
// - Switching the body (or its object) off clears its velocities and collected forces; it starts awake when back.
// - A body falls asleep after staying slower than physics_settings::sleep_speed for sleep_time. Forces, velocity
//   changes, move_position, a moved transform, a touch by an awake body, a change to one of its own colliders (made
//   a trigger or solid, reshaped) and a collider or body switched on or off, or turned into a trigger or back, where
//   it touches (bounds overlapping) wake it; anything else, farther away, leaves it asleep.
// - Angular velocity is in radians per second about world axes.
#include <cstdint>

#include "engine/core/component.h"
#include "engine/math/quat.h"
#include "engine/math/vec3.h"
#include "engine/physics/body_constraints.h"
#include "engine/physics/force_mode.h"
#include "engine/physics/physics_slot.h"

namespace engine {

enum class collision_detection : std::uint8_t { discrete, continuous }; // recorded; detection is always discrete

class rigid_body : public component_of<rigid_body> {
public:
    rigid_body();
    rigid_body(const rigid_body& other);
    ~rigid_body() override;

    float mass() const { return mass_; } // kg
    void set_mass(float kg);             // > 0 and finite, else refused with a log line
    bool use_gravity() const { return use_gravity_; }
    void set_use_gravity(bool on) { use_gravity_ = on; }
    bool is_kinematic() const { return kinematic_; }
    void set_kinematic(bool on);
    float drag() const { return drag_; } // 1/s; 0 = none
    void set_drag(float d);
    float angular_drag() const { return angular_drag_; }
    void set_angular_drag(float d);
    body_constraints constraints() const { return constraints_; }
    void set_constraints(body_constraints c);
    bool freeze_rotation() const {
        return (constraints_ & body_constraints::freeze_rotation) == body_constraints::freeze_rotation;
    }
    void set_freeze_rotation(bool on);
    collision_detection detection() const { return detection_; }
    void set_detection(collision_detection d) { detection_ = d; }
    // Recorded: a body's contacts come from its colliders, which an owner that stops detection also switches off.
    bool detect_collisions() const { return detect_collisions_; }
    void set_detect_collisions(bool on) { detect_collisions_ = on; }

    vec3 velocity() const { return velocity_; } // m/s, of the centre of mass
    void set_velocity(vec3 v);
    float speed() const { return velocity_.length(); }
    vec3 angular_velocity() const { return angular_velocity_; }
    void set_angular_velocity(vec3 w);
    // Velocity of a world point moving with the body.
    vec3 point_velocity(vec3 world_point) const;

    void add_force(vec3 force, force_mode mode = force_mode::force);
    void add_force_at_position(vec3 force, vec3 world_position, force_mode mode = force_mode::force);
    void add_impulse(vec3 impulse) { add_force(impulse, force_mode::impulse); }
    void add_impulse_at_position(vec3 impulse, vec3 world_position) {
        add_force_at_position(impulse, world_position, force_mode::impulse);
    }
    void add_torque(vec3 torque, force_mode mode = force_mode::force);
    // Pushes away from origin, falling off linearly to nothing at radius (metres; 0 = no falloff). upwards_modifier
    // lowers the origin by that many metres so that the push lifts.
    void add_explosion_force(float force, vec3 origin, float radius, float upwards_modifier = 0,
                             force_mode mode = force_mode::force);

    // Pose of the body's object. The setters move it at once (and wake it).
    vec3 position() const;
    void set_position(vec3 p);
    quat rotation() const;
    void set_rotation(quat q);
    // Moves there at the next physics step (at once when there is no physics world).
    void move_position(vec3 p);
    void move_rotation(quat q);

    void sleep();
    void wake();
    bool is_sleeping() const { return sleeping_; }

    // Centre of mass as an offset from the object's position along its (unscaled) axes: by default the
    // volume-weighted centre of its solid colliders.
    vec3 centre_of_mass() const;
    void set_centre_of_mass(vec3 local);
    void reset_centre_of_mass();
    vec3 world_centre_of_mass() const;
    // Diagonal of the inertia tensor in local axes, kg m^2 (from the colliders' combined bounds).
    vec3 inertia() const { return unit_inertia_ * mass_; }

    std::uint64_t creation_serial() const { return serial_; }

    void on_activate() final;
    void on_deactivate() final;
    void on_destroy() final;

private:
    friend class physics_registry;
    friend class simulation;
    friend class joint_solver; // reads the body's slot

    void clear_motion();
    void activity_changed(); // tells the physics world it fell asleep or woke
    bool valid_vector(vec3 v, const char* what) const;

    // Designer values.
    float mass_ = 1;
    bool use_gravity_ = true;
    bool kinematic_ = false;
    float drag_ = 0;
    float angular_drag_ = 0.05f;
    body_constraints constraints_ = body_constraints::none;
    collision_detection detection_ = collision_detection::discrete;
    bool detect_collisions_ = true;
    bool custom_centre_ = false;
    vec3 centre_;

    // Run-time state.
    std::uint64_t serial_;
    vec3 auto_centre_;
    vec3 unit_inertia_{1.0f / 6.0f, 1.0f / 6.0f, 1.0f / 6.0f}; // per kg
    vec3 velocity_, angular_velocity_;
    vec3 pending_acceleration_, pending_velocity_change_;        // linear, m/s^2 and m/s
    vec3 pending_torque_, pending_angular_impulse_;              // N m and N m s (need the inertia)
    vec3 pending_angular_acceleration_, pending_angular_change_; // rad/s^2 and rad/s
    bool has_target_position_ = false, has_target_rotation_ = false;
    vec3 target_position_;
    quat target_rotation_;
    bool sleeping_ = false;
    float slow_time_ = 0;
    bool pose_written_ = false; // the pose below is what the last step wrote
    vec3 written_position_;
    quat written_rotation_;
    physics_slot slot_;
};

} // namespace engine
