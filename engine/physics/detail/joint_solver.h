#pragma once
// The character joints of one physics world, solved inside the contact solver's iterations (solver_hook.h).
// Each step: gather() finds the bodies each switched-on joint joins (before contacts are found, so that joined
// bodies skip their contacts), prepare() makes the rows from the poses the step starts from, iterate() applies
// impulses: angular limit rows first, then the ball and socket. A joint acts only while its own rigid body (on the
// joint's object) is on; a switched-off connected body switches the joint off too. Joined bodies sleep together: beside
// a sleeper, a body slow for a while falls asleep too, and one on the move wakes it for the next step (holding it still
// in this one). Every joint has a little friction, so that ragdolls settle. Last,
// correct_positions() moves the bodies (along their axes, not turning them) so that the anchors meet after the
// step's motion: the velocity solve alone lets swinging chains drift apart.
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/handle.h"
#include "engine/physics/detail/physics_registry.h"
#include "engine/physics/detail/solver_hook.h"

namespace engine {

class character_joint;
class rigid_body;

class joint_solver final : public solver_hook {
public:
    void add(character_joint& j);
    void remove(character_joint& j);
    std::size_t count() const { return joints_.size(); }

    void gather(const physics_registry& registry);
    // Calls f(slot) for each body slot the gathered joints join.
    template <class F>
    void each_body(F&& f) const {
        for (const link& l : links_) {
            f(l.a);
            if (l.b >= 0) f(l.b);
        }
    }
    // Whether a joint joins the two body slots (in either order).
    bool joined(int body_a, int body_b) const;
    // sleep_time: how long a body stays slow before it sleeps (physics_settings).
    void prepare(std::span<solver_body> bodies, float dt, float sleep_time);
    void iterate(std::span<solver_body> bodies) override;
    // After the velocities are solved: position changes (solver_body::correction) that close the gaps the anchors
    // would still have once the bodies have moved this step.
    void correct_positions(std::span<solver_body> bodies, float dt);

private:
    struct link {
        character_joint* joint;
        rigid_body* own;
        rigid_body* other; // null: the world
        int a, b;          // body slots, b -1 for the world
    };
    struct angular_row {
        vec3 axis; // world, signed so that a turn along it eases the limit
        float mass = 0;
        float bias = 0; // rad/s
        float impulse = 0;
    };
    struct row {
        character_joint* joint = nullptr;
        int a = -1, b = -1;
        vec3 impulse;     // N s on the anchors so far, starting from most of the last step's (warm start)
        vec3 ra, rb;      // anchors from the centres of mass
        vec3 fixed_point; // the connected anchor of a joint to the world
        mat3 k_inverse;   // of the anchors' relative velocity per impulse
        vec3 bias;        // m/s: closes the anchors' gap
        vec3 inv_mass_a, inv_mass_b;
        mat3 inv_inertia_a = mat3::zero(), inv_inertia_b = mat3::zero();
        int angular_count = 0;
        angular_row angular[3];
        mat3 turn_mass = mat3::zero(); // of the relative turn, for the joint's friction
        vec3 friction;                 // N m s of friction impulse so far, world axes
        float friction_limit = 0;      // rad/s of relative turn it may take away in a step
    };
    void add_limit(row& r, float angle, float low, float high, vec3 axis, vec3 turn, float dt) const;

    std::vector<handle<character_joint>> joints_;
    std::vector<link> links_;
    std::vector<std::uint64_t> pairs_; // joined body slots, smaller << 32 | larger, sorted
    std::vector<row> rows_;
    solver_body world_; // the fixed side of joints to the world
};

} // namespace engine
