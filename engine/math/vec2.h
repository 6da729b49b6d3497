/*
 * Value-type 2D vector arithmetic, defined wholly in the header with only <cmath> behind it.
 * Functions return new vectors, apart from the compound assignments, which change their left
 * operand. Lengths are compared squared where possible to spare a root, and the tolerance-based
 * operators build on that.
 */
#pragma once
// Two-component float vector (x right, y up). Same rules as vec3: shorter than 1e-5 normalises to zero,
// equal when the squared length of the difference is below 1e-10, lerp clamps its factor to 0..1.
#include <cmath>

namespace engine {

struct vec2 {
    float x = 0, y = 0;

    static constexpr float normalize_threshold = 1e-5f;
    // The square of 1e-5, because it is compared with a squared length.
    static constexpr float equality_sqr_threshold = 1e-10f;

    static constexpr vec2 zero() { return {0, 0}; }
    static constexpr vec2 one() { return {1, 1}; }
    static constexpr vec2 up() { return {0, 1}; }
    static constexpr vec2 down() { return {0, -1}; }
    static constexpr vec2 right() { return {1, 0}; }
    static constexpr vec2 left() { return {-1, 0}; }

    constexpr float sqr_length() const { return x * x + y * y; }
    float length() const { return std::sqrt(sqr_length()); }
    vec2 normalized() const {
        const float len = length();
        // The threshold also keeps a zero vector from being divided by zero.
        return len < normalize_threshold ? zero() : vec2{x / len, y / len};
    }

    // The comma expression updates both components and then yields *this, so calls can be chained.
    constexpr vec2& operator+=(vec2 o) { return x += o.x, y += o.y, *this; }
    constexpr vec2& operator-=(vec2 o) { return x -= o.x, y -= o.y, *this; }
    constexpr vec2& operator*=(float s) { return x *= s, y *= s, *this; }
    constexpr vec2& operator/=(float s) { return x /= s, y /= s, *this; }

    static constexpr float dot(vec2 a, vec2 b) { return a.x * b.x + a.y * b.y; }
    static float distance(vec2 a, vec2 b) { return vec2{a.x - b.x, a.y - b.y}.length(); }
    static constexpr vec2 scale(vec2 a, vec2 b) { return {a.x * b.x, a.y * b.y}; }
    static constexpr vec2 lerp_unclamped(vec2 a, vec2 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
    static constexpr vec2 lerp(vec2 a, vec2 b, float t) {
        // The factor is clamped by hand, as scalar.h is not included here.
        return lerp_unclamped(a, b, t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t));
    }
    static vec2 move_towards(vec2 current, vec2 target, float max_delta) {
        const vec2 diff{target.x - current.x, target.y - current.y};
        const float d = diff.length();
        // The d == 0 test matters for a negative max_delta, where the first test fails and the
        // division below would be 0 / 0.
        if (d <= max_delta || d == 0.0f) return target;
        // diff / d is the unit direction: from (0, 0) to (3, 4) with a step of 1 gives (0.6, 0.8).
        return {current.x + diff.x / d * max_delta, current.y + diff.y / d * max_delta};
    }
    // Unsigned angle in degrees between the directions, 0..180; 0 when either is (nearly) zero.
    static float angle(vec2 from, vec2 to) {
        // One root of the product replaces two separate lengths.
        const float denom = std::sqrt(from.sqr_length() * to.sqr_length());
        if (denom < 1e-15f) return 0.0f;
        float c = dot(from, to) / denom;
        // Rounding can put the cosine of parallel vectors just past 1, where acos returns NaN.
        c = c < -1.0f ? -1.0f : (c > 1.0f ? 1.0f : c);
        return std::acos(c) * (180.0f / 3.14159265358979323846f);
    }
};

constexpr vec2 operator+(vec2 a, vec2 b) { return {a.x + b.x, a.y + b.y}; }
constexpr vec2 operator-(vec2 a, vec2 b) { return {a.x - b.x, a.y - b.y}; }
constexpr vec2 operator-(vec2 a) { return {-a.x, -a.y}; }
constexpr vec2 operator*(vec2 a, float s) { return {a.x * s, a.y * s}; }
constexpr vec2 operator*(float s, vec2 a) { return {a.x * s, a.y * s}; }
constexpr vec2 operator/(vec2 a, float s) { return {a.x / s, a.y / s}; }
// Tolerant equality is not transitive: a may equal b and b equal c while a differs from c, so it
// does not suit keys or hashing.
constexpr bool operator==(vec2 a, vec2 b) { return (a - b).sqr_length() < vec2::equality_sqr_threshold; }
constexpr bool operator!=(vec2 a, vec2 b) { return !(a == b); }

constexpr float dot(vec2 a, vec2 b) { return vec2::dot(a, b); }
inline float distance(vec2 a, vec2 b) { return vec2::distance(a, b); }

} // namespace engine
