#pragma once
// A reload in one step: the full-reload animation and fullReloadTime for an empty magazine, else the base-reload
// animation and baseReloadTime; then the bullets move by reloadType.
#include "engine/core/handle.h"
#include "framework/core/values/animator_state.h"
#include "framework/weapons/ammo/weapon_reload_system.h"

namespace TarvikFPSRuntime {

class WeaponDefaultReloadSystem : public engine::component_of<WeaponDefaultReloadSystem, WeaponReloadSystem> {
public:
    enum class ReloadType : int { Default = 0, Realistic = 1 };

    void on_create() override;
    engine::routine ReloadProcessing() override;

    ReloadType GetReloadType() const { return reloadType; }
    void SetReloadType(ReloadType value) { reloadType = value; }
    float GetBaseReloadTime() const { return baseReloadTime; }
    void SetBaseReloadTime(float value) { baseReloadTime = value; }
    float GetFullReloadTime() const { return fullReloadTime; }
    void SetFullReloadTime(float value) { fullReloadTime = value; }
    const AnimatorState& GetBaseReloadState() const { return baseReloadState; }
    void SetBaseReloadState(AnimatorState value) { baseReloadState = std::move(value); }
    const AnimatorState& GetFullReloadState() const { return fullReloadState; }
    void SetFullReloadState(AnimatorState value) { fullReloadState = std::move(value); }

    ReloadType reloadType = ReloadType::Default;
    float baseReloadTime = 3; // seconds
    float fullReloadTime = 4; // seconds
    AnimatorState baseReloadState = "Base Reload";
    AnimatorState fullReloadState = "Full Reload";
};

} // namespace TarvikFPSRuntime
