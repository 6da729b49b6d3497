#pragma once
// An empty component kept for the scenes that carry it: its first-frame and frame steps do nothing (the frame step
// is left to the engine's default, which stops visiting it).
#include "engine/core/component.h"

class audiosouce : public engine::component_of<audiosouce> {
public:
    void on_first_frame() override {}
};
