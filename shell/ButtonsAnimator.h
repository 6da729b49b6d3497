#pragma once
// Switches its animator off from an animation event (a button animation that plays once).
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class animator;
}

class ButtonsAnimator : public engine::component_of<ButtonsAnimator> {
public:
    engine::handle<engine::animator> Animations;

    void on_create() override;
    void SetActiveAnimator();

    const engine::call_table* calls() const override;
};
