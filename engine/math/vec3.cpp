/*
 * Splits vectors into direction and length so that each can be changed separately. slerp_unclamped
 * and rotate_towards divide out both lengths, turn the unit direction through turn_towards, and
 * scale by a length worked out on its own. Vectors too short to have a direction are moved in a
 * straight line instead.
 */
#include "engine/math/vec3.h"

#include "engine/math/scalar.h"

namespace engine {

namespace {

// Any unit vector perpendicular to the unit vector d.
vec3 any_perpendicular(vec3 d) {
    vec3 p = vec3::cross(d, vec3::right());
    // The first cross product vanishes when d lies along right; up is then perpendicular to it.
    if (p.sqr_length() < 1e-6f) p = vec3::cross(d, vec3::up());
    return p.normalized();
}

// Turns unit vector a towards unit vector b by `radians` in their common plane.
vec3 turn_towards(vec3 a, vec3 b, float radians) {
    const float d = mathf::clamp(vec3::dot(a, b), -1.0f, 1.0f);
    // Removing the part of b along a leaves the in-plane direction at right angles to a. It
    // vanishes when the two are parallel or opposite, and any perpendicular then defines the
    // plane.
    vec3 ortho = b - a * d;
    ortho = ortho.sqr_length() < 1e-12f ? any_perpendicular(a) : ortho.normalized();
    return a * std::cos(radians) + ortho * std::sin(radians);
}

} // namespace

vec3 vec3::normalized() const {
    const float len = length();
    if (len < normalize_threshold) return zero();
    return *this / len;
}

float vec3::distance(vec3 a, vec3 b) { return (a - b).length(); }

float vec3::angle(vec3 from, vec3 to) {
    const float denom = std::sqrt(from.sqr_length() * to.sqr_length());
    if (denom < 1e-15f) return 0.0f;
    const float c = mathf::clamp(dot(from, to) / denom, -1.0f, 1.0f);
    return std::acos(c) * mathf::rad2deg;
}

float vec3::signed_angle(vec3 from, vec3 to, vec3 axis) {
    const float a = angle(from, to);
    // The sign comes from the side of axis the cross product falls on: forward to right about up
    // is +90, the reverse -90. The size is the full angle, not one projected along axis.
    return dot(axis, cross(from, to)) < 0.0f ? -a : a;
}

vec3 vec3::clamp_magnitude(vec3 v, float max_length) {
    const float sqr = v.sqr_length();
    // A zero vector never gets here, so the root is not zero.
    if (sqr > max_length * max_length) return v * (max_length / std::sqrt(sqr));
    return v;
}

vec3 vec3::project(vec3 v, vec3 on) {
    const float sqr = on.sqr_length();
    // epsilon is the smallest positive float, so only a squared length of exactly 0 passes.
    if (sqr < mathf::epsilon) return zero();
    // Dividing by the squared length means `on` need not be unit: (2, 3, 0) on (4, 0, 0) gives 8 /
    // 16 of it, (2, 0, 0).
    return on * (dot(v, on) / sqr);
}

vec3 vec3::project_on_plane(vec3 v, vec3 plane_normal) { return v - project(v, plane_normal); }

vec3 vec3::lerp(vec3 a, vec3 b, float t) { return lerp_unclamped(a, b, mathf::clamp01(t)); }

vec3 vec3::slerp(vec3 a, vec3 b, float t) { return slerp_unclamped(a, b, mathf::clamp01(t)); }

vec3 vec3::slerp_unclamped(vec3 a, vec3 b, float t) {
    const float la = a.length();
    const float lb = b.length();
    if (la < normalize_threshold || lb < normalize_threshold) return lerp_unclamped(a, b, t);
    const vec3 da = a / la;
    const vec3 db = b / lb;
    const float theta = std::acos(mathf::clamp(dot(da, db), -1.0f, 1.0f));
    // Halfway from (2, 0, 0) to (0, 4, 0) has length 3 at 45 degrees, about (2.12, 2.12, 0).
    const float len = mathf::lerp_unclamped(la, lb, t);
    if (theta < 1e-6f) return lerp_unclamped(da, db, t).normalized() * len;
    return turn_towards(da, db, theta * t) * len;
}

vec3 vec3::move_towards(vec3 current, vec3 target, float max_delta) {
    const vec3 diff = target - current;
    const float d = diff.length();
    if (d <= max_delta || d == 0.0f) return target;
    return current + diff * (max_delta / d);
}

vec3 vec3::rotate_towards(vec3 current, vec3 target, float max_radians, float max_length_delta) {
    const float la = current.length();
    const float lb = target.length();
    if (la < normalize_threshold || lb < normalize_threshold) return move_towards(current, target, max_length_delta);
    const vec3 da = current / la;
    const vec3 db = target / lb;
    const float theta = std::acos(mathf::clamp(dot(da, db), -1.0f, 1.0f));
    const float len = mathf::move_towards(la, lb, max_length_delta);
    // Within reach, the target direction is used directly, so the turn cannot overshoot.
    if (theta <= max_radians) return db * len;
    return turn_towards(da, db, max_radians) * len;
}

} // namespace engine
