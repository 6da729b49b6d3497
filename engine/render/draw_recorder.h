#pragma once
// Immediate-mode drawing, recorded: draw calls (normally made from drawing steps) are kept in call order until the
// next frame starts, when the list is cleared; calls made between two frames are dropped then too. Read the list
// after the frame that drew.
// The list belongs to the current world and goes with it.
// Rectangles are in drawing pixels: origin at the top left of the screen, y growing downwards.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/colour.h"
#include "engine/math/rect.h"
#include "engine/math/vec2.h"
#include "engine/render/texture.h"

namespace engine {

// The 2D transform a call is drawn with: p' = (m00 p.x + m01 p.y + tx, m10 p.x + m11 p.y + ty), in drawing
// pixels. Rotations turn clockwise on screen for positive degrees (y points down).
struct draw_matrix {
    float m00 = 1, m01 = 0, m10 = 0, m11 = 1, tx = 0, ty = 0;

    vec2 apply(vec2 p) const { return {m00 * p.x + m01 * p.y + tx, m10 * p.x + m11 * p.y + ty}; }
    // This matrix after `first`.
    draw_matrix after(const draw_matrix& first) const;
    draw_matrix inverse() const;
    float rotation_degrees() const;
    bool identity() const { return m00 == 1 && m01 == 0 && m10 == 0 && m11 == 1 && tx == 0 && ty == 0; }
};

struct draw_call {
    rect area;                      // drawing pixels, before the matrix
    std::shared_ptr<texture> image; // may be empty
    colour tint;
    int depth = 0; // lower depths are drawn over higher ones
    draw_matrix matrix;
};

class draw_recorder {
public:
    static void draw_texture(rect area, std::shared_ptr<texture> image, colour tint = colour::white(), int depth = 0);
    static void record(draw_call call);
    // The calls recorded since the current (or, between frames, the last) frame started.
    static const std::vector<draw_call>& frame_calls();
};

} // namespace engine
