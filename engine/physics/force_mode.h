#pragma once
#include <cstdint>

namespace engine {

// How add_force and friends read their vector:
//   force            N, applied over the next physics step (uses the mass)
//   acceleration     m/s^2, over the next step (ignores the mass)
//   impulse          N s, at once (uses the mass)
//   velocity_change  m/s, at once (ignores the mass)
// Torques read the same way with N m, rad/s^2, N m s and rad/s. Everything added is applied at the next physics
// step: velocity() reads the change only after it.
enum class force_mode : std::uint8_t { force, acceleration, impulse, velocity_change };

} // namespace engine
