#pragma once
// Every movement state the walking hunter's controller reports: one motion (standing; moving at a pace none of its
// speeds names, as crouched or aiming; walking; running; sprinting; in the air), alone or with any set of the flags
// (crouched, zooming, jumped). Its speeds (walking 5.5, running 7.5, sprinting 8.5 m/s, each also backwards and
// sideways) name no pace twice, so no two motions come together, and no controller sets Climbing (the walking
// controller also clears Jumped before it takes its state; the flag sets cover it all the same). What is tuned
// per movement state (the guns' recoil, the crosshairs' spread) keeps a row for each: a table of motions in this
// order, and one of flags.
#include <array>
#include <cstddef>

#include "framework/characters/controller/controller_state.h"

namespace content {

using movement = TarvikFPSRuntime::ControllerState;

inline constexpr std::array<movement, 6> walking_motions{movement::Idle,    movement::None,      movement::Walking,
                                                         movement::Running, movement::Sprinting, movement::InAir};
inline constexpr std::array<movement, 3> walking_flags{movement::Crouched, movement::Zooming, movement::Jumped};

inline constexpr std::size_t walking_state_count = walking_motions.size() << walking_flags.size();

// The state of a motion with the flags whose bits are set in `flag_set` (bit f: walking_flags[f]).
constexpr movement walking_state(movement motion, unsigned flag_set) {
    movement state = motion;
    for (std::size_t f = 0; f < walking_flags.size(); ++f)
        if ((flag_set & (1u << f)) != 0) state |= walking_flags[f];
    return state;
}

// Every state, motion by motion, each with its flag sets in rising order.
constexpr std::array<movement, walking_state_count> walking_states() {
    std::array<movement, walking_state_count> out{};
    std::size_t n = 0;
    for (movement m : walking_motions)
        for (unsigned set = 0; set < (1u << walking_flags.size()); ++set) out[n++] = walking_state(m, set);
    return out;
}

// Whether a tuning table of motions and one of flags follow walking_motions and walking_flags row by row (`motion`
// and `flag` name the rows' state fields), so that the tables cover every state.
template <class Motion, std::size_t M, class Flag, std::size_t F>
constexpr bool follows_the_walking_states(const std::array<Motion, M>& motions, movement Motion::*motion,
                                          const std::array<Flag, F>& flags, movement Flag::*flag) {
    if (M != walking_motions.size() || F != walking_flags.size()) return false;
    for (std::size_t i = 0; i < M; ++i)
        if (motions[i].*motion != walking_motions[i]) return false;
    for (std::size_t i = 0; i < F; ++i)
        if (flags[i].*flag != walking_flags[i]) return false;
    return true;
}

} // namespace content
