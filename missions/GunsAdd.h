#pragma once
// The player template's glue to the hunting level: at creation it registers the player with the HUD's navigation
// system; each time the player is switched on it registers its camera and transform with the level controller and
// activates its weapon half a second later ("AddWeapon"); every frame it fills the HUD's health image from the
// player's health; on the level's theme event it gives its gun models the theme's materials.
//
// Faults held off: the theme applied is the one the countdown stored (range-checked, else entry 0); a maximum
// health of 0 shows an empty bar; a missing UI manager, navigation system, inventory or weapon skips its step.
// A player that is switched off and on again activates its weapon again 0.5 s after each switch-on.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "missions/TimeUpScript.h"

namespace engine {
class camera;
}

namespace TarvikFPSRuntime {
class FPHealth;
class FPInventory;
class WeaponItem;
} // namespace TarvikFPSRuntime

class GunsAdd : public engine::component_of<GunsAdd> {
public:
    static constexpr float weapon_delay = 0.5f; // seconds from switch-on to the weapon's activation

    using MultiMaterial = TimeUpScript::MultiMaterial;
    using MeshDataMulti = TimeUpScript::MeshDataMulti;

    engine::handle<engine::camera> MainCamera;
    std::shared_ptr<TarvikFPSRuntime::WeaponItem> weaponItem;
    engine::handle<TarvikFPSRuntime::FPInventory> CurrentInventory;
    engine::handle<TarvikFPSRuntime::FPHealth> FpsHealth;
    std::vector<MeshDataMulti> ChnageThemeDataMulti;
    static engine::handle<GunsAdd> instance;

    void on_create() override;
    void on_activate() override;
    void on_first_frame() override;
    void on_frame() override;

    void ChangeTheme();
    void AddWeapon();

    const engine::call_table* calls() const override;
};
