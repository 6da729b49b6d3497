#pragma once
// Capsule casts and capsule overlaps over the filed colliders, through the broad phase, with the rules of the
// sphere cast (scene_queries.h): nearest hit first, equal distances to the collider created first, a collider the
// start capsule overlaps is never reported. The caller syncs the registry first; directions arrive unit length and
// inputs checked. `ignore` (a collider's creation serial, 0 for none) leaves one collider out: a character
// controller's own capsule.
#include <cstdint>
#include <vector>

#include "engine/physics/physics_registry.h"
#include "engine/physics/query_results.h"
#include "engine/physics/ray_hit.h"
#include "engine/physics/scene_queries.h"
#include "engine/physics/shape_queries.h"

namespace engine {

struct capsule_query {
    vec3 a, b; // centres of the end spheres
    float radius = 0;
    std::uint64_t ignore = 0;
};

class capsule_sweeps {
public:
    explicit capsule_sweeps(physics_registry& registry) : registry_(&registry) {}

    bool cast(const capsule_query& q, vec3 direction, float max_distance, query_filter filter, ray_hit& hit);
    void cast_all(const capsule_query& q, vec3 direction, float max_distance, query_filter filter,
                  std::vector<ray_hit>& hits);
    // Colliders touching the capsule in creation order; stops at the first when `first_only`.
    void overlap(const capsule_query& q, query_filter filter, std::vector<collider*>* found, bool first_only,
                 bool& any);

private:
    bool candidate(std::uint32_t slot, const capsule_query& q, query_filter filter) const;
    // Calls visit(slot) -> float for each collider the sweep may meet (see broad_phase::query_ray).
    template <class Visit>
    void walk(const capsule_query& q, vec3 direction, float max_distance, Visit&& visit);
    ray_hit make_hit(const collider_entry& e, collider& c, const cast_result& r) const;

    physics_registry* registry_;
    std::vector<sorted_hit> sorted_;
    std::vector<found_collider> found_;
};

} // namespace engine
