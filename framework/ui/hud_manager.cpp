/*
 * Keeps the HUD in step with the player by two paths. Inventory events swap which weapon
 * components are held, and the per-frame pass reads those components and writes their current
 * values; a null one is skipped, so its elements keep their last text. on_first_frame looks up the
 * player's components and subscribes to the events, so the player has to be set before it runs.
 * Grenade counters have their own list, filled there and refreshed in the same pass.
 */
#include "framework/ui/hud_manager.h"

#include <string>

#include "engine/core/scene_object.h"
#include "framework/characters/health/character_health.h"
#include "framework/core/utility/a_math.h"
#include "framework/weapons/ammo/weapon_ammo_system.h"
#include "framework/weapons/ammo/weapon_reload_system.h"
#include "framework/weapons/grenades/weapon_grenade_system.h"
#include "framework/weapons/inventory/fp_inventory.h"
#include "framework/weapons/inventory/weapon_identifier.h"
#include "framework/weapons/shooting/weapon_shooting_system.h"
#include "framework/ui/hud_report.h"
#include "framework/ui/hud_text.h"

namespace TarvikFPSRuntime::UI {

CharacterHealth* HUDManager::GetHealth() const { return health.get(); }
void HUDManager::SetHealth(CharacterHealth* value) { health = value; }

void HUDManager::on_first_frame() {
    engine::transform* p = player.get();
    if (p == nullptr) return;
    // Health is taken before the inventory check, so a player without an inventory still gets its
    // health shown.
    health = p->object().get_component<CharacterHealth>();
    FPInventory* inventory = p->object().get_component<FPInventory>();
    if (inventory == nullptr) return;
    Subscribe(*inventory);
    if (!grenadeGroupName.empty()) MakeGrenadeCounters(*inventory);
}

void HUDManager::Subscribe(FPInventory& inventory) {
    // The callbacks hold a handle instead of this and resolve it at each event, so an event that
    // arrives once the HUD is gone does nothing.
    const engine::handle<HUDManager> self(*this);
    inventory.AddOnSwitchCallback([self](engine::transform* weapon) {
        if (HUDManager* hud = self.get()) hud->ShowWeapon(weapon);
    });
    inventory.AddOnHideCallback([self] {
        if (HUDManager* hud = self.get()) hud->ShowNoWeapon();
    });
    inventory.AddOnDropCallback([self](engine::transform*) {
        if (HUDManager* hud = self.get()) hud->ShowNoWeapon();
    });
}

// Stores references only; the next on_frame writes the texts. A null weapon clears all three
// references, as does a weapon that has none of the components.
void HUDManager::ShowWeapon(engine::transform* weapon) {
    engine::scene_object* o = weapon != nullptr ? &weapon->object() : nullptr;
    const WeaponIdentifier* identifier = o != nullptr ? o->get_component<WeaponIdentifier>() : nullptr;
    weaponItem = identifier != nullptr ? identifier->item : nullptr;
    weaponShootingSystem = o != nullptr ? o->get_component<WeaponShootingSystem>() : nullptr;
    weaponReloadSystem = o != nullptr ? o->get_component<WeaponReloadSystem>() : nullptr;
}

// Clearing the references is what makes the empty texts last: on_frame skips null ones, whereas a
// reference left set would overwrite "Empty" on the next frame. That is also why one write here is
// enough.
void HUDManager::ShowNoWeapon() {
    weaponItem = nullptr;
    weaponShootingSystem = nullptr;
    weaponReloadSystem = nullptr;
    hudElements.UpdateWeaponElements(EmptyWeapon, nullptr);
    hudElements.UpdateAmmoElements(0, 0);
    hudElements.UpdateFireMode(NoFireMode);
}

void HUDManager::MakeGrenadeCounters(FPInventory& inventory) {
    const std::shared_ptr<FPInventory::Slots> slots = inventory.GetGroupItems(grenadeGroupName);
    if (!slots) return;
    for (std::size_t i = 0; i < slots->size(); ++i) {
        const std::shared_ptr<WeaponItem>& item = (*slots)[i].weaponItem;
        if (!item) continue;
        engine::transform* weapon = inventory.GetWeaponTransform(item);
        if (weapon == nullptr) continue;
        engine::scene_object& o = weapon->object();
        WeaponGrenadeSystem* system = o.get_component<WeaponGrenadeSystem>();
        // The magazine is taken at the grenade weapon's creation: one that never ran it is switched on for it and
        // off again; one that did keeps its state, whatever weapon the inventory shows.
        const bool wake = !o.active_self() && system != nullptr && system->GetWeaponAmmoSystem() == nullptr;
        // wake was decided before this call, so the matching switch-off below undoes only an
        // activation made here. The magazine has to be read between the two.
        if (wake) o.set_active(true);
        if (system != nullptr) {
            if (const WeaponAmmoSystem* ammo = system->GetWeaponAmmoSystem()) {
                // Sized to the whole group at the first counter, so an entry's index equals its
                // slot's. With three slots and the middle one empty, entry 1 keeps null handles
                // and on_frame passes over it.
                if (grenadeUIProperties.empty()) grenadeUIProperties.resize(slots->size());
                grenadeUIProperties[i].system = system;
                grenadeUIProperties[i].text =
                    hudElements.CreateGrenadeElement(item->GetDisplayName(), ammo->GetAmmoCount(), item->GetSprite());
            }
        }
        if (wake) o.set_active(false);
    }
}

void HUDManager::on_frame() {
    if (const CharacterHealth* h = health.get()) {
        const int current = h->GetHealth();
        const int most = h->GetMaxHealth();
        hudElements.UpdateHealthElements(
            healthValue == HealthDisplayMode::Persent ? AMath::GetPersent(current, most) : current, current, most);
    }
    if (weaponItem) hudElements.UpdateWeaponElements(weaponItem->GetDisplayName(), weaponItem->GetSprite());
    if (const WeaponReloadSystem* reload = weaponReloadSystem.get())
        hudElements.UpdateAmmoElements(reload->GetAmmoCount(), reload->GetClipCount());
    if (const WeaponShootingSystem* shooting = weaponShootingSystem.get())
        hudElements.UpdateFireMode(WeaponShootingSystem::FireModeName(shooting->GetCurrentFireMode()));
    // Clearing the group name later stops the refresh but leaves the counters already made, with
    // their last text.
    if (grenadeGroupName.empty()) return;
    for (const GrenadeUIProperty& counter : grenadeUIProperties) {
        const WeaponGrenadeSystem* system = counter.system.get();
        const WeaponAmmoSystem* ammo = system != nullptr ? system->GetWeaponAmmoSystem() : nullptr;
        if (ammo == nullptr) continue;
        // Write comes first so that the label is updated whether or not the trace is observed. Its
        // true result also means the label exists, which the report line relies on when it reads
        // the text back.
        if (HUDText::Write(counter.text.get(), ammo->GetAmmoCount()) && HUDReport::Observed())
            HUDReport::Line("grenade " + system->object().name() + " " + counter.text->text());
    }
}

} // namespace TarvikFPSRuntime::UI
