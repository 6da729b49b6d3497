#pragma once
// A weapon: lootable by a looter with an inventory that allows identical weapons or does not hold the item yet; the
// loot adds the item to the inventory and, with autoActivate, brings it up once added.
#include <memory>

#include "engine/core/handle.h"
#include "framework/weapons/inventory/weapon_item.h"
#include "framework/weapons/loot/loot_object.h"

namespace TarvikFPSRuntime {

class FPInventory;

class LootWeapon : public engine::component_of<LootWeapon, LootObject> {
public:
    void OnBecomeVisible(engine::transform* target) override;
    void OnBecomeInVisible() override;
    void AfterLoot() override;
    bool AvailableToLoot() override;
    void OnLoot(engine::transform* target) override;

    const std::shared_ptr<WeaponItem>& GetWeaponItem() const { return weaponItem; }
    void SetWeaponItem(std::shared_ptr<WeaponItem> value) { weaponItem = std::move(value); }
    bool AutoActivate() const { return autoActivate; }
    void AutoActivate(bool value) { autoActivate = value; }
    FPInventory* GetInventory() const;

    // Designer data.
    std::shared_ptr<WeaponItem> weaponItem;
    bool autoActivate = true;

private:
    engine::handle<FPInventory> inventory;
};

} // namespace TarvikFPSRuntime
