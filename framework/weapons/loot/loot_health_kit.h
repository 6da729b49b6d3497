#pragma once
// A health kit: lootable while the looter's health is below its maximum; it heals by healthPoint (the health
// clamps) or, with maximaze, fills the health to its maximum.
#include "engine/core/handle.h"
#include "framework/characters/health/object_health.h"
#include "framework/weapons/loot/loot_object.h"

namespace TarvikFPSRuntime {

class LootHealthKit : public engine::component_of<LootHealthKit, LootObject> {
public:
    void OnBecomeVisible(engine::transform* target) override;
    void OnBecomeInVisible() override;
    void AfterLoot() override;
    bool AvailableToLoot() override;
    void OnLoot(engine::transform* target) override;

    int GetHealthPoint() const { return healthPoint; }
    void SetHealthPoint(int value) { healthPoint = value; }
    bool Maximaze() const { return maximaze; }
    void Maximaze(bool value) { maximaze = value; }
    ObjectHealth* GetObjectHealth() const { return objectHealth.get(); }

    // Designer data.
    int healthPoint = 100;
    bool maximaze = false;

private:
    engine::handle<ObjectHealth> objectHealth;
};

} // namespace TarvikFPSRuntime
