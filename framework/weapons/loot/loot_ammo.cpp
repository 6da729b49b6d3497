/*
 * Adds ammunition to the store of the looter's own weapon. The store is looked up when the looter
 * starts looking and kept in a handle, which both the availability check and the loot read until
 * it is cleared.
 */
#include "framework/weapons/loot/loot_ammo.h"

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "framework/weapons/ammo/weapon_ammo_system.h"
#include "framework/weapons/ammo/weapon_reload_system.h"
#include "framework/weapons/inventory/fp_inventory.h"
#include "framework/weapons/loot/loot_report.h"

namespace TarvikFPSRuntime {

void LootAmmo::OnBecomeVisible(engine::transform* target) {
    if (!weaponItem || target == nullptr) return;
    const FPInventory* inventory = target->object().get_component<FPInventory>();
    if (inventory == nullptr) return;
    // Without this weapon in the inventory the handle stays cleared, so the loot is refused.
    if (const engine::transform* weapon = inventory->GetWeaponTransform(weaponItem))
        weaponAmmoSystem = weapon->object().get_component<WeaponAmmoSystem>();
}

void LootAmmo::OnBecomeInVisible() { weaponAmmoSystem = nullptr; }

void LootAmmo::AfterLoot() { weaponAmmoSystem = nullptr; }

bool LootAmmo::AvailableToLoot() {
    const WeaponAmmoSystem* store = weaponAmmoSystem.get();
    return store != nullptr && !store->IsFull();
}

void LootAmmo::OnLoot(engine::transform* /*target*/) {
    WeaponAmmoSystem* store = weaponAmmoSystem.get();
    // In Button mode time passes between the availability check and the press, so the store is
    // checked again.
    if (store == nullptr) return;
    store->AddAmmo(ammoCount);
    if (!LootReport::Observed()) return;
    // A WeaponReloadSystem is reported against its clipCount, another store against its maximum.
    const auto* reserve = dynamic_cast<const WeaponReloadSystem*>(store);
    LootReport::Line(object().name() + " ammo " + std::to_string(ammoCount) + " " + store->object().name() + " " +
                     std::to_string(store->GetAmmoCount()) + "/" +
                     std::to_string(reserve != nullptr ? reserve->clipCount : store->GetMaxAmmoCount()));
}

} // namespace TarvikFPSRuntime
