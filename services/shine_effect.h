#pragma once
// Stand-in for the UI shine effect package: a light band swept across a UI element. Its location runs from 0
// (the band at the start edge) to 1 (the far edge); values outside are held to that range. Nothing is drawn
// headless.
#include "engine/core/component.h"

namespace services {

class shine_effect : public engine::component_of<shine_effect> {
public:
    float location() const { return location_; }
    void set_location(float value) { location_ = value < 0 ? 0 : (value > 1 ? 1 : value); }

private:
    float location_ = 0;
};

} // namespace services
