#pragma once
// One fixed step of the bodies: forces into velocities; contacts found at the poses the step starts from, with room
// for how far the bodies may move in it; velocities solved; bodies moved (semi-implicit Euler) and pushed out of
// what they still overlap; transforms written; then trigger overlaps at the new poses. The touching pairs go to the
// pair tracker; their contact points and impulses stay here until the next step.
#include <cstdint>
#include <vector>

#include "engine/physics/contact_generation.h"
#include "engine/physics/contact_solver.h"
#include "engine/physics/joint_solver.h"
#include "engine/physics/layer_matrix.h"
#include "engine/physics/pair_tracker.h"
#include "engine/physics/physics_registry.h"
#include "engine/physics/physics_settings.h"

namespace engine {

class collider;
class rigid_body;

class simulation {
public:
    // `joints` (may be null): solved with the contacts; bodies they join do not collide.
    void step(physics_registry& registry, pair_tracker& pairs, const physics_settings& settings,
              const layer_matrix& layers, float dt, joint_solver* joints = nullptr);

    const manifold* contact(int i) const {
        return i >= 0 && static_cast<std::size_t>(i) < manifolds_.size() ? &manifolds_[static_cast<std::size_t>(i)]
                                                                         : nullptr;
    }
    vec3 impulse_on_a(int i) const {
        return i >= 0 ? solver_.impulse_on_a(constraint_of_[static_cast<std::size_t>(i)]) : vec3{};
    }

private:
    struct body_state {
        rigid_body* body = nullptr;
        bool dynamic = false; // not kinematic
        bool awake = false;   // dynamic and not sleeping: integrated and solved
        bool moved = false;   // its colliders need placing
        vec3 position;
        quat rotation;
        vec3 com_local;
        vec3 kinematic_v, kinematic_w;
        vec3 target_position; // where the step leaves it (kinematic moves)
        quat target_rotation;
    };
    void prepare_bodies(physics_registry& registry, const physics_settings& settings, float dt);
    void place_moved(physics_registry& registry);
    void detect_contacts(physics_registry& registry, const physics_settings& settings, const layer_matrix& layers,
                         float dt);
    void contact_pair(physics_registry& registry, const physics_settings& settings, std::uint32_t a, std::uint32_t b,
                      float dt);
    void detect_triggers(physics_registry& registry, pair_tracker& pairs, const layer_matrix& layers);
    void finish_bodies(physics_registry& registry, const physics_settings& settings, float dt);
    step_pair make_pair(const collider_entry& ea, const collider_entry& eb, std::uint32_t a, std::uint32_t b,
                        bool trigger) const;
    vec3 velocity_of(int body) const;
    void wake_state(std::size_t i);

    std::vector<body_state> states_;
    std::vector<solver_body> solver_bodies_;
    std::vector<collider*> colliders_; // per slot, this step
    std::vector<manifold> manifolds_;
    std::vector<int> constraint_of_;       // per manifold: solver constraint, -1 when not solved
    std::vector<step_pair> contact_pairs_; // candidates of this step, one per manifold
    float fastest_ = 0;                    // m/s, the fastest body this step
    contact_solver solver_;
    joint_solver* joints_ = nullptr; // of the step under way
};

} // namespace engine
