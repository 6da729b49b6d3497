#pragma once
// A collider zone of a character that passes damage on to the character's root health: first through its
// protection pool (the root takes only the overflow, without the bonus), then, once the pool is spent, the damage
// plus `multiplier`. A negative pool lets nothing through. Without a root nothing happens and it reads dead.
#include "engine/core/handle.h"
#include "framework/characters/health/health_component.h"

namespace TarvikFPSRuntime {

class HealthHitArea : public engine::component_of<HealthHitArea, HealthComponent> {
public:
    int GetHealth() const override;
    void TakeDamage(int amount) override;
    bool IsAlive() const override;
    virtual void Initialize(HealthComponent& root) { rootHealthComponent = root; }

    int GetMultiplier() const { return multiplier; }
    void SetMultiplier(int value) { multiplier = value; }
    int GetProtection() const { return protection; }
    void SetProtection(int value) { protection = value; }
    HealthComponent* GetRootHealthComponent() const { return rootHealthComponent.get(); }
    void SetRootHealthComponent(HealthComponent& value) { rootHealthComponent = value; }

    int multiplier = 0;  // added to every damage passed on without protection
    int protection = 25; // damage points absorbed before the root is hurt

private:
    engine::handle<HealthComponent> rootHealthComponent;
};

} // namespace TarvikFPSRuntime
