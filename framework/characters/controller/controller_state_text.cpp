/*
 * Turns a flag value into text by testing it against a fixed table of names.
 */
#include "framework/characters/controller/controller_state_text.h"

#include <array>
#include <utility>

namespace TarvikFPSRuntime {

namespace {
// Table order is output order; None has no row because a zero flag would pass HasAll for every
// state.
constexpr std::array<std::pair<ControllerState, const char*>, 9> flag_names{{
    {ControllerState::Idle, "Idle"},
    {ControllerState::Walking, "Walking"},
    {ControllerState::Running, "Running"},
    {ControllerState::Sprinting, "Sprinting"},
    {ControllerState::Jumped, "Jumped"},
    {ControllerState::InAir, "InAir"},
    {ControllerState::Crouched, "Crouched"},
    {ControllerState::Climbing, "Climbing"},
    {ControllerState::Zooming, "Zooming"},
}};
} // namespace

std::string ControllerStateText(ControllerState state) {
    std::string out;
    // A value of 65 holds bits 1 and 64 and gives "Idle+Crouched".
    for (const auto& [flag, name] : flag_names)
        if (HasAll(state, flag)) {
            if (!out.empty()) out += "+";
            out += name;
        }
    return out.empty() ? "None" : out;
}

} // namespace TarvikFPSRuntime
