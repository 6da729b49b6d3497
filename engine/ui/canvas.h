#pragma once
// The root of a UI tree: how it is drawn (recorded only), its order among canvases, and its size in canvas
// units. A canvas follows the screen (its size is the screen's in pixels) until scene data gives it a size.
// Its enabled flag is whether its tree is drawn.
#include <cstdint>

#include "engine/core/component.h"
#include "engine/math/vec2.h"

namespace engine {

enum class render_mode : std::uint8_t { screen_overlay, camera_plane, in_world };

class canvas : public component_of<canvas> {
public:
    engine::render_mode render_mode() const { return render_mode_; }
    void set_render_mode(engine::render_mode m) { render_mode_ = m; }
    int sort_order() const { return sort_order_; }
    void set_sort_order(int order) { sort_order_ = order; }
    // Records headless.
    bool pixel_perfect() const { return pixel_perfect_; }
    void set_pixel_perfect(bool on) { pixel_perfect_ = on; }
    int target_display() const { return target_display_; }
    void set_target_display(int display) { target_display_ = display < 0 ? 0 : display; }
    // Extra vertex channels the canvas's shaders get, as bits; 0 for none.
    int additional_shader_channels() const { return shader_channels_; }
    void set_additional_shader_channels(int bits) { shader_channels_ = bits; }

    vec2 size() const;
    // A size with a side below 0 is refused with a log line; (0, 0) follows the screen again.
    void set_size(vec2 s);

private:
    engine::render_mode render_mode_ = engine::render_mode::screen_overlay;
    int sort_order_ = 0;
    bool pixel_perfect_ = false;
    int target_display_ = 0;
    int shader_channels_ = 0;
    vec2 size_; // (0, 0): the screen's
};

} // namespace engine
