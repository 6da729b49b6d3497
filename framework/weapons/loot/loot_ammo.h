#pragma once
// Ammunition for a weapon the looter carries: lootable while the looter's copy of that weapon (its weapon object
// under the inventory's container, also when dropped and switched off) has an ammunition store that is not full;
// the loot adds ammoCount to it.
#include <memory>

#include "engine/core/handle.h"
#include "framework/weapons/ammo/weapon_ammo_system.h"
#include "framework/weapons/inventory/weapon_item.h"
#include "framework/weapons/loot/loot_object.h"

namespace TarvikFPSRuntime {

class LootAmmo : public engine::component_of<LootAmmo, LootObject> {
public:
    void OnBecomeVisible(engine::transform* target) override;
    void OnBecomeInVisible() override;
    void AfterLoot() override;
    bool AvailableToLoot() override;
    void OnLoot(engine::transform* target) override;

    const std::shared_ptr<WeaponItem>& GetWeaponItem() const { return weaponItem; }
    void SetWeaponItem(std::shared_ptr<WeaponItem> value) { weaponItem = std::move(value); }
    int GetAmmoCount() const { return ammoCount; }
    void SetAmmoCount(int value) { ammoCount = value; }
    WeaponAmmoSystem* GetWeaponAmmoSystem() const { return weaponAmmoSystem.get(); }

    // Designer data.
    std::shared_ptr<WeaponItem> weaponItem;
    int ammoCount = 0;

private:
    engine::handle<WeaponAmmoSystem> weaponAmmoSystem;
};

} // namespace TarvikFPSRuntime
