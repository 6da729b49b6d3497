#pragma once
// Sequential impulses over the contact points of one step, solved before the bodies move: each point keeps the
// bodies from moving into each other, while still apart allowing just the approach that closes the gap within the
// step (speculative contacts: fast bodies land without sinking in); friction is bounded by the normal impulse; a
// last pass adds the bounce of impacts above the threshold. A linear push then removes overlap beyond the slop.
// Bodies are passed by index; -1 is the static world.
#include <span>
#include <vector>

#include "engine/physics/detail/contact_generation.h"
#include "engine/physics/detail/mat3.h"
#include "engine/physics/physics_settings.h"

namespace engine {

struct solver_body {
    vec3 v, w;                       // linear (m/s) and angular (rad/s) velocity
    vec3 inv_mass;                   // per world axis, 0 for frozen axes and for kinematic or static bodies
    mat3 inv_inertia = mat3::zero(); // world frame
    vec3 com;                        // centre of mass, world
    vec3 correction;                 // position change the push asks for
};

struct surface_values {
    float static_friction = 0.6f;
    float dynamic_friction = 0.6f;
    float bounciness = 0;
};

class solver_hook;

class contact_solver {
public:
    void clear();
    // Room for that many constraints of up to four points each, so that adding them allocates nothing.
    void reserve(std::size_t constraints);
    // Returns the constraint's index.
    int add(int body_a, int body_b, const manifold& m, const surface_values& s);
    // `joints` (may be null) iterates with the contacts, also when there are none.
    void solve(std::span<solver_body> bodies, float dt, const physics_settings& settings,
               solver_hook* joints = nullptr);
    // Total impulse (N s) applied to body a of a constraint; the sum of its normal impulses.
    vec3 impulse_on_a(int constraint) const;
    float normal_impulse(int constraint) const;

private:
    struct point {
        vec3 ra, rb, n, t1, t2;
        float depth = 0;
        float mass_n = 0, mass_t1 = 0, mass_t2 = 0;
        float target = 0;
        float approach = 0; // normal velocity before solving, m/s (negative: closing)
        float friction = 0;
        float jn = 0, jt1 = 0, jt2 = 0;
    };
    struct constraint {
        int a, b;
        std::size_t first, count;
        surface_values surface;
    };
    void prepare(std::span<solver_body> bodies, float dt);
    void bounce(std::span<solver_body> bodies, const physics_settings& settings);
    void push_apart(std::span<solver_body> bodies, float dt, const physics_settings& settings);

    std::vector<point> points_;
    std::vector<constraint> constraints_;
    solver_body fixed_; // the static world: no mass, never moves
};

} // namespace engine
