/*
 * Answers casts and overlaps in stages: the grid yields slots, the collider's bounds are tested,
 * candidate() applies the filter, and then the exact shape routine decides. cast() and cast_all()
 * treat the query as a ray from its middle against bounds grown by its half size. They share
 * walk() and differ in the distance their visitor returns, which cast() shortens to the best hit
 * so far. cast_all() and overlap() fill scratch lists of the object, so two such queries must not
 * run on one object at once.
 */
#include "engine/physics/detail/scene_queries.h"

#include <cmath>
#include <limits>

#include "engine/physics/collider.h"
#include "engine/physics/detail/capsule_cast.h"
#include "engine/physics/layer_mask.h"

namespace engine {

namespace {
vec3 inverse_of(vec3 d) {
    // Infinity marks an axis without movement. ray_aabb() looks for it and tests that axis by the
    // origin alone, since zero times infinity in its slab formula would give NaN.
    constexpr float inf = std::numeric_limits<float>::infinity();
    return {d.x != 0 ? 1.0f / d.x : inf, d.y != 0 ? 1.0f / d.y : inf, d.z != 0 ? 1.0f / d.z : inf};
}
vec3 middle(const query_shape& q) { return q.is_sphere() ? q.a : (q.a + q.b) * 0.5f; }
// Radius of the sphere about the middle that encloses the shape: ends 2 apart with radius 0.5 give
// 0.5 + 1 = 1.5.
float reach(const query_shape& q) { return q.is_sphere() ? q.radius : q.radius + (q.b - q.a).length() * 0.5f; }
// Half the size of the shape's bounds: a collider's bounds grown by it are what the shape's middle must enter.
vec3 half_bounds(const query_shape& q) {
    // An upright capsule with ends 2 apart and radius 0.5 gives (0.5, 1.5, 0.5), tighter than the
    // 1.5 of reach() on two axes.
    const vec3 h = (q.b - q.a) * 0.5f;
    return {std::fabs(h.x) + q.radius, std::fabs(h.y) + q.radius, std::fabs(h.z) + q.radius};
}
aabb grown(const aabb& box, vec3 by) { return {box.lo - by, box.hi + by}; }
aabb bounds_of(const query_shape& q) { return aabb{vec3::min(q.a, q.b), vec3::max(q.a, q.b)}.expanded(q.radius); }

// One collider's shape against the query's. The capsule routines answer for equal ends as the sphere's do; rays and
// spheres, the most asked, go to the sphere's straight away.
bool cast_at(const world_shape& s, const query_shape& q, bool sphere, vec3 direction, float max_distance,
             cast_result& r) {
    return sphere ? sphere_cast_shape(s, q.a, q.radius, direction, max_distance, r)
                  : capsule_cast_shape(s, q.a, q.b, q.radius, direction, max_distance, r);
}
bool overlaps(const world_shape& s, const query_shape& q, bool sphere) {
    return sphere ? sphere_overlaps_shape(s, q.a, q.radius) : capsule_overlaps_shape(s, q.a, q.b, q.radius);
}
} // namespace

bool scene_queries::candidate(const collider_entry& e, std::uint32_t slot, const query_shape& q,
                              collider_filter filter) const {
    if (!e.filed || registry_->usable()[slot] == 0 || e.serial == q.ignore) return false;
    if (!mask_has_layer(filter.layer_mask, e.layer)) return false;
    return filter.hit_triggers || !e.trigger;
}

ray_hit scene_queries::make_hit(const collider_entry& e, collider& c, const cast_result& r) const {
    ray_hit h;
    h.point = r.point;
    h.normal = r.normal;
    h.distance = r.distance;
    h.collider = &c;
    h.transform = &c.transform();
    h.rigid_body = registry_->body_of(e);
    return h;
}

template <class Visit>
void scene_queries::walk(const query_shape& q, vec3 direction, float max_distance, Visit&& visit) {
    // A short capsule sweep visits the cells its swept bounds cover; rays, spheres and long sweeps walk the cells
    // along their way.
    constexpr float short_sweep = 2.0f; // metres: about a broad-phase cell
    if (!q.is_sphere() && max_distance <= short_sweep) {
        const aabb start = bounds_of(q);
        const vec3 shift = direction * max_distance;
        // The box around the start and end bounds holds every position between them. The distance
        // visit returns is dropped, as a box query has no far end to pull in.
        registry_->grid().query_box(start.merged({start.lo + shift, start.hi + shift}),
                                    [&](std::uint32_t slot) { visit(slot); });
        return;
    }
    registry_->grid().query_ray(middle(q), direction, max_distance, reach(q), visit);
}

bool scene_queries::cast(const query_shape& q, vec3 direction, float max_distance, collider_filter filter,
                         ray_hit& hit) {
    const vec3 origin = middle(q), inv = inverse_of(direction), half = half_bounds(q);
    const bool sphere = q.is_sphere();
    const auto& entries = registry_->colliders();
    const auto& boxes = registry_->boxes();
    bool found = false;
    float best = max_distance;
    std::uint64_t best_serial = 0;
    walk(q, direction, max_distance, [&](std::uint32_t slot) -> float {
        // The bounds first: most candidates end there, before their (larger) entry is read.
        if (!ray_aabb(grown(boxes[slot], half), origin, inv, best)) return best;
        const collider_entry& e = entries[slot];
        if (!candidate(e, slot, q, filter)) return best;
        cast_result r;
        if (!cast_at(e.shape, q, sphere, direction, best, r)) return best;
        // The shape casts accept a distance equal to best, so ties get this far. With two hits at
        // 3.0 from serials 9 and 4, serial 4 wins whichever is visited first.
        if (found && (r.distance > best || (r.distance == best && e.serial > best_serial))) return best;
        collider* c = e.ref.get();
        // A collider that is gone leaves best as it was, so it does not hide the ones behind it.
        if (c == nullptr) return best;
        hit = make_hit(e, *c, r);
        best = r.distance;
        best_serial = e.serial;
        found = true;
        return best;
    });
    return found;
}

void scene_queries::cast_all(const query_shape& q, vec3 direction, float max_distance, collider_filter filter,
                             std::vector<ray_hit>& hits) {
    const vec3 origin = middle(q), inv = inverse_of(direction), half = half_bounds(q);
    const bool sphere = q.is_sphere();
    const auto& entries = registry_->colliders();
    const auto& boxes = registry_->boxes();
    sorted_.clear();
    walk(q, direction, max_distance, [&](std::uint32_t slot) -> float {
        if (!ray_aabb(grown(boxes[slot], half), origin, inv, max_distance)) return max_distance;
        const collider_entry& e = entries[slot];
        if (!candidate(e, slot, q, filter)) return max_distance;
        cast_result r;
        if (!cast_at(e.shape, q, sphere, direction, max_distance, r)) return max_distance;
        if (collider* c = e.ref.get()) sorted_.push_back({make_hit(e, *c, r), e.serial});
        // Returning the full distance keeps the walk going past the nearest hit.
        return max_distance;
    });
    sort_into(sorted_, hits);
}

void scene_queries::overlap(const query_shape& q, collider_filter filter, std::vector<collider*>* found,
                            bool first_only, bool& any) {
    const bool sphere = q.is_sphere();
    collect_overlaps(
        *registry_, bounds_of(q), first_only,
        [&](const collider_entry& e, std::uint32_t slot) {
            return candidate(e, slot, q, filter) && overlaps(e.shape, q, sphere);
        },
        found_, found, any);
}

// Makes the same tests as overlap() for a single slot, without a grid query and without touching
// the scratch lists.
bool scene_queries::touches(const collider& c, const query_shape& q, collider_filter filter) const {
    const std::uint32_t slot = registry_->slot_of(c);
    if (slot == no_slot) return false;
    const collider_entry& e = registry_->colliders()[slot];
    return e.ref.get() != nullptr && registry_->boxes()[slot].overlaps(bounds_of(q)) && candidate(e, slot, q, filter) &&
           overlaps(e.shape, q, q.is_sphere());
}

} // namespace engine
