#include "engine/physics/detail/capsule_cast.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "engine/physics/detail/height_field_shape.h"
#include "engine/physics/detail/sweep_features.h"

namespace engine {

namespace {

// Signed distance from a point in a box's own frame to the box of half extents h.
float box_distance(vec3 l, vec3 h) {
    const vec3 q{std::fabs(l.x) - h.x, std::fabs(l.y) - h.y, std::fabs(l.z) - h.z};
    return vec3::max(q, vec3::zero()).length() + std::min(std::max(q.x, std::max(q.y, q.z)), 0.0f);
}

// The distance to a box along a segment is a convex function of the segment parameter: a golden-section search (in
// the box's own frame) finds its least value.
float least_along(const world_shape& s, vec3 world_a, vec3 world_b) {
    constexpr float ratio = 0.6180340f;
    constexpr int steps = 28;
    const vec3 a = s.to_local(world_a), ab = s.to_local(world_b) - a, h = s.half_extents;
    const auto f = [&](float t) { return box_distance(a + ab * t, h); };
    float lo = 0, hi = 1;
    float x1 = hi - ratio, x2 = lo + ratio;
    float f1 = f(x1), f2 = f(x2);
    for (int i = 0; i < steps; ++i) {
        if (f1 < f2) {
            hi = x2;
            x2 = x1;
            f2 = f1;
            x1 = hi - ratio * (hi - lo);
            f1 = f(x1);
        } else {
            lo = x1;
            x1 = x2;
            f1 = f2;
            x2 = lo + ratio * (hi - lo);
            f2 = f(x2);
        }
    }
    return std::min({f1, f2, f(0), f(1)});
}

// Cheap bounds on what least_along finds, computed the same way at the ends: no lower than the distance along the
// box's own axes, no higher than the distance at either end of the segment.
struct distance_bounds {
    float lower, upper;
};
distance_bounds bounds_along(const world_shape& s, vec3 world_a, vec3 world_b) {
    const vec3 a = s.to_local(world_a), ab = s.to_local(world_b) - a, h = s.half_extents;
    const vec3 end = a + ab * 1.0f;
    float lower = -std::numeric_limits<float>::infinity();
    for (std::size_t i = 0; i < 3; ++i) {
        const float nearest = a[i] * end[i] <= 0 ? 0.0f : std::min(std::fabs(a[i]), std::fabs(end[i]));
        lower = std::max(lower, nearest - h[i]);
    }
    return {lower, std::min(box_distance(a + ab * 0.0f, h), box_distance(end, h))};
}
// Metres the lower bound must clear a radius by before it is trusted over the search's rounding.
constexpr float bound_slack = 1e-3f;

bool capsule_cast_capsule(const world_shape& s, vec3 a, vec3 b, float radius, vec3 d, float max_distance,
                          cast_result& out) {
    const float reach = radius + s.radius;
    const vec3 e0 = s.segment_start(), e1 = s.segment_end();
    bool found = false;
    cast_result r;
    for (const vec3 p : {e0, e1})
        if (sweep_segment_point(a, b, reach, d, max_distance, p, r)) found |= keep_nearer(found, out, r);
    for (const vec3 p : {a, b})
        if (sweep_point_segment(p, reach, d, max_distance, e0, e1, r)) found |= keep_nearer(found, out, r);
    if (sweep_segment_segment(a, b, reach, d, max_distance, e0, e1, r)) found |= keep_nearer(found, out, r);
    if (found) out.point += out.normal * s.radius;
    return found;
}

// The bounds of everything the capsule covers on its way, grown by a slack far above the rounding of the feature
// tests (a millimetre, more far from the origin): a corner or edge outside them cannot be met. A cast without end
// reaches everywhere.
aabb swept_bounds(vec3 a, vec3 b, float radius, vec3 d, float max_distance) {
    if (!std::isfinite(max_distance)) {
        constexpr float inf = std::numeric_limits<float>::infinity();
        return {{-inf, -inf, -inf}, {inf, inf, inf}};
    }
    const vec3 shift = d * max_distance;
    const aabb start{vec3::min(a, b), vec3::max(a, b)};
    const aabb swept = start.merged({start.lo + shift, start.hi + shift});
    const vec3 far = vec3::max(-swept.lo, swept.hi); // at least every coordinate's size
    const float slack = 1e-3f + 1e-5f * std::max({far.x, far.y, far.z});
    return swept.expanded(radius + slack);
}

bool contains(const aabb& box, vec3 p) {
    return p.x >= box.lo.x && p.x <= box.hi.x && p.y >= box.lo.y && p.y <= box.hi.y && p.z >= box.lo.z &&
           p.z <= box.hi.z;
}

bool capsule_cast_box(const world_shape& box, vec3 a, vec3 b, float radius, vec3 d, float max_distance,
                      cast_result& out) {
    bool found = false;
    cast_result r;
    // The end spheres against the whole box.
    for (const vec3 p : {a, b})
        if (sphere_cast_box_region(box, p, radius, d, max_distance, r)) found |= keep_nearer(found, out, r);
    // The inside of the segment against the corners and the edges within its reach (of a crate beside it, a few;
    // of the ground under it, none).
    const vec3 h = box.half_extents;
    const aabb reach = swept_bounds(a, b, radius, d, max_distance);
    std::array<vec3, 8> corners;
    std::array<bool, 8> near{};
    for (std::size_t i = 0; i < 8; ++i) {
        corners[i] = box.to_world({(i & 1) ? h.x : -h.x, (i & 2) ? h.y : -h.y, (i & 4) ? h.z : -h.z});
        near[i] = contains(reach, corners[i]);
    }
    for (std::size_t i = 0; i < 8; ++i)
        if (near[i] && sweep_segment_point(a, b, radius, d, max_distance, corners[i], r))
            found |= keep_nearer(found, out, r);
    for (std::size_t i = 0; i < 8; ++i)
        for (std::size_t bit : {1u, 2u, 4u}) {
            if ((i & bit) != 0) continue;
            const vec3 e0 = corners[i], e1 = corners[i | bit];
            if (!(near[i] || near[i | bit]) && !reach.overlaps({vec3::min(e0, e1), vec3::max(e0, e1)})) continue;
            if (sweep_segment_segment(a, b, radius, d, max_distance, e0, e1, r)) found |= keep_nearer(found, out, r);
        }
    return found;
}

} // namespace

bool sphere_cast_box_region(const world_shape& box, vec3 origin, float radius, vec3 direction, float max_distance,
                            cast_result& out) {
    const vec3 h = box.half_extents;
    const vec3 o = box.to_local(origin), d = box.rotation.inverse() * direction;
    if (box_distance(o, h) < radius) return false; // starts overlapping
    // The box grown by the radius along every axis holds the rounded box: where the cast enters it tells the region.
    float enter = -std::numeric_limits<float>::infinity(), leave = std::numeric_limits<float>::infinity();
    std::size_t axis = 3;
    for (std::size_t i = 0; i < 3; ++i) {
        const float grown = h[i] + radius;
        if (std::fabs(d[i]) < 1e-12f) {
            if (std::fabs(o[i]) > grown) return false;
            continue;
        }
        float t1 = (-grown - o[i]) / d[i], t2 = (grown - o[i]) / d[i];
        if (t1 > t2) std::swap(t1, t2);
        if (t1 > enter) {
            enter = t1;
            axis = i;
        }
        leave = std::min(leave, t2);
    }
    if (axis == 3 || enter > leave || leave < 0) return false;
    const float t = std::max(enter, 0.0f);
    if (t > max_distance) return false;
    const vec3 p = o + d * t;
    int beyond = 0;
    for (std::size_t i = 0; i < 3; ++i) beyond += std::fabs(p[i]) > h[i] ? 1 : 0;
    if (beyond <= 1 && enter >= 0) { // through a face
        vec3 n;
        n[axis] = p[axis] > 0 ? 1.0f : -1.0f;
        out.distance = t;
        out.normal = box.rotation * n;
        out.point = box.to_world(p - n * radius);
        return true;
    }
    // An edge or corner region: the three edges that meet at the corner on the entry point's side.
    vec3 corner;
    for (std::size_t i = 0; i < 3; ++i) corner[i] = p[i] >= 0 ? h[i] : -h[i];
    bool found = false;
    for (std::size_t i = 0; i < 3; ++i) {
        vec3 e0 = corner, e1 = corner;
        e0[i] = -h[i];
        e1[i] = h[i];
        cast_result r;
        if (sweep_point_segment(o, radius, d, max_distance, e0, e1, r)) found |= keep_nearer(found, out, r);
    }
    if (!found) return false;
    out.normal = box.rotation * out.normal;
    out.point = box.to_world(out.point);
    return true;
}

float segment_distance(const world_shape& s, vec3 a, vec3 b) {
    switch (s.kind) {
    case shape_kind::sphere:
        return (s.centre - closest_on_segment(s.centre, a, b)).length() - s.radius;
    case shape_kind::capsule: {
        vec3 c1, c2;
        closest_between_segments(a, b, s.segment_start(), s.segment_end(), c1, c2);
        return (c1 - c2).length() - s.radius;
    }
    case shape_kind::box:
        return least_along(s, a, b);
    case shape_kind::height_field:
        return height_field_segment_distance(s, a, b);
    }
    return 0;
}

bool capsule_overlaps_shape(const world_shape& s, vec3 a, vec3 b, float radius) {
    if ((b - a).sqr_length() < 1e-12f) return sphere_overlaps_shape(s, a, radius);
    if (s.kind == shape_kind::height_field) return height_field_overlaps_capsule(s, a, b, radius);
    if (s.kind == shape_kind::box) { // the ground under a capsule, a crate beside it: mostly settled without a search
        const distance_bounds d = bounds_along(s, a, b);
        if (d.lower >= radius + bound_slack) return false;
        if (d.upper <= radius) return true;
    }
    return segment_distance(s, a, b) <= radius;
}

bool capsule_cast_shape(const world_shape& s, vec3 a, vec3 b, float radius, vec3 direction, float max_distance,
                        cast_result& out) {
    if ((b - a).sqr_length() < 1e-12f) return sphere_cast_shape(s, a, radius, direction, max_distance, out);
    if (s.kind == shape_kind::height_field) // checks its own start
        return height_field_capsule_cast(s, a, b, radius, direction, max_distance, out);
    // Starting clear of a box and within reach of it by the bounds, the search would find the same.
    const bool settled = s.kind == shape_kind::box && [&] {
        const distance_bounds d = bounds_along(s, a, b);
        return d.lower >= radius + bound_slack && d.upper - radius <= max_distance;
    }();
    if (!settled) {
        const float gap = segment_distance(s, a, b) - radius;
        if (gap < 0) return false;            // starts overlapping
        if (gap > max_distance) return false; // out of reach: moving t metres closes a gap by t at most
    }
    switch (s.kind) {
    case shape_kind::sphere: {
        if (!sweep_segment_point(a, b, radius + s.radius, direction, max_distance, s.centre, out)) return false;
        out.point += out.normal * s.radius;
        return true;
    }
    case shape_kind::capsule:
        return capsule_cast_capsule(s, a, b, radius, direction, max_distance, out);
    case shape_kind::box:
        return capsule_cast_box(s, a, b, radius, direction, max_distance, out);
    case shape_kind::height_field:
        return height_field_capsule_cast(s, a, b, radius, direction, max_distance, out);
    }
    return false;
}

} // namespace engine
