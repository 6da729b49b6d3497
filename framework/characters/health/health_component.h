#pragma once
// The damage entry point: the component every hurtable object carries.
#include "engine/core/component.h"
#include "framework/characters/health/i_health.h"

namespace TarvikFPSRuntime {

class HealthComponent : public engine::component, public IHealth {
public:
    int GetHealth() const override = 0;
    void TakeDamage(int amount) override = 0;
    bool IsAlive() const override = 0;
};

} // namespace TarvikFPSRuntime
