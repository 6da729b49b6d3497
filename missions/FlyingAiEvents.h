#pragma once
// On the animated child of a flying enemy: its attack clip's events reach the enemy's FlyingAi.
#include "engine/core/component.h"
#include "engine/core/handle.h"

class FlyingAi;

class FlyingAiEvents : public engine::component_of<FlyingAiEvents> {
public:
    engine::handle<FlyingAi> CurrentAi;

    void OnAttack();
    void OnEndAttack();

    const engine::call_table* calls() const override;
};
