#pragma once
#include <cstdint>

namespace TarvikFPSRuntime {

// How a footstep clip is chosen among a surface's step clips.
enum class PlaySoundType : std::int32_t { Sequential = 0, Random = 1 };

} // namespace TarvikFPSRuntime
