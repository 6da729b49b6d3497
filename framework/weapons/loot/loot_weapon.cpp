/*
 * The looter's inventory is kept from the moment the weapon becomes visible to it until the weapon
 * is hidden or looted. Both the availability check and the loot itself go through that handle, so
 * without an inventory the weapon is unavailable and looting does nothing.
 */
#include "framework/weapons/loot/loot_weapon.h"

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "framework/weapons/inventory/fp_inventory.h"
#include "framework/weapons/loot/loot_report.h"

namespace TarvikFPSRuntime {

void LootWeapon::OnBecomeVisible(engine::transform* target) {
    if (weaponItem && target != nullptr) inventory = target->object().get_component<FPInventory>();
}

FPInventory* LootWeapon::GetInventory() const { return inventory.get(); }

void LootWeapon::OnBecomeInVisible() { inventory = nullptr; }

void LootWeapon::AfterLoot() { inventory = nullptr; }

bool LootWeapon::AvailableToLoot() {
    const FPInventory* own = inventory.get();
    if (own == nullptr) return false;
    // If the inventory already holds this item, only AllowIdenticalWeapons makes it available.
    return own->AllowIdenticalWeapons() || !own->ContainsWeapon(weaponItem);
}

void LootWeapon::OnLoot(engine::transform* /*target*/) {
    FPInventory* own = inventory.get();
    if (own == nullptr) return;
    const bool added = own->Add(weaponItem);
    // A refused item is not activated, though the refusal is still reported.
    if (added && autoActivate) own->ActivateWeapon(weaponItem);
    if (LootReport::Observed() && weaponItem)
        LootReport::Line(object().name() + " weapon " + weaponItem->GetDisplayName() + (added ? "" : " refused"));
}

} // namespace TarvikFPSRuntime
