/*
 * Computes repeatable 2D gradient noise in 0..1. The shuffled table, built at compile time, picks
 * a gradient for each corner of the unit cell around the point, and the four corner contributions
 * are blended with smoothed weights. The pattern repeats every 256 units on each axis.
 */
#include "engine/math/noise.h"

#include <array>
#include <cmath>
#include <cstdint>

namespace engine {

namespace {

// 0..255 shuffled once with a fixed seed, repeated so that p[i + 1] never needs a wrap.
constexpr std::array<std::uint8_t, 512> make_permutation() {
    std::array<std::uint8_t, 256> p{};
    for (int i = 0; i < 256; ++i) p[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i);
    // The seed must not be 0, because xorshift would then stay at 0. Changing it or the shuffle
    // changes every noise pattern.
    std::uint32_t state = 0x9E3779B9u;
    for (int i = 255; i > 0; --i) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        const auto j = static_cast<std::size_t>(state % static_cast<std::uint32_t>(i + 1));
        const std::uint8_t t = p[static_cast<std::size_t>(i)];
        p[static_cast<std::size_t>(i)] = p[j];
        p[j] = t;
    }
    std::array<std::uint8_t, 512> out{};
    for (std::size_t i = 0; i < 512; ++i) out[i] = p[i & 255];
    return out;
}

constexpr std::array<std::uint8_t, 512> perm = make_permutation();

// Maps 0 to 0 and 1 to 1 with zero slope at both, so neighbouring cells join without creases.
float fade(float t) { return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f); }

float grad(std::uint8_t hash, float x, float y) {
    switch (hash & 7) {
    case 0:
        return x + y;
    case 1:
        return -x + y;
    case 2:
        return x - y;
    case 3:
        return -x - y;
    case 4:
        return x;
    case 5:
        return -x;
    case 6:
        return y;
    default:
        return -y;
    }
}

// Lattice cell index 0..255 of a floored coordinate, without converting a huge float to int.
std::size_t cell(float floored) {
    // fmod keeps the sign, so -3 stays -3 and is lifted to 253 below.
    float m = std::fmod(floored, 256.0f);
    if (m < 0.0f) m += 256.0f;
    return static_cast<std::size_t>(m) & 255;
}

float lerp(float a, float b, float t) { return a + (b - a) * t; }

} // namespace

float perlin_noise(float x, float y) {
    // Infinity and NaN have no cell, so they get the midpoint.
    if (!std::isfinite(x) || !std::isfinite(y)) return 0.5f;
    const float fx = std::floor(x);
    const float fy = std::floor(y);
    const std::size_t xi = cell(fx);
    const std::size_t yi = cell(fy);
    const float dx = x - fx;
    const float dy = y - fy;
    const float u = fade(dx);
    const float v = fade(dy);
    // Both sums are at most 510, so even the + 1 lookups below stay within the 512 entries.
    const std::size_t a = perm[xi] + yi;
    const std::size_t b = perm[xi + 1] + yi;
    const float n = lerp(lerp(grad(perm[a], dx, dy), grad(perm[b], dx - 1, dy), u),
                         lerp(grad(perm[a + 1], dx, dy - 1), grad(perm[b + 1], dx - 1, dy - 1), u), v);
    // n lies in about -1..1.
    const float out = 0.5f * (n + 1.0f);
    return out < 0.0f ? 0.0f : (out > 1.0f ? 1.0f : out);
}

} // namespace engine
