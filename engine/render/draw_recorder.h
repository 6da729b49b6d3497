#pragma once
// Immediate-mode drawing, recorded: draw calls (normally made from drawing steps) are kept in call order until the
// next frame starts, when the list is cleared; calls made between two frames are dropped then too. Read the list
// after the frame that drew.
// The list belongs to the current world and goes with it.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/colour.h"
#include "engine/math/rect.h"
#include "engine/render/texture.h"

namespace engine {

struct draw_call {
    rect area;                      // screen pixels
    std::shared_ptr<texture> image; // may be empty
    colour tint;
    int depth; // lower depths are drawn over higher ones
};

class draw_recorder {
public:
    static void draw_texture(rect area, std::shared_ptr<texture> image, colour tint = colour::white(), int depth = 0);
    // The calls recorded since the current (or, between frames, the last) frame started.
    static const std::vector<draw_call>& frame_calls();
};

} // namespace engine
