#pragma once
// Base of the visible widgets (text, image, raw image): a tint colour. The component's enabled flag is whether
// it is drawn.
#include "engine/core/component.h"
#include "engine/math/colour.h"

namespace engine {

class ui_graphic : public component {
public:
    colour color() const { return colour_; }
    void set_color(colour c) { colour_ = c; }

protected:
    explicit ui_graphic(colour c = colour::white()) : colour_(c) {}
    ui_graphic(const ui_graphic&) = default;

private:
    colour colour_;
};

} // namespace engine
