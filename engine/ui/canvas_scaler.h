#pragma once
// How a canvas scales with the screen: recorded for the game to read and write (no layout pass headless).
// match: 0 matches the reference width, 1 the height, clamped on set.
#include <cmath>
#include <cstdint>

#include "engine/core/component.h"
#include "engine/math/vec2.h"

namespace engine {

enum class scale_mode : std::uint8_t { fixed_pixels, with_screen_size, physical_size };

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
    float scale_factor() const { return scale_factor_; }
    void set_scale_factor(float f) { scale_factor_ = f > 0.0f ? f : scale_factor_; }

private:
    engine::scale_mode scale_mode_ = engine::scale_mode::fixed_pixels;
    vec2 reference_resolution_{800, 600};
    float match_ = 0;
    float scale_factor_ = 1;
};

} // namespace engine
