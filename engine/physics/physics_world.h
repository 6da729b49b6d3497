#pragma once
// The physics of one engine::world: colliders, rigid bodies, queries and the simulation of each fixed step.
//
// Ownership: made with a world, explicitly (before any collider or body switches on, destroyed before the world) or
// by the first collider or rigid body that switches on, in which case the world owns it and it goes with the world.
// It runs in the world's physics_simulate phase, inside every fixed step after the on_physics_step calls.
// physics_world::current() is null while there is none, and every query then reports nothing.
//
// Character joints (joint_solver.h) are solved with the contacts of each step; character controllers
// (character_controller.h) are colliders their owners' code moves, outside the step.
//
// One step: read the colliders' poses; forces, gravity and drag into the awake dynamic bodies' velocities; contacts
// found at the poses the step starts from (with room for the step's motion, so fast bodies land without sinking in);
// contacts resolved on the velocities (impulses with friction, then bounce); bodies moved (semi-implicit Euler) and
// pushed out of what they still overlap; transforms written; trigger overlaps found at the new poses. Only then are
// the step's contact and trigger calls delivered, in the order of the pairs' collider creation, so handlers see the
// finished step and may change anything.
//
// Pairs:
// - Contacts need two solid colliders and at least one dynamic (non-kinematic) body among them.
// - Triggers need at least one trigger collider and at least one rigid body (kinematic counts) among them.
// - Colliders of the same body never pair; the layer matrix must allow the two layers.
// - Calls reach the collider's object and, when it differs, its body's object: every component not destroyed,
//   switched on or not. Enter and exit come once per touch, stay after every step in between.
//
// Queries see the colliders as placed at the last sync: each physics step (bodies as they end it), the first query of
// a frame without one, a collider's own changes (filing, shape values), and sync_transforms(). Move a transform and
// query again in the same frame: call sync_transforms() in between. A sync re-places only the colliders whose
// transforms (or layers) changed since the one before; static colliders are placed once. Casts never report a collider
// that contains their origin (for sphere casts: that overlaps the start sphere). Distances in metres; max_distance may
// be infinite.
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/physics/capsule_sweeps.h"
#include "engine/physics/contact_dispatcher.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/layer_matrix.h"
#include "engine/physics/pair_tracker.h"
#include "engine/physics/physics_registry.h"
#include "engine/physics/physics_settings.h"
#include "engine/physics/ray_hit.h"
#include "engine/physics/scene_queries.h"
#include "engine/physics/simulation.h"
#include "engine/physics/trigger_interaction.h"

namespace engine {

class world;
class collider;
class rigid_body;

class physics_world {
public:
    static constexpr float unlimited = std::numeric_limits<float>::infinity();

    explicit physics_world(world& w);
    ~physics_world(); // before its world goes
    physics_world(const physics_world&) = delete;
    physics_world& operator=(const physics_world&) = delete;

    // The current world's physics, or null.
    static physics_world* current();
    // The current world's physics, made (and owned by the world) when there is none.
    static physics_world& ensure();

    physics_settings& settings() { return settings_; }
    const physics_settings& settings() const { return settings_; }
    vec3 gravity() const { return settings_.gravity; }
    void set_gravity(vec3 g);

    // Layer collision matrix; layers outside 0..31 are refused with a log line.
    void set_layers_collide(int layer_a, int layer_b, bool collide);
    bool layers_collide(int layer_a, int layer_b) const { return layers_.collides(layer_a, layer_b); }

    void sync_transforms();

    // ---- queries -------------------------------------------------------------------------------------------------
    // Directions need not be unit length; a zero or non-finite direction or origin finds nothing.
    bool ray_cast(vec3 origin, vec3 direction, float max_distance = unlimited, int layer_mask = default_query_layers,
                  trigger_interaction triggers = trigger_interaction::use_global);
    bool ray_cast(vec3 origin, vec3 direction, ray_hit& hit, float max_distance = unlimited,
                  int layer_mask = default_query_layers,
                  trigger_interaction triggers = trigger_interaction::use_global);
    // Every hit, nearest first (equal distances in collider creation order). The list's storage is reused.
    int ray_cast_all(vec3 origin, vec3 direction, std::vector<ray_hit>& hits, float max_distance = unlimited,
                     int layer_mask = default_query_layers,
                     trigger_interaction triggers = trigger_interaction::use_global);
    std::vector<ray_hit> ray_cast_all(vec3 origin, vec3 direction, float max_distance = unlimited,
                                      int layer_mask = default_query_layers,
                                      trigger_interaction triggers = trigger_interaction::use_global);
    bool line_cast(vec3 start, vec3 end, int layer_mask = default_query_layers,
                   trigger_interaction triggers = trigger_interaction::use_global);
    bool line_cast(vec3 start, vec3 end, ray_hit& hit, int layer_mask = default_query_layers,
                   trigger_interaction triggers = trigger_interaction::use_global);
    bool sphere_cast(vec3 origin, float radius, vec3 direction, float max_distance = unlimited,
                     int layer_mask = default_query_layers,
                     trigger_interaction triggers = trigger_interaction::use_global);
    bool sphere_cast(vec3 origin, float radius, vec3 direction, ray_hit& hit, float max_distance = unlimited,
                     int layer_mask = default_query_layers,
                     trigger_interaction triggers = trigger_interaction::use_global);
    int sphere_cast_all(vec3 origin, float radius, vec3 direction, std::vector<ray_hit>& hits,
                        float max_distance = unlimited, int layer_mask = default_query_layers,
                        trigger_interaction triggers = trigger_interaction::use_global);
    std::vector<ray_hit> sphere_cast_all(vec3 origin, float radius, vec3 direction, float max_distance = unlimited,
                                         int layer_mask = default_query_layers,
                                         trigger_interaction triggers = trigger_interaction::use_global);
    // Colliders touching the sphere, in collider creation order. The list's storage is reused.
    int overlap_sphere(vec3 centre, float radius, std::vector<collider*>& found, int layer_mask = default_query_layers,
                       trigger_interaction triggers = trigger_interaction::use_global);
    std::vector<collider*> overlap_sphere(vec3 centre, float radius, int layer_mask = default_query_layers,
                                          trigger_interaction triggers = trigger_interaction::use_global);
    bool check_sphere(vec3 centre, float radius, int layer_mask = default_query_layers,
                      trigger_interaction triggers = trigger_interaction::use_global);

    // ---- capsule queries (physics_world_capsules.cpp) -------------------------------------------------------------
    // The capsule: the centres of its end spheres and its radius. A capsule cast never reports a collider its start
    // capsule overlaps.
    bool capsule_cast(vec3 point1, vec3 point2, float radius, vec3 direction, float max_distance = unlimited,
                      int layer_mask = default_query_layers,
                      trigger_interaction triggers = trigger_interaction::use_global);
    bool capsule_cast(vec3 point1, vec3 point2, float radius, vec3 direction, ray_hit& hit,
                      float max_distance = unlimited, int layer_mask = default_query_layers,
                      trigger_interaction triggers = trigger_interaction::use_global);
    int capsule_cast_all(vec3 point1, vec3 point2, float radius, vec3 direction, std::vector<ray_hit>& hits,
                         float max_distance = unlimited, int layer_mask = default_query_layers,
                         trigger_interaction triggers = trigger_interaction::use_global);
    std::vector<ray_hit> capsule_cast_all(vec3 point1, vec3 point2, float radius, vec3 direction,
                                          float max_distance = unlimited, int layer_mask = default_query_layers,
                                          trigger_interaction triggers = trigger_interaction::use_global);
    int overlap_capsule(vec3 point1, vec3 point2, float radius, std::vector<collider*>& found,
                        int layer_mask = default_query_layers,
                        trigger_interaction triggers = trigger_interaction::use_global);
    std::vector<collider*> overlap_capsule(vec3 point1, vec3 point2, float radius,
                                           int layer_mask = default_query_layers,
                                           trigger_interaction triggers = trigger_interaction::use_global);
    bool check_capsule(vec3 point1, vec3 point2, float radius, int layer_mask = default_query_layers,
                       trigger_interaction triggers = trigger_interaction::use_global);

    // ---- counts, for tests and tools ------------------------------------------------------------------------------
    std::size_t collider_count() const { return registry_.collider_count(); }
    std::size_t body_count() const { return registry_.body_count(); }
    std::uint64_t steps() const { return steps_; }

private:
    friend class collider;
    friend class rigid_body;
    friend class character_controller; // its moves sweep with its own capsule left out
    friend class character_joint;      // files itself with the joints
    struct owned_tag {};
    physics_world(world& w, owned_tag);

    void install(bool own_hook);
    void simulate();
    void prepare_queries();
    bool hits_triggers(trigger_interaction t) const;
    void collider_on(collider& c);
    void collider_off(collider& c);
    void collider_changed(collider& c);
    void collider_destroyed(collider& c);
    void body_on(rigid_body& b);
    void body_off(rigid_body& b);
    void body_activity(rigid_body& b);
    void joint_on(character_joint& j) { joints_.add(j); }
    void joint_off(character_joint& j) { joints_.remove(j); }

    world* world_;
    std::uint64_t serial_;
    std::uint64_t hook_ = 0; // 0 when the world's hook owns this physics world
    physics_settings settings_;
    layer_matrix layers_;
    physics_registry registry_;
    scene_queries queries_;
    capsule_sweeps sweeps_;
    simulation simulation_;
    joint_solver joints_;
    pair_tracker pairs_;
    contact_dispatcher dispatcher_;
    std::uint64_t steps_ = 0;
    std::uint64_t synced_frame_ = std::numeric_limits<std::uint64_t>::max();
    std::uint64_t synced_steps_ = 0;
    std::vector<ray_hit> scratch_hits_;
};

} // namespace engine
