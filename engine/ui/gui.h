#pragma once
// Immediate-mode drawing for drawing steps (on_draw): a drawing state (colour, depth, matrix) and calls that
// draw with it, recorded through draw_recorder. Coordinates are drawing pixels: origin at the top left of the
// screen, y growing downwards (the pointer, which the input reports from the bottom left, is turned to match).
// The state lasts until changed, and goes back to white, depth 0 and no rotation when the next frame starts.
#include <memory>

#include "engine/math/colour.h"
#include "engine/math/rect.h"
#include "engine/math/vec2.h"
#include "engine/render/draw_recorder.h"
#include "engine/render/texture.h"

namespace engine {

class gui {
public:
    static colour color();
    // The tint of the calls that follow.
    static void set_color(colour c);
    static int depth();
    // Lower depths draw over higher ones.
    static void set_depth(int depth);
    static const draw_matrix& matrix();
    static void set_matrix(const draw_matrix& m);
    // Turns what follows by degrees (clockwise on screen) about a pivot in drawing pixels, after the current
    // matrix's own turn.
    static void rotate_around_pivot(float degrees, vec2 pivot);

    // The texture stretched over the rectangle, tinted by the colour; an empty texture draws nothing.
    static void draw_texture(rect area, const std::shared_ptr<texture>& image);
    // A button drawn with the texture that answers true in every frame in which the pointer is held over it
    // (the rectangle as drawn, through the matrix).
    static bool repeat_button(rect area, const std::shared_ptr<texture>& image);

    // The pointer (mouse or first finger) in drawing pixels.
    static vec2 pointer_position();
};

} // namespace engine
