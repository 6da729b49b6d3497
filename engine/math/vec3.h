#pragma once
// Three-component float vector. Space is left-handed: x right, y up, z forward.
// Rules: a vector shorter than 1e-5 normalises to zero; two vectors are equal when the squared length of
// their difference is below 1e-10; lerp and slerp clamp their factor to 0..1. Angles are in degrees.
#include <cassert>
#include <cmath>
#include <cstddef>

namespace engine {

struct vec3 {
    float x = 0, y = 0, z = 0;

    static constexpr float normalize_threshold = 1e-5f;
    static constexpr float equality_sqr_threshold = 1e-10f;

    static constexpr vec3 zero() { return {0, 0, 0}; }
    static constexpr vec3 one() { return {1, 1, 1}; }
    static constexpr vec3 up() { return {0, 1, 0}; }
    static constexpr vec3 down() { return {0, -1, 0}; }
    static constexpr vec3 forward() { return {0, 0, 1}; }
    static constexpr vec3 back() { return {0, 0, -1}; }
    static constexpr vec3 right() { return {1, 0, 0}; }
    static constexpr vec3 left() { return {-1, 0, 0}; }

    // Index 0, 1, 2 for x, y, z.
    float& operator[](std::size_t i) {
        assert(i < 3);
        return i == 0 ? x : (i == 1 ? y : z);
    }
    float operator[](std::size_t i) const {
        assert(i < 3);
        return i == 0 ? x : (i == 1 ? y : z);
    }

    constexpr float sqr_length() const { return x * x + y * y + z * z; }
    float length() const { return std::sqrt(sqr_length()); }
    vec3 normalized() const;

    constexpr vec3& operator+=(vec3 o) { return x += o.x, y += o.y, z += o.z, *this; }
    constexpr vec3& operator-=(vec3 o) { return x -= o.x, y -= o.y, z -= o.z, *this; }
    constexpr vec3& operator*=(float s) { return x *= s, y *= s, z *= s, *this; }
    constexpr vec3& operator/=(float s) { return x /= s, y /= s, z /= s, *this; }

    static constexpr float dot(vec3 a, vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    static constexpr vec3 cross(vec3 a, vec3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float distance(vec3 a, vec3 b);
    // Unsigned angle between the directions, 0..180; 0 when either is (nearly) zero.
    static float angle(vec3 from, vec3 to);
    // Angle about axis, negative when the turn from -> to is clockwise seen along the axis.
    static float signed_angle(vec3 from, vec3 to, vec3 axis);
    // Component-wise product.
    static constexpr vec3 scale(vec3 a, vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static constexpr vec3 min(vec3 a, vec3 b) {
        return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y, a.z < b.z ? a.z : b.z};
    }
    static constexpr vec3 max(vec3 a, vec3 b) {
        return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y, a.z > b.z ? a.z : b.z};
    }
    static vec3 clamp_magnitude(vec3 v, float max_length);
    // Projection onto the line of `on`; zero when `on` is zero.
    static vec3 project(vec3 v, vec3 on);
    static vec3 project_on_plane(vec3 v, vec3 plane_normal);
    static constexpr vec3 reflect(vec3 direction, vec3 normal);

    static vec3 lerp(vec3 a, vec3 b, float t);
    static constexpr vec3 lerp_unclamped(vec3 a, vec3 b, float t);
    // Direction turns along the great circle, length interpolates linearly; t clamped.
    static vec3 slerp(vec3 a, vec3 b, float t);
    static vec3 slerp_unclamped(vec3 a, vec3 b, float t);
    // Moves by at most max_delta along the straight line to target.
    static vec3 move_towards(vec3 current, vec3 target, float max_delta);
    // Turns the direction by at most max_radians and changes the length by at most max_length_delta.
    static vec3 rotate_towards(vec3 current, vec3 target, float max_radians, float max_length_delta);
};

constexpr vec3 operator+(vec3 a, vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
constexpr vec3 operator-(vec3 a, vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
constexpr vec3 operator-(vec3 a) { return {-a.x, -a.y, -a.z}; }
constexpr vec3 operator*(vec3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
constexpr vec3 operator*(float s, vec3 a) { return {a.x * s, a.y * s, a.z * s}; }
constexpr vec3 operator/(vec3 a, float s) { return {a.x / s, a.y / s, a.z / s}; }
constexpr bool operator==(vec3 a, vec3 b) { return (a - b).sqr_length() < vec3::equality_sqr_threshold; }
constexpr bool operator!=(vec3 a, vec3 b) { return !(a == b); }

constexpr vec3 vec3::reflect(vec3 direction, vec3 normal) { return direction - 2.0f * dot(normal, direction) * normal; }
constexpr vec3 vec3::lerp_unclamped(vec3 a, vec3 b, float t) { return a + (b - a) * t; }

constexpr float dot(vec3 a, vec3 b) { return vec3::dot(a, b); }
constexpr vec3 cross(vec3 a, vec3 b) { return vec3::cross(a, b); }
inline float distance(vec3 a, vec3 b) { return vec3::distance(a, b); }
// Every component finite: neither infinite nor NaN.
inline bool finite(vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

} // namespace engine
