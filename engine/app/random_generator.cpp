/*
 * Derives floats, integers, points and identifiers from one xoshiro256** bit stream. set_seed()
 * fills the state through splitmix(), and every result then draws on next_bits(), so results
 * depend on the seed and on the order of calls. Methods that reject samples use a varying number
 * of draws.
 */
#include "engine/app/random_generator.h"

#include <cmath>

namespace engine {

namespace {
// Advances x, so successive calls differ. The mixing is one-to-one, so the four state words cannot
// all be zero, a state next_bits() would never leave.
std::uint64_t splitmix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}
// k must be 1 to 63, as a shift by 64 is undefined.
std::uint64_t rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
} // namespace

void random_generator::set_seed(std::uint64_t seed) {
    seed_ = seed;
    std::uint64_t x = seed;
    for (auto& s : state_) s = splitmix(x);
}

std::uint64_t random_generator::next_bits() {
    const std::uint64_t result = rotl(state_[1] * 5, 7) * 9;
    // Taken before state_[1] changes. The order of the steps below matters, since later ones read
    // words already updated.
    const std::uint64_t t = state_[1] << 17;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = rotl(state_[3], 45);
    return result;
}

float random_generator::value() {
    // A float holds 24-bit integers exactly, and dividing by the largest makes 1.0 reachable.
    constexpr std::uint64_t top = (1ULL << 24) - 1;
    return static_cast<float>(next_bits() >> 40) / static_cast<float>(top);
}

float random_generator::range(float a, float b) {
    const float t = value();
    // Exact ends: a + (b - a) * 1 can round off b.
    if (t >= 1.0f) return b;
    return a + (b - a) * t;
}

// bound must not be 0. For 10, UINT64_MAX % 10 is 5, so the six highest values are drawn again.
std::uint64_t random_generator::below(std::uint64_t bound) {
    // Rejects the top partial block so every result is equally likely.
    const std::uint64_t limit = UINT64_MAX - UINT64_MAX % bound;
    std::uint64_t r = next_bits();
    while (r >= limit) r = next_bits();
    return r % bound;
}

int random_generator::range(int a, int b) {
    if (a == b) return a;
    // Widened to 64 bits because the distance between two ints can overflow an int. With a > b the
    // range runs downwards, still without b: range(5, 2) gives 5, 4 or 3.
    const std::int64_t lo = a, hi = b;
    if (a < b) return static_cast<int>(lo + static_cast<std::int64_t>(below(static_cast<std::uint64_t>(hi - lo))));
    return static_cast<int>(lo - static_cast<std::int64_t>(below(static_cast<std::uint64_t>(lo - hi))));
}

// Draws from the enclosing square until a point falls inside, which keeps the spread even; about
// 79% of tries succeed. Braces evaluate left to right, so x always takes the first draw.
vec2 random_generator::inside_unit_circle() {
    while (true) {
        const vec2 p{range(-1.0f, 1.0f), range(-1.0f, 1.0f)};
        if (p.sqr_length() <= 1.0f) return p;
    }
}

vec3 random_generator::inside_unit_sphere() {
    while (true) {
        const vec3 p{range(-1.0f, 1.0f), range(-1.0f, 1.0f), range(-1.0f, 1.0f)};
        if (p.sqr_length() <= 1.0f) return p;
    }
}

vec3 random_generator::on_unit_sphere() {
    while (true) {
        const vec3 p = inside_unit_sphere();
        const float sq = p.sqr_length();
        // Points near the centre would give a poorly defined direction.
        if (sq > 1e-4f) {
            const float len = std::sqrt(sq);
            return {p.x / len, p.y / len, p.z / len};
        }
    }
}

std::string random_generator::identifier() {
    std::uint8_t bytes[16];
    for (int i = 0; i < 16; i += 8) {
        const std::uint64_t r = next_bits();
        // Shifting takes the low byte first on any machine, so a seed gives the same text
        // everywhere.
        for (int j = 0; j < 8; ++j) bytes[i + j] = static_cast<std::uint8_t>(r >> (8 * j));
    }
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0f) | 0x40); // version 4: random
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3f) | 0x80); // variant 1
    static constexpr char digits[] = "0123456789abcdef";
    std::string out;
    out.reserve(36);
    for (int i = 0; i < 16; ++i) {
        // Dashes before these bytes give groups of 8-4-4-4-12 digits, 36 characters in all.
        if (i == 4 || i == 6 || i == 8 || i == 10) out.push_back('-');
        out.push_back(digits[bytes[i] >> 4]);
        out.push_back(digits[bytes[i] & 0x0f]);
    }
    return out;
}

} // namespace engine
