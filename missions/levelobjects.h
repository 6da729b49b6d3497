#pragma once
// The plank pair that the park sensors' hand-over swaps (plank1 off, plank2 on) in some levels.
#include "engine/core/component.h"
#include "engine/core/handle.h"

class levelobjects : public engine::component_of<levelobjects> {
public:
    engine::handle<engine::scene_object> plank1;
    engine::handle<engine::scene_object> plank2;

    // The scene's holder; empty when the scene has none.
    static engine::handle<levelobjects> instance;

    void on_create() override;
};
