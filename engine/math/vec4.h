/*
 * Plain component-wise arithmetic on four floats, all inline. The w component gets no special
 * treatment: length, dot, interpolation and equality weigh it like the other three.
 */
#pragma once
// Four-component float vector; same equality and lerp rules as vec3.
#include <cmath>

namespace engine {

struct vec4 {
    float x = 0, y = 0, z = 0, w = 0;

    // Compared with a squared length, so vectors less than about 1e-5 apart count as equal.
    static constexpr float equality_sqr_threshold = 1e-10f;

    static constexpr vec4 zero() { return {0, 0, 0, 0}; }
    static constexpr vec4 one() { return {1, 1, 1, 1}; }

    constexpr float sqr_length() const { return x * x + y * y + z * z + w * w; }
    float length() const { return std::sqrt(sqr_length()); }

    static constexpr float dot(vec4 a, vec4 b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    static constexpr vec4 lerp_unclamped(vec4 a, vec4 b, float t) {
        // A factor outside 0..1 extrapolates: from 0 to 10 with t = 1.5 gives 15.
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
    }
    static constexpr vec4 lerp(vec4 a, vec4 b, float t) {
        // Clamps the factor first; a NaN factor fails both tests and passes through.
        return lerp_unclamped(a, b, t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t));
    }
};

constexpr vec4 operator+(vec4 a, vec4 b) { return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w}; }
constexpr vec4 operator-(vec4 a, vec4 b) { return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w}; }
constexpr vec4 operator-(vec4 a) { return {-a.x, -a.y, -a.z, -a.w}; }
constexpr vec4 operator*(vec4 a, float s) { return {a.x * s, a.y * s, a.z * s, a.w * s}; }
constexpr vec4 operator*(float s, vec4 a) { return a * s; }
constexpr vec4 operator/(vec4 a, float s) { return {a.x / s, a.y / s, a.z / s, a.w / s}; }
// Any NaN component makes the comparison false, so such a vector is unequal even to itself.
constexpr bool operator==(vec4 a, vec4 b) { return (a - b).sqr_length() < vec4::equality_sqr_threshold; }
constexpr bool operator!=(vec4 a, vec4 b) { return !(a == b); }

constexpr float dot(vec4 a, vec4 b) { return vec4::dot(a, b); }

} // namespace engine
