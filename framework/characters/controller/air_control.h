#pragma once
#include <cstdint>

namespace TarvikFPSRuntime {

// What the rigid-body player may do in the air (flags): Input moves and steers it, Camera turns its velocity with
// the view; Both is every bit.
enum class AirControl : std::int32_t { Disabled = 0, Input = 1, Camera = 2, Both = -1 };

} // namespace TarvikFPSRuntime
