/*
 * Keeps one drawing state per world and hands its tint, depth and matrix to draw_recorder with
 * each texture drawn. repeat_button draws through the same path and then tests the pointer against
 * the same matrix, so the state must not change between the two.
 */
#include "engine/ui/gui.h"

#include <cmath>

#include "engine/app/screen.h"
#include "engine/app/world_service.h"
#include "engine/input/input_state.h"

namespace engine {
namespace {

struct gui_state {
    colour tint = colour::white();
    int depth = 0;
    draw_matrix matrix;
    // Assigning a fresh value resets the fields together, so a field added later needs a default
    // initialiser here.
    void sample() { *this = gui_state{}; }
};

gui_state& state() { return world_service<gui_state>::get(); }

} // namespace

colour gui::color() { return state().tint; }
void gui::set_color(colour c) { state().tint = c; }
int gui::depth() { return state().depth; }
void gui::set_depth(int depth) { state().depth = depth; }
const draw_matrix& gui::matrix() { return state().matrix; }
void gui::set_matrix(const draw_matrix& m) { state().matrix = m; }

void gui::rotate_around_pivot(float degrees, vec2 pivot) {
    const float radians = degrees * 0.017453292519943295f;
    const float c = std::cos(radians), s = std::sin(radians);
    // Move the pivot to the origin, turn, move it back.
    const draw_matrix turn{c, -s, s, c, pivot.x - (c * pivot.x - s * pivot.y), pivot.y - (s * pivot.x + c * pivot.y)};
    gui_state& g = state();
    g.matrix = turn.after(g.matrix);
}

void gui::draw_texture(rect area, const std::shared_ptr<texture>& image) {
    if (image == nullptr) return;
    const gui_state& g = state();
    draw_recorder::record({area, image, g.tint, g.depth, g.matrix});
}

bool gui::repeat_button(rect area, const std::shared_ptr<texture>& image) {
    // Drawn before the button test so that it shows while nothing is held. Without an image
    // nothing is drawn, but the area still answers.
    draw_texture(area, image);
    const input_state& in = input_state::current();
    if (!in.key_held(key_code::mouse0)) return false;
    // The area is in coordinates before the matrix, so the pointer is taken back through the
    // inverse.
    return area.contains(state().matrix.inverse().apply(pointer_position()));
}

vec2 gui::pointer_position() {
    const vec2 p = input_state::current().mouse_position();
    return {p.x, static_cast<float>(screen::current().height()) - p.y};
}

} // namespace engine
