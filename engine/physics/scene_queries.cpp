/*
 * Answers ray casts, sphere casts and sphere overlaps by narrowing down candidates from the
 * registry. In the casts a slot number from the grid indexes both the boxes and the entries, and a
 * candidate must pass its grown bounds, then the filter, then the exact shape test before its
 * collider is looked up. The cast for one hit shrinks its reach as it goes, while the other two
 * queries work through member buffers, so one object cannot run several of them at once.
 */
#include "engine/physics/scene_queries.h"

#include <algorithm>
#include <limits>

#include "engine/physics/collider.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/shape_queries.h"

namespace engine {

namespace {
vec3 inverse_of(vec3 d) {
    constexpr float inf = std::numeric_limits<float>::infinity();
    // A zero component becomes infinity, which ray_aabb() takes as the sign of a ray parallel to
    // that pair of faces.
    return {d.x != 0 ? 1.0f / d.x : inf, d.y != 0 ? 1.0f / d.y : inf, d.z != 0 ? 1.0f / d.z : inf};
}
} // namespace

bool scene_queries::passes(const collider_entry& e, std::uint32_t slot, query_filter filter) const {
    // The slot must be the index of e itself, because the usable flag is looked up by slot and not
    // through the entry.
    if (!e.filed || registry_->usable()[slot] == 0) return false;
    if (!mask_has_layer(filter.layer_mask, e.layer)) return false;
    return filter.hit_triggers || !e.trigger;
}

ray_hit scene_queries::make_hit(const collider_entry& e, collider& c, vec3 point, vec3 normal, float distance) const {
    ray_hit h;
    h.point = point;
    h.normal = normal;
    h.distance = distance;
    h.collider = &c;
    h.transform = &c.transform();
    h.rigid_body = registry_->body_of(e);
    return h;
}

// Writes hit only when it returns true; otherwise the caller's value stays as it was.
bool scene_queries::cast(vec3 origin, float radius, vec3 direction, float max_distance, query_filter filter,
                         ray_hit& hit) {
    const vec3 inv = inverse_of(direction);
    const auto& entries = registry_->colliders();
    const auto& boxes = registry_->boxes();
    bool found = false;
    // Shrinks with each accepted hit and is handed back to the grid walk: after a hit at 12, boxes
    // entered beyond 12 fail the bounds test.
    float best = max_distance;
    std::uint64_t best_serial = 0;
    registry_->grid().query_ray(origin, direction, max_distance, radius, [&](std::uint32_t slot) -> float {
        // The bounds first: most candidates end there, before their (larger) entry is read.
        if (!ray_aabb(boxes[slot].expanded(radius), origin, inv, best)) return best;
        const collider_entry& e = entries[slot];
        if (!passes(e, slot, filter)) return best;
        cast_result r;
        if (!sphere_cast_shape(e.shape, origin, radius, direction, best, r)) return best;
        // The shape test lets a distance equal to best through, so ties arrive here and the lower
        // serial wins whatever order the grid visits. With serials 7 and 3 both at distance 5, 3
        // is kept.
        if (found && (r.distance > best || (r.distance == best && e.serial > best_serial))) return best;
        collider* c = e.ref.get();
        if (c == nullptr) return best;
        hit = make_hit(e, *c, r.point, r.normal, r.distance);
        best = r.distance;
        best_serial = e.serial;
        found = true;
        return best;
    });
    return found;
}

void scene_queries::cast_all(vec3 origin, float radius, vec3 direction, float max_distance, query_filter filter,
                             std::vector<ray_hit>& hits) {
    const vec3 inv = inverse_of(direction);
    const auto& entries = registry_->colliders();
    const auto& boxes = registry_->boxes();
    sorted_.clear();
    registry_->grid().query_ray(origin, direction, max_distance, radius, [&](std::uint32_t slot) -> float {
        // The full reach is used throughout, since a near hit must not hide those behind it.
        if (!ray_aabb(boxes[slot].expanded(radius), origin, inv, max_distance)) return max_distance;
        const collider_entry& e = entries[slot];
        if (!passes(e, slot, filter)) return max_distance;
        cast_result r;
        if (!sphere_cast_shape(e.shape, origin, radius, direction, max_distance, r)) return max_distance;
        if (collider* c = e.ref.get()) sorted_.push_back({make_hit(e, *c, r.point, r.normal, r.distance), e.serial});
        return max_distance;
    });
    sort_into(sorted_, hits);
}

void scene_queries::overlap(vec3 centre, float radius, query_filter filter, std::vector<collider*>* found,
                            bool first_only, bool& any) {
    // The box reaches past the sphere at its corners, so the exact test below has the last word.
    const aabb box{centre - vec3{radius, radius, radius}, centre + vec3{radius, radius, radius}};
    collect_overlaps(
        *registry_, box, first_only,
        [&](const collider_entry& e, std::uint32_t slot) {
            return passes(e, slot, filter) && sphere_overlaps_shape(e.shape, centre, radius);
        },
        found_, found, any);
}

} // namespace engine
