/*
 * Gives collider shapes their world bounds, volume, closest points and signed distance. The shape
 * methods and signed_distance switch on the kind and read only the fields that kind uses, while
 * height fields go to helpers of their own for bounds and distance. A capsule is treated as its
 * segment plus a radius, so its distance rests on closest_on_segment. Nothing here keeps state.
 */
#include "engine/physics/shape.h"

#include <algorithm>
#include <cmath>

#include "engine/math/scalar.h"
#include "engine/physics/detail/height_field_shape.h"

namespace engine {

bool aabb::finite() const { return engine::finite(lo) && engine::finite(hi); }

aabb world_shape::bounds() const {
    switch (kind) {
    case shape_kind::box: {
        const vec3 ax = rotation * vec3::right(), ay = rotation * vec3::up(), az = rotation * vec3::forward();
        // Each world extent sums what the three turned box axes reach along that world axis. Half
        // extents (2, 1, 1) turned 90 degrees about y give (1, 1, 2).
        const vec3 e{
            std::fabs(ax.x) * half_extents.x + std::fabs(ay.x) * half_extents.y + std::fabs(az.x) * half_extents.z,
            std::fabs(ax.y) * half_extents.x + std::fabs(ay.y) * half_extents.y + std::fabs(az.y) * half_extents.z,
            std::fabs(ax.z) * half_extents.x + std::fabs(ay.z) * half_extents.y + std::fabs(az.z) * half_extents.z};
        return {centre - e, centre + e};
    }
    case shape_kind::sphere:
        return {centre - vec3{radius, radius, radius}, centre + vec3{radius, radius, radius}};
    case shape_kind::capsule: {
        const vec3 e{std::fabs(axis.x) * half_length + radius, std::fabs(axis.y) * half_length + radius,
                     std::fabs(axis.z) * half_length + radius};
        return {centre - e, centre + e};
    }
    case shape_kind::height_field:
        return height_field_bounds(*this);
    }
    return {centre, centre};
}

float world_shape::volume() const {
    constexpr float sphere_factor = 4.0f / 3.0f * mathf::pi;
    switch (kind) {
    case shape_kind::box:
        return 8.0f * half_extents.x * half_extents.y * half_extents.z;
    case shape_kind::sphere:
        return sphere_factor * radius * radius * radius;
    case shape_kind::capsule:
        // The two round ends make one whole sphere, and the cylinder between them is 2 *
        // half_length long.
        return sphere_factor * radius * radius * radius + mathf::pi * radius * radius * 2.0f * half_length;
    case shape_kind::height_field: // static ground: no mass of its own
        return 0;
    }
    return 0;
}

vec3 closest_on_segment(vec3 p, vec3 a, vec3 b) {
    const vec3 ab = b - a;
    const float len2 = vec3::dot(ab, ab);
    // A segment no longer than 1e-6 counts as its start point, which also keeps the division below
    // away from zero.
    if (len2 <= 1e-12f) return a;
    const float t = std::clamp(vec3::dot(p - a, ab) / len2, 0.0f, 1.0f);
    return a + ab * t;
}

// Solves for the nearest points of the two infinite lines, then brings the fractions s and t back
// into 0..1. Segments of almost no length are handled apart, since a and e are divisors.
void closest_between_segments(vec3 p1, vec3 q1, vec3 p2, vec3 q2, vec3& c1, vec3& c2) {
    constexpr float eps = 1e-12f;
    const vec3 d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
    const float a = vec3::dot(d1, d1), e = vec3::dot(d2, d2), f = vec3::dot(d2, r);
    float s = 0, t = 0;
    if (a <= eps && e <= eps) {
        s = t = 0;
    } else if (a <= eps) {
        t = std::clamp(f / e, 0.0f, 1.0f);
    } else {
        const float c = vec3::dot(d1, r);
        if (e <= eps) {
            s = std::clamp(-c / a, 0.0f, 1.0f);
        } else {
            const float b = vec3::dot(d1, d2);
            const float denom = a * e - b * b;
            // Parallel segments bring denom to about 0 and have many nearest pairs; s = 0 picks
            // one and t follows from it.
            s = denom > eps ? std::clamp((b * f - c * e) / denom, 0.0f, 1.0f) : 0.0f;
            t = (b * s + f) / e;
            // Once t is held at an end, s has to be found again for that end point, or c1 would no
            // longer be the nearest to c2.
            if (t < 0) {
                t = 0;
                s = std::clamp(-c / a, 0.0f, 1.0f);
            } else if (t > 1) {
                t = 1;
                s = std::clamp((b - c) / a, 0.0f, 1.0f);
            }
        }
    }
    c1 = p1 + d1 * s;
    c2 = p2 + d2 * t;
}

vec3 closest_on_box(const world_shape& box, vec3 p) {
    const vec3 l = box.to_local(p);
    const vec3 h = box.half_extents;
    // std::clamp needs its low bound no higher than its high one, so half extents must not be
    // negative.
    return box.to_world({std::clamp(l.x, -h.x, h.x), std::clamp(l.y, -h.y, h.y), std::clamp(l.z, -h.z, h.z)});
}

float signed_distance(const world_shape& s, vec3 p) {
    switch (s.kind) {
    case shape_kind::sphere:
        return (p - s.centre).length() - s.radius;
    case shape_kind::capsule:
        return (p - closest_on_segment(p, s.segment_start(), s.segment_end())).length() - s.radius;
    case shape_kind::box: {
        const vec3 l = s.to_local(p);
        const vec3 h = s.half_extents;
        // Per axis, how far p lies beyond the face. With half extents of 1, local (3, 0, 0) gives
        // q (2, -1, -1) and distance 2; local (0.5, 0, 0) gives q (-0.5, -1, -1) and distance
        // -0.5.
        const vec3 q{std::fabs(l.x) - h.x, std::fabs(l.y) - h.y, std::fabs(l.z) - h.z};
        const vec3 outside = vec3::max(q, vec3::zero());
        const float inside = std::min(std::max(q.x, std::max(q.y, q.z)), 0.0f);
        return outside.length() + inside;
    }
    case shape_kind::height_field:
        return height_field_point_distance(s, p);
    }
    return 0;
}

} // namespace engine
