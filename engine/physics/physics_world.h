#pragma once
// The physics of one engine::world: colliders, rigid bodies, queries and the simulation of each fixed step.
//
// Ownership: made with a world, explicitly (before any collider or body switches on, destroyed before the world) or
// by the first collider or rigid body that switches on, in which case the world owns it and it goes with the world.
// It runs in the world's physics_simulate phase, inside every fixed step after the on_physics_step calls.
// physics_world::current() is null while there is none, and every query then reports nothing.
//
// Character joints (character_joint.h) are solved with the contacts of each step; character controllers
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
#include <memory>
#include <vector>

#include "engine/physics/layer_matrix.h"
#include "engine/physics/physics_settings.h"
#include "engine/physics/query_filter.h"
#include "engine/physics/ray_hit.h"

namespace engine {

class world;
class collider;
class rigid_body;
class character_joint;
struct query_shape;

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

    // ---- queries (physics_world_queries.cpp) ----------------------------------------------------------------------
    // A sphere by its centre and radius, a capsule by the centres of its end spheres and its radius. Directions need
    // not be unit length; a zero or non-finite direction, a non-finite point, a negative or non-finite radius or a
    // negative max_distance finds nothing. A sphere or capsule cast never reports a collider its start shape
    // overlaps. The filter picks the layers and whether triggers count (query_filter.h).
    bool ray_cast(vec3 origin, vec3 direction, float max_distance = unlimited, query_filter filter = {});
    bool ray_cast(vec3 origin, vec3 direction, ray_hit& hit, float max_distance = unlimited, query_filter filter = {});
    // Every hit, nearest first (equal distances in collider creation order). The list's storage is reused.
    int ray_cast_all(vec3 origin, vec3 direction, std::vector<ray_hit>& hits, float max_distance = unlimited,
                     query_filter filter = {});
    std::vector<ray_hit> ray_cast_all(vec3 origin, vec3 direction, float max_distance = unlimited,
                                      query_filter filter = {});
    bool line_cast(vec3 start, vec3 end, query_filter filter = {});
    bool line_cast(vec3 start, vec3 end, ray_hit& hit, query_filter filter = {});
    bool sphere_cast(vec3 origin, float radius, vec3 direction, float max_distance = unlimited,
                     query_filter filter = {});
    bool sphere_cast(vec3 origin, float radius, vec3 direction, ray_hit& hit, float max_distance = unlimited,
                     query_filter filter = {});
    int sphere_cast_all(vec3 origin, float radius, vec3 direction, std::vector<ray_hit>& hits,
                        float max_distance = unlimited, query_filter filter = {});
    std::vector<ray_hit> sphere_cast_all(vec3 origin, float radius, vec3 direction, float max_distance = unlimited,
                                         query_filter filter = {});
    bool capsule_cast(vec3 point1, vec3 point2, float radius, vec3 direction, float max_distance = unlimited,
                      query_filter filter = {});
    bool capsule_cast(vec3 point1, vec3 point2, float radius, vec3 direction, ray_hit& hit,
                      float max_distance = unlimited, query_filter filter = {});
    int capsule_cast_all(vec3 point1, vec3 point2, float radius, vec3 direction, std::vector<ray_hit>& hits,
                         float max_distance = unlimited, query_filter filter = {});
    std::vector<ray_hit> capsule_cast_all(vec3 point1, vec3 point2, float radius, vec3 direction,
                                          float max_distance = unlimited, query_filter filter = {});
    // Colliders touching the shape, in collider creation order. The list's storage is reused.
    int overlap_sphere(vec3 centre, float radius, std::vector<collider*>& found, query_filter filter = {});
    std::vector<collider*> overlap_sphere(vec3 centre, float radius, query_filter filter = {});
    bool check_sphere(vec3 centre, float radius, query_filter filter = {});
    // Whether overlap_sphere with the same filter would find this collider: one collider asked, however many others
    // stand in the sphere.
    bool check_sphere(const collider& c, vec3 centre, float radius, query_filter filter = {});
    int overlap_capsule(vec3 point1, vec3 point2, float radius, std::vector<collider*>& found,
                        query_filter filter = {});
    std::vector<collider*> overlap_capsule(vec3 point1, vec3 point2, float radius, query_filter filter = {});
    bool check_capsule(vec3 point1, vec3 point2, float radius, query_filter filter = {});

    // ---- counts, for tests and tools ------------------------------------------------------------------------------
    std::size_t collider_count() const;
    std::size_t body_count() const;
    std::uint64_t steps() const { return steps_; }
    // Of the last step: the contact pairs it collided or carried over, and the pairs at rest it left alone (both
    // colliders asleep or static).
    std::size_t step_contacts() const;
    std::size_t resting_pairs() const;

private:
    friend class collider;
    friend class rigid_body;
    friend class character_controller; // its moves sweep with its own capsule left out
    friend class character_joint;      // files itself with the joints
    struct owned_tag {};
    struct parts; // the machinery: detail/physics_world_parts.h
    physics_world(world& w, owned_tag);

    void install(bool own_hook);
    void simulate();
    void prepare_queries();
    bool hits_triggers(trigger_interaction t) const;
    // The queries' one path; the shape and direction are checked here.
    bool cast(const query_shape& q, vec3 direction, ray_hit& hit, float max_distance, query_filter filter);
    int cast_all(const query_shape& q, vec3 direction, std::vector<ray_hit>& hits, float max_distance,
                 query_filter filter);
    // Into `found` unless it is null (then stopping at the first); true when any touches.
    bool overlap(const query_shape& q, std::vector<collider*>* found, query_filter filter);
    void collider_on(collider& c);
    void collider_off(collider& c);
    void collider_changed(collider& c);
    void collider_destroyed(collider& c);
    void body_on(rigid_body& b);
    void body_off(rigid_body& b);
    void body_activity(rigid_body& b);
    void joint_on(character_joint& j);
    void joint_off(character_joint& j);

    world* world_;
    std::uint64_t serial_;
    std::uint64_t hook_ = 0; // 0 when the world's hook owns this physics world
    physics_settings settings_;
    layer_matrix layers_;
    std::unique_ptr<parts> parts_;
    std::uint64_t steps_ = 0;
    std::uint64_t synced_frame_ = std::numeric_limits<std::uint64_t>::max();
    std::uint64_t synced_steps_ = 0;
    std::uint64_t made_seen_ = 0; // the world's made_count() at the last step
};

} // namespace engine
