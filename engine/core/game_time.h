#pragma once
// The clocks of one world. Scaled values follow the time scale; unscaled ("real") values are the runner's own
// clock, advanced by the frame delta it hands in: nothing in the engine reads the wall clock.
#include <cstdint>

namespace engine {

struct game_time {
    double time = 0;          // scaled seconds since the world started
    double unscaled_time = 0; // real seconds since the world started
    float delta = 0;          // scaled seconds of this frame (the fixed step inside physics steps)
    float unscaled_delta = 0;
    float time_scale = 1; // 0 holds game time; 1e-27 nearly does
    float fixed_delta = 0.02f;
    float maximum_delta = 1.0f / 3.0f; // one frame never advances physics by more than this
    std::uint64_t frame = 0;           // frames completed
    bool in_physics_step = false;
};

} // namespace engine
