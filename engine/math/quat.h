#pragma once
// Unit quaternion rotations in the left-handed space of vec3 (x right, y up, z forward). Angles in degrees.
//
// Euler convention: euler(x, y, z) rotates about z first, then about x, then about y, all about the fixed
// world axes (equivalently q = yaw(y) * pitch(x) * roll(z)). So y is the yaw (positive turns forward towards
// right), x the pitch (positive looks down) and z the roll. euler_angles() reads the angles back, each in
// 0..360; at a pitch of +-90 degrees the roll reads 0 and the yaw takes the whole turn.
//
// Product: (a * b) * v == a * (b * v): b is applied first, then a. Equality: q and -q are the same rotation,
// so two quaternions compare equal when |dot| > 1 - 1e-6.
#include "engine/math/vec3.h"

namespace engine {

struct quat {
    float x = 0, y = 0, z = 0, w = 1;

    static constexpr float equality_dot_threshold = 1.0f - 1e-6f;

    static constexpr quat identity() { return {0, 0, 0, 1}; }

    static constexpr float dot(quat a, quat b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    // Angle in degrees between the two rotations (0..180).
    static float angle(quat a, quat b);
    // Rotation of `degrees` about `axis` (need not be unit length; a zero axis gives identity).
    static quat angle_axis(float degrees, vec3 axis);
    static quat euler(vec3 degrees);
    static quat euler(float x, float y, float z) { return euler(vec3{x, y, z}); }
    // The shortest rotation turning direction `from` onto `to`; identity when either is zero.
    static quat from_to_rotation(vec3 from, vec3 to);
    // Rotation whose forward (+z) points along `forward` (need not be unit length) and whose up is as close to
    // `up` as possible. A zero forward gives identity; a forward parallel to up keeps the shortest turn from +z.
    static quat look_rotation(vec3 forward, vec3 up = vec3::up());
    static quat slerp(quat a, quat b, float t);
    static quat slerp_unclamped(quat a, quat b, float t);
    // Normalised linear interpolation along the shorter way; t clamped.
    static quat lerp(quat a, quat b, float t);
    static quat lerp_unclamped(quat a, quat b, float t);
    // Turns from towards to by at most max_degrees (negative turns away).
    static quat rotate_towards(quat from, quat to, float max_degrees);

    // The inverse rotation (conjugate over squared norm; a zero quaternion gives identity).
    quat inverse() const;
    // Unit length; a quaternion shorter than 1e-6 gives identity.
    quat normalized() const;
    float length() const;
    // Euler angles in degrees, each in 0..360, per the convention above.
    vec3 euler_angles() const;
    // Angle in degrees and unit axis of this rotation (angle 0..360, axis right for identity).
    void to_angle_axis(float& degrees, vec3& axis) const;
};

constexpr quat operator*(quat a, quat b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
            a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

constexpr vec3 operator*(quat q, vec3 v) {
    // v + 2w(u x v) + 2u x (u x v), u the vector part.
    const vec3 u{q.x, q.y, q.z};
    const vec3 t = 2.0f * vec3::cross(u, v);
    return v + q.w * t + vec3::cross(u, t);
}

constexpr quat& operator*=(quat& a, quat b) { return a = a * b; }

constexpr bool operator==(quat a, quat b) {
    const float d = quat::dot(a, b);
    return (d < 0 ? -d : d) > quat::equality_dot_threshold;
}
constexpr bool operator!=(quat a, quat b) { return !(a == b); }

constexpr float dot(quat a, quat b) { return quat::dot(a, b); }

} // namespace engine
