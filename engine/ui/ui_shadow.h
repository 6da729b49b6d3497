#pragma once
// A drop shadow under a graphic on the same object (record: nothing is drawn headless): its colour, its offset in
// canvas units (x right, y up) and whether the graphic's alpha scales it.
#include "engine/core/component.h"
#include "engine/math/colour.h"
#include "engine/math/vec2.h"

namespace engine {

class ui_shadow : public component_of<ui_shadow> {
public:
    colour effect_color() const { return colour_; }
    void set_effect_color(colour c) { colour_ = c; }
    vec2 effect_distance() const { return distance_; }
    void set_effect_distance(vec2 d) { distance_ = d; }
    bool use_graphic_alpha() const { return use_graphic_alpha_; }
    void set_use_graphic_alpha(bool on) { use_graphic_alpha_ = on; }

private:
    colour colour_{0, 0, 0, 0.5f};
    vec2 distance_{1, -1};
    bool use_graphic_alpha_ = true;
};

} // namespace engine
