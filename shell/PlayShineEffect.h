#pragma once
// Sweeps the UI shine effect on its object in a loop: the location grows by Speed per second and starts again
// at 0 once it reaches 1.
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "services/shine_effect.h"

class PlayShineEffect : public engine::component_of<PlayShineEffect> {
public:
    float Speed = 0; // sweeps per second
    engine::handle<services::shine_effect> ShineEffect;
    float CurrentTime = 0;

    void on_activate() override;
    void on_frame() override;
};
