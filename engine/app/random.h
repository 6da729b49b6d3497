#pragma once
// The game's one random generator. Each world starts it from default_seed, so runs and tests are
// deterministic; the runner seeds it from its setting with set_seed. Ranges as in random_generator.h:
// value and float ranges include both ends, int ranges exclude the upper bound.
#include <cstdint>
#include <string>

#include "engine/app/random_generator.h"

namespace engine {

class random {
public:
    static constexpr std::uint64_t default_seed = 20240601;

    static random_generator& generator();
    static void set_seed(std::uint64_t seed) { generator().set_seed(seed); }
    static std::uint64_t seed() { return generator().seed(); }

    static float value() { return generator().value(); }
    static float range(float a, float b) { return generator().range(a, b); }
    static int range(int a, int b) { return generator().range(a, b); }
    static vec2 inside_unit_circle() { return generator().inside_unit_circle(); }
    static vec3 inside_unit_sphere() { return generator().inside_unit_sphere(); }
    static vec3 on_unit_sphere() { return generator().on_unit_sphere(); }
    static std::string identifier() { return generator().identifier(); }
};

} // namespace engine
