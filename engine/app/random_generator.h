#pragma once
// A seedable pseudo-random source (xoshiro256**, seeded through splitmix64). The same seed gives the same
// sequence on every platform and build: nothing here uses the standard library's distributions, whose results
// differ between implementations.
#include <array>
#include <cstdint>
#include <string>

#include "engine/math/vec2.h"
#include "engine/math/vec3.h"

namespace engine {

class random_generator {
public:
    explicit random_generator(std::uint64_t seed = 0) { set_seed(seed); }

    void set_seed(std::uint64_t seed);
    std::uint64_t seed() const { return seed_; }

    std::uint64_t next_bits();
    // 0..1, both ends included (2^24 even steps).
    float value();
    // a..b, both ends included; a > b is allowed and mirrors the range.
    float range(float a, float b);
    // a..b with b excluded; a == b gives a; a > b gives a value in (b, a].
    int range(int a, int b);
    vec2 inside_unit_circle();
    vec3 inside_unit_sphere();
    vec3 on_unit_sphere();
    // A fresh random 128-bit identifier as text: 8-4-4-4-12 lower-case hex digits (version 4 layout).
    std::string identifier();

private:
    // Uniform in 0..bound-1 without modulo bias; bound > 0.
    std::uint64_t below(std::uint64_t bound);
    std::uint64_t seed_ = 0;
    std::array<std::uint64_t, 4> state_{};
};

} // namespace engine
