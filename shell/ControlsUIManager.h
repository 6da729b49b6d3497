#pragma once
// An empty component kept for the scenes that carry it: its first-frame and frame steps do nothing.
#include "engine/core/component.h"

class ControlsUIManager : public engine::component_of<ControlsUIManager> {
public:
    void on_first_frame() override {}
    void on_frame() override {}
};
