/*
 * Builds rotations from angles, axes and directions, reads them back, and blends between them.
 * Each call works on its arguments alone, with no shared state. The angle and blend functions use
 * the raw dot product as a cosine, so they expect unit inputs. slerp, lerp and rotate_towards rely
 * on the two _unclamped functions, which negate one end when needed to take the shorter way. Where
 * a direction or length vanishes, the builders fall back to identity or another turn instead of
 * dividing by zero.
 */
#include "engine/math/quat.h"

#include <cmath>

#include "engine/math/scalar.h"

namespace engine {

namespace {

constexpr float normalize_threshold = 1e-6f;

// 0..360, with -0 and rounding up to 360 read as 0.
float wrap_degrees(float deg) {
    // fmod keeps the sign of its input: -90 stays -90 and becomes 270 below. A tiny negative such
    // as -1e-6 rounds to exactly 360 once 360 is added, hence the second test. Adding 0.0f turns
    // -0 into +0.
    float a = std::fmod(deg, 360.0f);
    if (a < 0.0f) a += 360.0f;
    if (a >= 360.0f) a = 0.0f;
    return a + 0.0f;
}

quat negated(quat q) { return {-q.x, -q.y, -q.z, -q.w}; }

// Rotation whose columns are the orthonormal axes r, u, f.
quat from_basis(vec3 r, vec3 u, vec3 f) {
    const float m00 = r.x, m01 = u.x, m02 = f.x;
    const float m10 = r.y, m11 = u.y, m12 = f.y;
    const float m20 = r.z, m21 = u.z, m22 = f.z;
    // In each branch s is four times one component, picked so that the divisor stays well away
    // from zero. Identity axes give trace 3, s = 4 and w = 1. With a trace of 0 or less w may
    // vanish, so the largest diagonal entry picks x, y or z instead.
    const float trace = m00 + m11 + m22;
    quat q;
    if (trace > 0.0f) {
        const float s = std::sqrt(trace + 1.0f) * 2.0f;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        const float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        const float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        const float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return q.normalized();
}

} // namespace

float quat::length() const { return std::sqrt(dot(*this, *this)); }

quat quat::normalized() const {
    const float len = length();
    // Written as a negated >= so that a NaN length also gives identity.
    if (!(len >= normalize_threshold)) return identity();
    return {x / len, y / len, z / len, w / len};
}

quat quat::inverse() const {
    const float sqr = dot(*this, *this);
    if (!(sqr > 0.0f)) return identity();
    return {-x / sqr, -y / sqr, -z / sqr, w / sqr};
}

float quat::angle(quat a, quat b) {
    // fabs makes q and -q count as the same rotation; the cap at 1 keeps rounding from pushing
    // acos out of its domain.
    const float d = std::fmin(std::fabs(dot(a, b)), 1.0f);
    // Gives an exact 0 for turns below about 0.16 degrees, which rotate_towards tests for.
    if (d > equality_dot_threshold) return 0.0f;
    return 2.0f * std::acos(d) * mathf::rad2deg;
}

quat quat::angle_axis(float degrees, vec3 axis) {
    const vec3 n = axis.normalized();
    if (n.sqr_length() == 0.0f) return identity();
    // A quaternion stores half the angle: 90 degrees about up gives (0, 0.707, 0, 0.707).
    const float half = degrees * mathf::deg2rad * 0.5f;
    const float s = std::sin(half);
    return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

quat quat::euler(vec3 degrees) {
    const float hx = degrees.x * mathf::deg2rad * 0.5f;
    const float hy = degrees.y * mathf::deg2rad * 0.5f;
    const float hz = degrees.z * mathf::deg2rad * 0.5f;
    const quat qx{std::sin(hx), 0, 0, std::cos(hx)};
    const quat qy{0, std::sin(hy), 0, std::cos(hy)};
    const quat qz{0, 0, std::sin(hz), std::cos(hz)};
    return qy * qx * qz;
}

vec3 quat::euler_angles() const {
    const quat q = normalized();
    // Rows of the matrix R = Ry * Rx * Rz that the extraction needs.
    const float m12 = 2.0f * (q.y * q.z - q.w * q.x);
    // This entry of R equals -sin(pitch). The clamp absorbs rounding that would make asin return
    // NaN.
    const float sin_x = mathf::clamp(-m12, -1.0f, 1.0f);
    float ex, ey, ez;
    if (std::fabs(sin_x) < 0.9999995f) {
        const float m02 = 2.0f * (q.x * q.z + q.w * q.y);
        const float m22 = 1.0f - 2.0f * (q.x * q.x + q.y * q.y);
        const float m10 = 2.0f * (q.x * q.y + q.w * q.z);
        const float m11 = 1.0f - 2.0f * (q.x * q.x + q.z * q.z);
        ex = std::asin(sin_x);
        // Both arguments carry the factor cos(pitch), which is positive here and cancels in atan2.
        // The same holds for the roll.
        ey = std::atan2(m02, m22);
        ez = std::atan2(m10, m11);
    } else {
        // Looking straight up or down: yaw and roll turn about the same axis, so the roll reads 0.
        const float m20 = 2.0f * (q.x * q.z - q.w * q.y);
        const float m00 = 1.0f - 2.0f * (q.y * q.y + q.z * q.z);
        ex = sin_x > 0.0f ? mathf::pi * 0.5f : -mathf::pi * 0.5f;
        // Only the combined turn survives: euler(90, 30, 10) reads back as (90, 20, 0).
        ey = std::atan2(-m20, m00);
        ez = 0.0f;
    }
    return {wrap_degrees(ex * mathf::rad2deg), wrap_degrees(ey * mathf::rad2deg), wrap_degrees(ez * mathf::rad2deg)};
}

void quat::to_angle_axis(float& degrees, vec3& axis) const {
    const quat q = normalized();
    const float w_clamped = mathf::clamp(q.w, -1.0f, 1.0f);
    // The sign of w is kept, so a negative w reads as more than 180 degrees, not as the shorter
    // turn the other way.
    degrees = 2.0f * std::acos(w_clamped) * mathf::rad2deg;
    const float s = std::sqrt(1.0f - w_clamped * w_clamped);
    axis = s < 1e-6f ? vec3::right() : vec3{q.x / s, q.y / s, q.z / s};
}

quat quat::from_to_rotation(vec3 from, vec3 to) {
    const vec3 a = from.normalized();
    const vec3 b = to.normalized();
    if (a.sqr_length() == 0.0f || b.sqr_length() == 0.0f) return identity();
    const float d = vec3::dot(a, b);
    if (d >= 1.0f - 1e-6f) return identity();
    // For opposite directions the cross product and 1 + d both vanish, so a half turn about a
    // perpendicular axis is used. Crossing with right fails when a lies along it; up then serves.
    if (d <= -1.0f + 1e-6f) {
        vec3 axis = vec3::cross(vec3::right(), a);
        if (axis.sqr_length() < 1e-6f) axis = vec3::cross(vec3::up(), a);
        return angle_axis(180.0f, axis);
    }
    const vec3 c = vec3::cross(a, b);
    // (a x b, 1 + d) is the half-angle quaternion scaled by 2cos(half), so normalising is enough:
    // right to up gives (0, 0, 1, 1), a 90 degree turn about z.
    return quat{c.x, c.y, c.z, 1.0f + d}.normalized();
}

quat quat::look_rotation(vec3 forward, vec3 up) {
    const vec3 f = forward.normalized();
    if (f.sqr_length() == 0.0f) return identity();
    const vec3 r = vec3::cross(up, f).normalized();
    // No right axis exists when up is zero or parallel to f.
    if (r.sqr_length() == 0.0f) return from_to_rotation(vec3::forward(), f);
    const vec3 u = vec3::cross(f, r);
    return from_basis(r, u, f);
}

quat quat::slerp(quat a, quat b, float t) { return slerp_unclamped(a, b, mathf::clamp01(t)); }

quat quat::slerp_unclamped(quat a, quat b, float t) {
    float d = dot(a, b);
    if (d < 0.0f) {
        b = negated(b);
        d = -d;
    }
    // Close ends make sin(theta) tiny, so the weights below would divide by almost zero.
    if (d > 0.9995f) return lerp_unclamped(a, b, t);
    const float theta = std::acos(mathf::clamp(d, -1.0f, 1.0f));
    const float s = std::sin(theta);
    const float wa = std::sin((1.0f - t) * theta) / s;
    const float wb = std::sin(t * theta) / s;
    return quat{a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb}.normalized();
}

quat quat::lerp(quat a, quat b, float t) { return lerp_unclamped(a, b, mathf::clamp01(t)); }

quat quat::lerp_unclamped(quat a, quat b, float t) {
    if (dot(a, b) < 0.0f) b = negated(b);
    return quat{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t}
        .normalized();
}

quat quat::rotate_towards(quat from, quat to, float max_degrees) {
    const float a = angle(from, to);
    if (a == 0.0f) return to;
    // The cap stops at `to`: 30 of 90 degrees gives t = 1/3. A negative step passes through as a
    // negative t and extrapolates away.
    return slerp_unclamped(from, to, std::fmin(1.0f, max_degrees / a));
}

} // namespace engine
