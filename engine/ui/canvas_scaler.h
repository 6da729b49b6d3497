#pragma once
// How a canvas scales with the screen: recorded for the game to read and write (no layout pass headless).
// match: 0 matches the reference width, 1 the height, clamped on set.
#include <cmath>
#include <cstdint>

#include "engine/core/component.h"
#include "engine/math/vec2.h"

namespace engine {

enum class scale_mode : std::uint8_t { fixed_pixels, with_screen_size, physical_size };
enum class screen_match_mode : std::uint8_t { match_width_or_height, expand, shrink };

class canvas_scaler : public component_of<canvas_scaler> {
public:
    engine::scale_mode scale_mode() const { return scale_mode_; }
    void set_scale_mode(engine::scale_mode m) { scale_mode_ = m; }
    vec2 reference_resolution() const { return reference_resolution_; }
    void set_reference_resolution(vec2 r) { reference_resolution_ = r; }
    float match() const { return match_; }
    void set_match(float m) {
        if (!std::isnan(m)) match_ = m < 0.0f ? 0.0f : (m > 1.0f ? 1.0f : m);
    }
    engine::screen_match_mode screen_match_mode() const { return match_mode_; }
    void set_screen_match_mode(engine::screen_match_mode m) { match_mode_ = m; }
    // Sprite pixels per world unit at the reference resolution; above 0.
    float reference_pixels_per_unit() const { return pixels_per_unit_; }
    void set_reference_pixels_per_unit(float p) { pixels_per_unit_ = p > 0.0f ? p : pixels_per_unit_; }
    float scale_factor() const { return scale_factor_; }
    void set_scale_factor(float f) { scale_factor_ = f > 0.0f ? f : scale_factor_; }

private:
    engine::scale_mode scale_mode_ = engine::scale_mode::fixed_pixels;
    vec2 reference_resolution_{800, 600};
    float match_ = 0;
    engine::screen_match_mode match_mode_ = engine::screen_match_mode::match_width_or_height;
    float pixels_per_unit_ = 100;
    float scale_factor_ = 1;
};

} // namespace engine
