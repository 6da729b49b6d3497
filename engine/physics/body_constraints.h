/*
 * Packs six axis locks into one byte, positions in bits 0 to 2 and rotations in bits 3 to 5, with
 * operators that keep the enum type.
 */
#pragma once
// Axes a rigid body may not move along or turn about, in world axes.
#include <cstdint>

namespace engine {

enum class body_constraints : std::uint8_t {
    none = 0,
    freeze_position_x = 1 << 0,
    freeze_position_y = 1 << 1,
    freeze_position_z = 1 << 2,
    freeze_rotation_x = 1 << 3,
    freeze_rotation_y = 1 << 4,
    freeze_rotation_z = 1 << 5,
    freeze_position = 0x07,
    freeze_rotation = 0x38,
    freeze_all = 0x3f,
};

constexpr body_constraints operator|(body_constraints a, body_constraints b) {
    return static_cast<body_constraints>(static_cast<std::uint8_t>(a) | static_cast<std::uint8_t>(b));
}
constexpr body_constraints operator&(body_constraints a, body_constraints b) {
    return static_cast<body_constraints>(static_cast<std::uint8_t>(a) & static_cast<std::uint8_t>(b));
}
// The mask drops the two unused bits: ~freeze_position gives 0x38, which is freeze_rotation, not
// 0xf8.
constexpr body_constraints operator~(body_constraints a) {
    return static_cast<body_constraints>(~static_cast<std::uint8_t>(a) & 0x3f);
}
// One shared bit is enough; flags of none give false.
constexpr bool has_any(body_constraints set, body_constraints flags) {
    return (static_cast<std::uint8_t>(set) & static_cast<std::uint8_t>(flags)) != 0;
}

} // namespace engine
