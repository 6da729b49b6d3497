#pragma once
// Movement-state flags of the player's controller; several are set at once (Running with Zooming). Readers compare
// the whole value or single bits. No controller sets Climbing.
#include <cstdint>

namespace TarvikFPSRuntime {

enum class ControllerState : std::int32_t {
    None = 0,
    Idle = 1,
    Walking = 2,
    Running = 4,
    Sprinting = 8,
    Jumped = 16,
    InAir = 32,
    Crouched = 64,
    Climbing = 128,
    Zooming = 256,
    All = -1,
};

constexpr ControllerState operator|(ControllerState a, ControllerState b) {
    return static_cast<ControllerState>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}
constexpr ControllerState operator&(ControllerState a, ControllerState b) {
    return static_cast<ControllerState>(static_cast<std::int32_t>(a) & static_cast<std::int32_t>(b));
}
constexpr ControllerState operator~(ControllerState a) {
    return static_cast<ControllerState>(~static_cast<std::int32_t>(a));
}
constexpr ControllerState& operator|=(ControllerState& a, ControllerState b) { return a = a | b; }
constexpr ControllerState& operator&=(ControllerState& a, ControllerState b) { return a = a & b; }
// Every bit of `bits` set in `state`.
constexpr bool HasAll(ControllerState state, ControllerState bits) { return (state & bits) == bits; }
// `bit` set or cleared in `state`.
constexpr ControllerState WithFlag(ControllerState state, ControllerState bit, bool on) {
    return on ? state | bit : state & ~bit;
}

} // namespace TarvikFPSRuntime
