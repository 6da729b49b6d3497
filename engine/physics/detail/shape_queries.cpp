/*
 * Solves casts and overlaps of a ray or sphere against one shape. A sphere cast against a sphere,
 * capsule or box becomes a ray cast against that shape grown by the radius, after which the hit
 * point is pulled back along the normal onto the real surface. The capsule adds a sphere cast for
 * each cap, and the rounded box is assembled from ray_box() and ray_capsule(). Height fields go to
 * their own routines. The routines written out here fill out only when they return true.
 */
#include "engine/physics/detail/shape_queries.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/physics/detail/height_field_shape.h"

namespace engine {

namespace {

constexpr float parallel_eps = 1e-12f;
constexpr float start_tolerance = 1e-6f; // origins on a surface may compute a tiny negative entry distance

bool ray_sphere(vec3 centre, float radius, vec3 o, vec3 d, float max_distance, cast_result& out) {
    const vec3 m = o - centre;
    // With d of unit length the hit solves t*t + 2*b*t + c = 0. A centre 5 ahead with radius 1
    // gives b = -5, c = 24 and disc = 1, so t = 5 - 1 = 4.
    const float c = vec3::dot(m, m) - radius * radius;
    if (c < 0) return false; // starts inside
    const float b = vec3::dot(m, d);
    if (b >= 0) return false; // starts outside and heads away (or along the surface)
    const float disc = b * b - c;
    if (disc < 0) return false;
    const float t = std::max(-b - std::sqrt(disc), 0.0f);
    if (t > max_distance) return false;
    out.distance = t;
    out.point = o + d * t;
    const vec3 n = out.point - centre;
    // At radius 0 the hit point can be the centre itself, which has no outward direction; the
    // normal then faces back along the ray.
    out.normal = n.sqr_length() > 0 ? n.normalized() : -d;
    return true;
}

bool ray_capsule(vec3 a, vec3 b, float radius, vec3 o, vec3 d, float max_distance, cast_result& out) {
    const vec3 start_near = closest_on_segment(o, a, b);
    // Being within radius of the segment covers the cylinder and both caps in one test.
    if ((o - start_near).sqr_length() < radius * radius) return false;
    bool found = false;
    cast_result best;
    best.distance = std::numeric_limits<float>::infinity();
    const vec3 ab = b - a;
    const float len2 = vec3::dot(ab, ab);
    if (len2 > parallel_eps) {
        // The side: infinite cylinder about the axis, kept between the end caps.
        const float len = std::sqrt(len2);
        const vec3 axis = ab / len;
        const vec3 m = o - a;
        const vec3 dp = d - axis * vec3::dot(d, axis);
        const vec3 mp = m - axis * vec3::dot(m, axis);
        const float qa = vec3::dot(dp, dp);
        // Without their parts along the axis, dp and mp pose a flat circle problem. qa is 1 for a
        // ray square to the axis and falls to 0 for a parallel one, which can enter through a cap
        // alone.
        if (qa > parallel_eps) {
            const float qb = vec3::dot(mp, dp);
            const float qc = vec3::dot(mp, mp) - radius * radius;
            const float disc = qb * qb - qa * qc;
            if (disc >= 0 && qb < 0) {
                const float t = std::max((-qb - std::sqrt(disc)) / qa, 0.0f);
                const float s = vec3::dot(m + d * t, axis);
                // s is the place along the axis. Outside 0..len the ray met the endless cylinder
                // beyond the capsule, and the caps decide.
                if (s >= 0 && s <= len && t <= max_distance) {
                    found = true;
                    best.distance = t;
                    best.point = o + d * t;
                    best.normal = (best.point - (a + axis * s)).normalized();
                }
            }
        }
    }
    cast_result cap;
    // best.distance is infinite until something is hit, so the limit starts as max_distance. On a
    // tie the side's hit stays.
    if (ray_sphere(a, radius, o, d, std::min(max_distance, best.distance), cap) && cap.distance < best.distance) {
        best = cap;
        found = true;
    }
    if (ray_sphere(b, radius, o, d, std::min(max_distance, best.distance), cap) && cap.distance < best.distance) {
        best = cap;
        found = true;
    }
    if (found) out = best;
    return found;
}

bool ray_box(const world_shape& box, vec3 o, vec3 d, float max_distance, cast_result& out) {
    const quat inv = box.rotation.inverse();
    const vec3 lo = inv * (o - box.centre);
    const vec3 ld = inv * d;
    const vec3 h = box.half_extents;
    // The comparison is strict, so an origin on a face goes on and its heading decides.
    if (std::fabs(lo.x) < h.x && std::fabs(lo.y) < h.y && std::fabs(lo.z) < h.z) return false;
    float tmin = -std::numeric_limits<float>::infinity();
    float tmax = std::numeric_limits<float>::infinity();
    int axis = -1;
    for (std::size_t i = 0; i < 3; ++i) {
        if (std::fabs(ld[i]) < parallel_eps) {
            if (lo[i] < -h[i] || lo[i] > h[i]) return false;
            continue;
        }
        const float inv_d = 1.0f / ld[i];
        float t1 = (-h[i] - lo[i]) * inv_d;
        float t2 = (h[i] - lo[i]) * inv_d;
        if (t1 > t2) std::swap(t1, t2);
        // The slab entered last is the face that is hit: entering x at 1 and y at 3 gives tmin = 3
        // and axis = 1.
        if (t1 > tmin) {
            tmin = t1;
            axis = static_cast<int>(i);
        }
        tmax = std::min(tmax, t2);
    }
    // tmax <= 0 means the box is behind or is being left from a face. A ray sliding along a face
    // from its middle has a clearly negative tmin and is dropped here too.
    if (axis < 0 || tmin > tmax || tmax <= 0 || tmin < -start_tolerance || tmin > max_distance) return false;
    tmin = std::max(tmin, 0.0f);
    vec3 n;
    const auto ai = static_cast<std::size_t>(axis);
    n[ai] = ld[ai] > 0 ? -1.0f : 1.0f;
    out.distance = tmin;
    out.point = o + d * tmin;
    out.normal = box.rotation * n;
    return true;
}

// The box grown by `radius` (a rounded box) is the union of the box grown along each axis alone and the capsules
// around its twelve edges; the entry into the union is the nearest entry into any of them.
bool sphere_cast_box(const world_shape& box, vec3 o, float radius, vec3 d, float max_distance, cast_result& out) {
    if (signed_distance(box, o) < radius) return false;
    bool found = false;
    cast_result best;
    best.distance = max_distance;
    for (std::size_t i = 0; i < 3; ++i) {
        world_shape grown = box;
        // One axis at a time, because growing all three would leave square corners: with radius 1
        // such a corner is about 1.73 from the box's own.
        grown.half_extents[i] += radius;
        cast_result r;
        if (ray_box(grown, o, d, best.distance, r) && (!found || r.distance < best.distance)) {
            best = r;
            found = true;
        }
    }
    const vec3 h = box.half_extents;
    for (std::size_t i = 0; i < 3; ++i) {
        const std::size_t j = (i + 1) % 3, k = (i + 2) % 3;
        for (int corner = 0; corner < 4; ++corner) {
            vec3 a, b;
            // The two bits of corner pick one of the four edges along axis i: corner 2 gives -h[j]
            // and +h[k].
            a[j] = b[j] = (corner & 1) ? h[j] : -h[j];
            a[k] = b[k] = (corner & 2) ? h[k] : -h[k];
            a[i] = -h[i];
            b[i] = h[i];
            cast_result r;
            if (ray_capsule(box.to_world(a), box.to_world(b), radius, o, d, best.distance, r) &&
                (!found || r.distance < best.distance)) {
                best = r;
                found = true;
            }
        }
    }
    if (!found) return false;
    out.distance = best.distance;
    out.normal = best.normal;
    // The sphere's centre at the hit, moved back by its radius to where it touches the box.
    out.point = o + d * best.distance - best.normal * radius;
    return true;
}

} // namespace

bool ray_shape(const world_shape& s, vec3 origin, vec3 direction, float max_distance, cast_result& out) {
    switch (s.kind) {
    case shape_kind::sphere:
        return ray_sphere(s.centre, s.radius, origin, direction, max_distance, out);
    case shape_kind::capsule:
        return ray_capsule(s.segment_start(), s.segment_end(), s.radius, origin, direction, max_distance, out);
    case shape_kind::box:
        return ray_box(s, origin, direction, max_distance, out);
    case shape_kind::height_field:
        return height_field_ray(s, origin, direction, max_distance, out);
    }
    return false;
}

bool sphere_cast_shape(const world_shape& s, vec3 origin, float radius, vec3 direction, float max_distance,
                       cast_result& out) {
    if (!(radius > 0)) return ray_shape(s, origin, direction, max_distance, out);
    cast_result r;
    switch (s.kind) {
    case shape_kind::sphere:
        if (!ray_sphere(s.centre, s.radius + radius, origin, direction, max_distance, r)) return false;
        break;
    case shape_kind::capsule:
        if (!ray_capsule(s.segment_start(), s.segment_end(), s.radius + radius, origin, direction, max_distance, r))
            return false;
        break;
    case shape_kind::box:
        return sphere_cast_box(s, origin, radius, direction, max_distance, out);
    case shape_kind::height_field:
        return height_field_sphere_cast(s, origin, radius, direction, max_distance, out);
    }
    out.distance = r.distance;
    out.normal = r.normal;
    // A shape of radius 1 met by a sphere of radius 0.5 is hit at 1.5 from its centre; going back
    // 0.5 lands on the surface. The normal is the same for both.
    out.point = r.point - r.normal * radius;
    return true;
}

bool sphere_overlaps_shape(const world_shape& s, vec3 centre, float radius) {
    if (s.kind == shape_kind::height_field) return height_field_overlaps_capsule(s, centre, centre, radius);
    return signed_distance(s, centre) <= radius;
}

// tmin starts at 0, so an origin inside the box counts as a hit, unlike in ray_box(). A query that
// starts within a collider's bounds may still meet the shape in them.
bool ray_aabb(const aabb& box, vec3 o, vec3 inv_d, float max_distance) {
    float tmin = 0, tmax = max_distance;
    for (std::size_t i = 0; i < 3; ++i) {
        if (std::isinf(inv_d[i])) {
            if (o[i] < box.lo[i] || o[i] > box.hi[i]) return false;
            continue;
        }
        float t1 = (box.lo[i] - o[i]) * inv_d[i];
        float t2 = (box.hi[i] - o[i]) * inv_d[i];
        if (t1 > t2) std::swap(t1, t2);
        tmin = std::max(tmin, t1);
        tmax = std::min(tmax, t2);
        if (tmin > tmax) return false;
    }
    return true;
}

} // namespace engine
