#pragma once
#include <cstdint>

namespace TarvikFPSRuntime {

// How a crouch or zoom control acts: a press toggles, or active while held.
enum class InputHandleType : std::int32_t { Trigger = 0, Hold = 1 };

} // namespace TarvikFPSRuntime
