#pragma once
// What the animator records: parameter writes and the state changes asked of it (plays and cross-fades).
#include <cstdint>

namespace engine {

enum class parameter_kind : std::uint8_t { boolean, integer, number, trigger };

struct parameter_write {
    parameter_kind kind;
    std::int32_t hash;
    float number; // number and integer writes (integers converted)
    bool flag;    // boolean writes; trigger: true for set, false for reset
};

enum class state_call_kind : std::uint8_t {
    play,            // time: normalised start time
    play_fixed,      // time: start offset in seconds
    cross_fade,      // duration: normalised; time: normalised start time
    cross_fade_fixed // duration: seconds; time: start offset in seconds
};

struct state_call {
    state_call_kind kind;
    std::int32_t state; // name hash
    int layer;          // as asked; -1 is the default layer (layer 0)
    float time;
    float duration;
};

} // namespace engine
