#pragma once
// RGBA colour, float channels nominally 0..1 (not clamped; values outside survive arithmetic).
// A colour given three channels is opaque (a defaults to 1). Two colours are equal when the squared length of
// their channel difference is below 1e-10, as for vectors.
#include <cstdint>

#include "engine/math/vec4.h"

namespace engine {

struct colour {
    float r = 0, g = 0, b = 0, a = 1;

    static constexpr colour white() { return {1, 1, 1, 1}; }
    static constexpr colour black() { return {0, 0, 0, 1}; }
    static constexpr colour clear() { return {0, 0, 0, 0}; }
    static constexpr colour red() { return {1, 0, 0, 1}; }
    static constexpr colour green() { return {0, 1, 0, 1}; }
    static constexpr colour blue() { return {0, 0, 1, 1}; }
    static constexpr colour yellow() { return {1, 1, 0, 1}; }
    static constexpr colour cyan() { return {0, 1, 1, 1}; }
    static constexpr colour magenta() { return {1, 0, 1, 1}; }
    static constexpr colour grey() { return {0.5f, 0.5f, 0.5f, 1}; }

    // Channels given as bytes 0..255.
    static constexpr colour from_bytes(std::uint8_t r8, std::uint8_t g8, std::uint8_t b8, std::uint8_t a8 = 255) {
        return {r8 / 255.0f, g8 / 255.0f, b8 / 255.0f, a8 / 255.0f};
    }
    constexpr colour with_alpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr vec4 to_vec4() const { return {r, g, b, a}; }

    static constexpr colour lerp_unclamped(colour x, colour y, float t) {
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
    }
    static constexpr colour lerp(colour x, colour y, float t) {
        return lerp_unclamped(x, y, t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t));
    }
};

constexpr colour operator+(colour x, colour y) { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a}; }
constexpr colour operator-(colour x, colour y) { return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a}; }
constexpr colour operator*(colour x, colour y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
constexpr colour operator*(colour x, float s) { return {x.r * s, x.g * s, x.b * s, x.a * s}; }
constexpr colour operator*(float s, colour x) { return x * s; }
constexpr colour operator/(colour x, float s) { return {x.r / s, x.g / s, x.b / s, x.a / s}; }
constexpr bool operator==(colour x, colour y) { return x.to_vec4() == y.to_vec4(); }
constexpr bool operator!=(colour x, colour y) { return !(x == y); }

} // namespace engine
