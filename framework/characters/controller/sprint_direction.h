#pragma once
#include <cstdint>

namespace TarvikFPSRuntime {

// Input directions in which the rigid-body player may sprint (flags; Free: any).
enum class SprintDirection : std::int32_t { Disabled = 0, Forward = 1, Side = 2, Backword = 4, Free = -1 };

} // namespace TarvikFPSRuntime
