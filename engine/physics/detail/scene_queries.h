#pragma once
// Casts and overlaps of spheres and capsules over the filed colliders, through the broad phase. A capsule is the
// segment a-b grown by its radius; a sphere is a capsule with equal ends, and a ray a sphere of radius 0. Nearest hit
// first, equal distances going to the collider created first; a collider the start shape overlaps (a ray: contains
// its origin) is never reported. The caller syncs the registry first; directions arrive unit length and inputs
// checked.
#include <cstdint>
#include <vector>

#include "engine/physics/detail/physics_registry.h"
#include "engine/physics/detail/query_results.h"
#include "engine/physics/detail/shape_queries.h"
#include "engine/physics/ray_hit.h"

namespace engine {

struct query_shape {
    vec3 a, b; // centres of the end spheres; equal for a sphere
    float radius = 0;
    std::uint64_t ignore = 0; // a collider's creation serial left out, 0 for none: a character controller's own

    static query_shape sphere(vec3 centre, float radius) { return {centre, centre, radius}; }
    // Exactly equal ends.
    bool is_sphere() const { return a.x == b.x && a.y == b.y && a.z == b.z; }
};

// A query_filter with use_global resolved.
struct collider_filter {
    int layer_mask = -1;
    bool hit_triggers = true;
};

class scene_queries {
public:
    // The scratch lists start with room for what a query of play meets, so that the first queries of a level
    // allocate nothing either.
    explicit scene_queries(physics_registry& registry) : registry_(&registry) {
        sorted_.reserve(scratch_room);
        found_.reserve(scratch_room);
    }

    bool cast(const query_shape& q, vec3 direction, float max_distance, collider_filter filter, ray_hit& hit);
    // Every hit, nearest first.
    void cast_all(const query_shape& q, vec3 direction, float max_distance, collider_filter filter,
                  std::vector<ray_hit>& hits);
    // Colliders touching the shape in creation order; stops at the first when `first_only`.
    void overlap(const query_shape& q, collider_filter filter, std::vector<collider*>* found, bool first_only,
                 bool& any);
    // Whether overlap() would find this one collider, asked of it alone.
    bool touches(const collider& c, const query_shape& q, collider_filter filter) const;

private:
    bool candidate(const collider_entry& e, std::uint32_t slot, const query_shape& q, collider_filter filter) const;
    // Calls visit(slot) -> float for each collider the sweep may meet (see broad_phase::query_ray).
    template <class Visit>
    void walk(const query_shape& q, vec3 direction, float max_distance, Visit&& visit);
    ray_hit make_hit(const collider_entry& e, collider& c, const cast_result& r) const;

    static constexpr std::size_t scratch_room = 64;
    physics_registry* registry_;
    std::vector<sorted_hit> sorted_;
    std::vector<found_collider> found_;
};

} // namespace engine
