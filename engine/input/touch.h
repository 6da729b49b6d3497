#pragma once
#include <cstdint>

#include "engine/math/vec2.h"

namespace engine {

// began: first frame of a finger; moved / still while it stays; ended / cancelled: its last frame.
enum class touch_phase : std::uint8_t { began, moved, still, ended, cancelled };

struct touch {
    int finger = 0;
    vec2 position; // screen pixels, origin bottom left
    vec2 moved_by; // pixels moved since the last frame
    touch_phase phase = touch_phase::began;
};

} // namespace engine
