#pragma once
// What a character controller's move touched, by where the surface faces: below (ground it can stand on: facing up
// within the slope limit), above (facing down: a ceiling), sides (everything else, steep slopes included).
#include <cstdint>

namespace engine {

enum class collision_flags : std::uint8_t { none = 0, sides = 1, above = 2, below = 4 };

constexpr collision_flags operator|(collision_flags a, collision_flags b) {
    return static_cast<collision_flags>(static_cast<std::uint8_t>(a) | static_cast<std::uint8_t>(b));
}
constexpr collision_flags operator&(collision_flags a, collision_flags b) {
    return static_cast<collision_flags>(static_cast<std::uint8_t>(a) & static_cast<std::uint8_t>(b));
}
constexpr collision_flags& operator|=(collision_flags& a, collision_flags b) { return a = a | b; }
constexpr bool has_any(collision_flags set, collision_flags flags) {
    return (static_cast<std::uint8_t>(set) & static_cast<std::uint8_t>(flags)) != 0;
}

} // namespace engine
