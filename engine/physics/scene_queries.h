#pragma once
// Ray casts, sphere casts and sphere overlaps over the filed colliders, through the broad phase. The caller syncs
// the registry first; directions arrive unit length and inputs checked.
#include <cstdint>
#include <vector>

#include "engine/physics/physics_registry.h"
#include "engine/physics/query_results.h"
#include "engine/physics/ray_hit.h"

namespace engine {

struct query_filter {
    int layer_mask = -1;
    bool hit_triggers = true;
};

class scene_queries {
public:
    explicit scene_queries(physics_registry& registry) : registry_(&registry) {}

    // Nearest hit of a sphere of `radius` (0: a ray) moving along direction, equal distances going to the collider
    // created first.
    bool cast(vec3 origin, float radius, vec3 direction, float max_distance, query_filter filter, ray_hit& hit);
    // Every hit, nearest first.
    void cast_all(vec3 origin, float radius, vec3 direction, float max_distance, query_filter filter,
                  std::vector<ray_hit>& hits);
    // Colliders touching the sphere in creation order; stops at the first when `first_only`.
    void overlap(vec3 centre, float radius, query_filter filter, std::vector<collider*>* found, bool first_only,
                 bool& any);

private:
    bool passes(const collider_entry& e, std::uint32_t slot, query_filter filter) const;
    ray_hit make_hit(const collider_entry& e, collider& c, vec3 point, vec3 normal, float distance) const;

    physics_registry* registry_;
    std::vector<sorted_hit> sorted_;
    std::vector<found_collider> found_;
};

} // namespace engine
