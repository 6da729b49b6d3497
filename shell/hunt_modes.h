#pragma once
// The first-person modes as "PP_CurrentMode" holds them: the beast hunt in its forest, desert and snow 0, 1 and 2,
// the jungle hunt in its forest, desert and snow 3, 4 and 5. Any other number is no hunt: the jeep's (the number the
// first-person menu's picker of vehicle modes gives it) or a foreign one. The rules written for "mode 0" and
// "mode 1" (the "Beast_Lvl_" and "Jungle_Lvl_" level events) read the mode's hunt.
#include <string_view>

namespace hunt_modes {

enum class hunt : unsigned char { none, beast, jungle };

inline constexpr int environments = 3; // forest, desert, snow
inline constexpr int first_beast = 0;
inline constexpr int first_jungle = first_beast + environments;

constexpr hunt hunt_of(int mode) {
    if (mode >= first_beast && mode < first_beast + environments) return hunt::beast;
    if (mode >= first_jungle && mode < first_jungle + environments) return hunt::jungle;
    return hunt::none;
}

} // namespace hunt_modes
