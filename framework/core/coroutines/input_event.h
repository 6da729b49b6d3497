/*
 * Selects which button state the input waits test in their Update.
 */
#pragma once
#include <cstdint>

namespace TarvikFPSRuntime {

enum class InputEvent : std::int32_t { Pressed = 0, Hold = 1, Released = 2 };

} // namespace TarvikFPSRuntime
