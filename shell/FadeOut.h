#pragma once
// Switches its own object off from an animation event (the end of a fade).
#include "engine/core/component.h"

class FadeOut : public engine::component_of<FadeOut> {
public:
    void DeactiveSelf();

    const engine::call_table* calls() const override;
};
