#pragma once
// Base of the visible widgets (text, image, raw image): a tint colour and whether pointer presses may land on it
// (the raycast target; a record headless). The component's enabled flag is whether it is drawn.
#include "engine/core/component.h"
#include "engine/math/colour.h"

namespace engine {

class ui_graphic : public component {
public:
    colour color() const { return colour_; }
    void set_color(colour c) { colour_ = c; }
    bool raycast_target() const { return raycast_target_; }
    void set_raycast_target(bool on) { raycast_target_ = on; }

protected:
    explicit ui_graphic(colour c = colour::white()) : colour_(c) {}
    ui_graphic(const ui_graphic&) = default;

private:
    colour colour_;
    bool raycast_target_ = true;
};

} // namespace engine
