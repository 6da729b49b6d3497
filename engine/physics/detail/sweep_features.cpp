/*
 * Reduces moving-capsule touches to ray casts against a still capsule built from a segment and
 * radius; only the crossing of two segment interiors is solved directly. The functions share no
 * state, and each sweep writes its result only when it returns true, so callers can fold hits
 * together through keep_nearer.
 */
#include "engine/physics/detail/sweep_features.h"

#include <cmath>

namespace engine {

namespace {
world_shape capsule_of(vec3 a, vec3 b, float radius) {
    world_shape s;
    s.kind = shape_kind::capsule;
    s.centre = (a + b) * 0.5f;
    const vec3 ab = b - a;
    const float len = ab.length();
    // A zero-length segment has no direction, so any unit axis serves: with half_length 0 the
    // shape is a sphere.
    s.axis = len > 0 ? ab / len : vec3::up();
    s.half_length = len * 0.5f;
    s.radius = radius;
    return s;
}
} // namespace

bool keep_nearer(bool found, cast_result& best, const cast_result& candidate) {
    // On a tie the earlier result stays; best is not read until something was found.
    if (found && candidate.distance >= best.distance) return false;
    best = candidate;
    return true;
}

bool sweep_segment_point(vec3 a, vec3 b, float radius, vec3 d, float max_distance, vec3 p, cast_result& out) {
    // The point moving backwards into the still capsule is the same meeting.
    cast_result r;
    if (!ray_shape(capsule_of(a, b, radius), p, -d, max_distance, r)) return false;
    out.distance = r.distance;
    out.point = p;
    out.normal = -r.normal;
    return true;
}

bool sweep_segment_segment(vec3 a, vec3 b, float radius, vec3 d, float max_distance, vec3 e0, vec3 e1,
                           cast_result& out) {
    const vec3 da = b - a, de = e1 - e0;
    const vec3 c = vec3::cross(da, de);
    const float c2 = c.sqr_length();
    // Relative test: rejects a sine of the angle below about 1e-6; the inner 1e-12 also catches
    // zero-length segments.
    if (c2 < 1e-12f * (da.sqr_length() * de.sqr_length() + 1e-12f)) return false; // parallel: the ends meet first
    const vec3 n = c / std::sqrt(c2);
    const float s0 = vec3::dot(a - e0, n);
    const float closing = vec3::dot(d, n) * (s0 >= 0 ? 1.0f : -1.0f);
    if (std::fabs(s0) < radius || closing >= 0) return false;
    // The gap between the lines shrinks at -closing per unit travelled: s0 = 3, radius 1, closing
    // -0.5 gives t = 4.
    const float t = (std::fabs(s0) - radius) / -closing;
    if (t > max_distance) return false;
    // Where the lines come closest at that moment; both must be inside their segments.
    const vec3 r = a + d * t - e0;
    const float aa = vec3::dot(da, da), ee = vec3::dot(de, de), ab = vec3::dot(da, de);
    const float ca = vec3::dot(da, r), fe = vec3::dot(de, r);
    const float denom = aa * ee - ab * ab;
    if (!(denom > 0)) return false;
    const float sa = (ab * fe - ca * ee) / denom;
    const float se = (aa * fe - ab * ca) / denom;
    if (sa <= 0 || sa >= 1 || se <= 0 || se >= 1) return false;
    out.distance = t;
    out.point = e0 + de * se;
    out.normal = s0 >= 0 ? n : -n;
    return true;
}

bool sweep_point_segment(vec3 o, float radius, vec3 d, float max_distance, vec3 e0, vec3 e1, cast_result& out) {
    cast_result r;
    if (!ray_shape(capsule_of(e0, e1, radius), o, d, max_distance, r)) return false;
    out.distance = r.distance;
    out.normal = r.normal;
    // The ray stops on the grown surface, so stepping back by radius lands on the segment itself.
    out.point = r.point - r.normal * radius;
    return true;
}

} // namespace engine
