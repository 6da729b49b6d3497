#pragma once
#include <cstdint>

namespace TarvikFPSRuntime {

// Input directions in which the walking player may speed up to its faster gait.
enum class AccelerationDirection : std::int32_t { Disabled = 0, Forward = 1, Side = 2, Backword = 4, All = -1 };

} // namespace TarvikFPSRuntime
