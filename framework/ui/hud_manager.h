#pragma once
// The HUD of the player object: at its first frame it takes the player's CharacterHealth and FPInventory, follows
// the inventory's switch, hide and drop events, and makes one counter per grenade weapon of the group named
// grenadeGroupName; every frame it writes health (a number, or a percentage of the maximum), the shown weapon's
// name and picture, its magazine and reserve, its fire mode and each grenade counter into hudElements.
//
// A switch shows the switched-to weapon's item, shooting and reload components (each none when absent; a grenade
// weapon has neither, so its ammunition and fire mode stay as they were); a hide or drop shows "Empty", no
// picture, 0 and 0, "None". A weapon replaced without a switch stays shown. Grenade counters are made once: a
// grenade weapon that never ran its creation step is switched on and off for it, one that did is left as it is.
// Without a player it does nothing.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/transform.h"
#include "engine/ui/ui_text.h"
#include "framework/ui/hud_elements.h"

namespace TarvikFPSRuntime {
class CharacterHealth;
class FPInventory;
class WeaponGrenadeSystem;
class WeaponItem;
class WeaponReloadSystem;
class WeaponShootingSystem;
} // namespace TarvikFPSRuntime

namespace TarvikFPSRuntime::UI {

class HUDManager : public engine::component_of<HUDManager> {
public:
    enum class HealthDisplayMode : int { Value = 0, Persent = 1 };

    // The weapon shown when there is none, and its fire mode.
    static constexpr std::string_view EmptyWeapon = "Empty";
    static constexpr std::string_view NoFireMode = "None";

    struct GrenadeUIProperty {
        engine::handle<WeaponGrenadeSystem> system;
        engine::handle<engine::ui_text> text;
    };

    void on_first_frame() override;
    void on_frame() override;

    engine::transform* GetPlayer() const { return player.get(); }
    void SetPlayer(engine::transform* value) { player = value; }
    HealthDisplayMode GetHealthValue() const { return healthValue; }
    void SetHealthValue(HealthDisplayMode value) { healthValue = value; }
    HUDElements& GetElements() { return hudElements; }
    void SetHUDElements(HUDElements value) { hudElements = std::move(value); }
    const std::string& GetGrenadeGroupName() const { return grenadeGroupName; }
    void SetGrenadeGroupName(std::string value) { grenadeGroupName = std::move(value); }
    const std::vector<GrenadeUIProperty>& GetGrenadeUIProperties() const { return grenadeUIProperties; }
    void SetGrenadeUIProperties(std::vector<GrenadeUIProperty> value) { grenadeUIProperties = std::move(value); }
    CharacterHealth* GetHealth() const;
    void SetHealth(CharacterHealth* value);

    engine::handle<engine::transform> player;
    HealthDisplayMode healthValue = HealthDisplayMode::Value;
    std::string grenadeGroupName; // empty: no grenade counters
    HUDElements hudElements;

protected:
    engine::handle<CharacterHealth> health;
    std::shared_ptr<WeaponItem> weaponItem;
    engine::handle<WeaponShootingSystem> weaponShootingSystem;
    engine::handle<WeaponReloadSystem> weaponReloadSystem;
    std::vector<GrenadeUIProperty> grenadeUIProperties; // one per slot of the grenade group, once made

private:
    void Subscribe(FPInventory& inventory);
    void ShowWeapon(engine::transform* weapon);
    void ShowNoWeapon();
    void MakeGrenadeCounters(FPInventory& inventory);
};

} // namespace TarvikFPSRuntime::UI
