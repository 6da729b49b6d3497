#pragma once
// One fixed step of the bodies: forces into velocities; contacts found at the poses the step starts from, with room
// for how far the bodies may move in it; velocities solved; bodies moved (semi-implicit Euler) and pushed out of
// what they still overlap; transforms written; then trigger overlaps at the new poses. The touching pairs go to the
// pair tracker; their contact points and impulses stay here until the next step.
//
// The work follows the awake bodies: only the colliders of awake and kinematic bodies (and those of bodies that
// just came to rest, once) look for pairs. A pair between colliders that are both at rest (static, or of sleeping
// bodies) and unchanged since the step before goes to rest with its contact points: no step looks at it, nor copies
// it, until one of its colliders looks again, changes, or its body is woken (then its contacts are solved in that
// step as they were). The pair tracker holds the touching ones meanwhile and still reports their stays.
#include <cstdint>
#include <vector>

#include "engine/physics/detail/contact_generation.h"
#include "engine/physics/detail/contact_solver.h"
#include "engine/physics/detail/joint_solver.h"
#include "engine/physics/detail/pair_tracker.h"
#include "engine/physics/detail/physics_registry.h"
#include "engine/physics/detail/resting_pairs.h"
#include "engine/physics/layer_matrix.h"
#include "engine/physics/physics_settings.h"

namespace engine {

class collider;
class rigid_body;

class simulation {
public:
    // `joints` (may be null): solved with the contacts; bodies they join do not collide.
    void step(physics_registry& registry, pair_tracker& pairs, const physics_settings& settings,
              const layer_matrix& layers, float dt, joint_solver* joints = nullptr);

    // i: a step pair's contact index (a pair at rest has its own, below -1).
    const manifold* contact(int i) const {
        if (i <= -2) return &rest_[static_cast<std::uint32_t>(-2 - i)].points;
        return i >= 0 && static_cast<std::size_t>(i) < manifolds_.size() ? &manifolds_[static_cast<std::size_t>(i)]
                                                                         : nullptr;
    }
    // Of the last step: contact pairs it collided or carried over, and pairs at rest that it left alone.
    std::size_t contact_count() const { return manifolds_.size(); }
    std::size_t resting_count() const { return rest_.size(); }
    vec3 impulse_on_a(int i) const {
        return i >= 0 ? solver_.impulse_on_a(constraint_of_[static_cast<std::size_t>(i)]) : vec3{};
    }

private:
    struct body_state {
        rigid_body* body = nullptr;
        std::uint32_t slot = 0;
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
    // A pair of the last step, kept while both colliders stay at rest and unchanged.
    struct kept_pair {
        std::uint32_t a, b; // collider slots, as detected (a's body looked)
        std::uint32_t version_a, version_b;
        bool trigger;
        int contact; // contacts: index of its points in last_manifolds_
    };
    int state_of(physics_registry& registry, std::int32_t body, const physics_settings& settings, float dt);
    void prepare_body(physics_registry& registry, std::uint32_t slot, const physics_settings& settings, float dt);
    void mark_lookers(physics_registry& registry);
    bool looks(std::uint32_t slot) const { return looker_stamp_[slot] == stamp_; }
    void place_moved(physics_registry& registry);
    void detect_contacts(physics_registry& registry, const physics_settings& settings, const layer_matrix& layers,
                         float dt);
    void contact_pair(physics_registry& registry, const physics_settings& settings, std::uint32_t a, std::uint32_t b,
                      float dt);
    void keep_resting_contacts(physics_registry& registry, pair_tracker& pairs, const physics_settings& settings);
    // The pairs at rest of a collider slot go back to the tracker's last step.
    void let_go(std::uint32_t slot, pair_tracker& pairs);
    void let_go_replaced(physics_registry& registry, pair_tracker& pairs);
    void take_woken(physics_registry& registry, pair_tracker& pairs);
    void to_rest(physics_registry& registry, pair_tracker& pairs, std::uint32_t a, std::uint32_t b, bool trigger,
                 const manifold* points, bool touching);
    void add_contact(physics_registry& registry, std::uint32_t a, std::uint32_t b, const manifold& m, bool solve);
    // Room for n contacts in every per-contact list at once (the solver's too): they grow together, by doubling
    // from 64, rather than each on its own.
    void reserve_contacts(std::size_t n);
    void detect_triggers(physics_registry& registry, pair_tracker& pairs, const layer_matrix& layers);
    std::uint64_t serial_of(const physics_registry& registry, std::uint32_t slot) const {
        return registry.colliders()[slot].serial;
    }
    void finish_bodies(physics_registry& registry, const physics_settings& settings, float dt);
    void remember_pairs(physics_registry& registry);
    bool unchanged(const physics_registry& registry, const kept_pair& k) const;
    step_pair make_pair(physics_registry& registry, std::uint32_t a, std::uint32_t b, bool trigger) const;
    vec3 velocity_of(int body) const;
    void wake_state(std::size_t i);

    // Per body slot; filled in for this step's bodies only: awake and kinematic ones, then those met.
    std::vector<body_state> states_;
    std::vector<solver_body> solver_bodies_;
    std::vector<std::int32_t> state_index_;   // the slot once filled in this step, else -1
    std::vector<std::uint32_t> stepping_;     // the slots filled in, in order
    std::vector<std::uint32_t> lookers_;      // collider slots that look for pairs this step
    std::vector<std::uint32_t> looker_stamp_; // per collider slot: stamp_ when it looks this step
    std::uint32_t stamp_ = 0;
    std::vector<manifold> manifolds_;
    std::vector<manifold> last_manifolds_;     // the step before's, for the kept pairs
    std::vector<int> constraint_of_;           // per manifold: solver constraint, -1 when not solved
    std::vector<step_pair> contact_pairs_;     // candidates of this step, one per manifold
    std::vector<std::uint32_t> contact_slots_; // per manifold: the collider slots (a, b) as pairs
    std::vector<std::uint32_t> trigger_slots_; // this step's trigger pairs (a, b)
    std::vector<kept_pair> kept_, next_kept_; // the last step's pairs that are not at rest
    resting_pairs rest_;
    // Contacts at rest whose body this step woke: solved in this step from their kept points, in pair order.
    struct woken_contact {
        std::uint64_t lo, hi;
        std::uint32_t a, b;
        std::size_t points; // in woken_points_
    };
    std::vector<woken_contact> woken_;
    std::vector<manifold> woken_points_;
    std::size_t looked_ = 0;   // stepping_ bodies whose colliders look (the others were met later)
    std::size_t replaced_ = 0; // registry.replaced() entries let go of so far this step
    float fastest_ = 0; // m/s, the fastest body this step
    contact_solver solver_;
    joint_solver* joints_ = nullptr; // of the step under way
};

} // namespace engine
