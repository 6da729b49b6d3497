/*
 * Plays a reload as one wait followed by one transfer. Creation hangs the crossfades on the base
 * and full events, and the routine raises one of the two. The end event comes last, when its
 * listeners can read the new counts.
 */
#include "framework/weapons/ammo/weapon_default_reload_system.h"

#include "engine/anim/animator.h"
#include "framework/core/utility/tarvik_extension.h"

namespace TarvikFPSRuntime {

void WeaponDefaultReloadSystem::on_create() {
    WeaponReloadSystem::on_create();
    engine::handle<engine::animator> animator = TakeAnimator();
    // Without an animator the base set-up above still stands, so reloads run their times without
    // animation.
    if (!animator) return;
    AddOnBaseReloadCallback([this, animator] {
        if (engine::animator* a = animator.get()) TarvikExtension::CrossFadeInFixedTime(*a, baseReloadState);
    });
    AddOnFullReloadCallback([this, animator] {
        if (engine::animator* a = animator.get()) TarvikExtension::CrossFadeInFixedTime(*a, fullReloadState);
    });
}

engine::routine WeaponDefaultReloadSystem::ReloadProcessing() {
    OnStartReloadCallback.raise();
    // The bullets move only after the wait, so a reload stopped during it changes no counts.
    if (AmmoIsEmpty()) {
        OnFullReloadCallback.raise();
        co_await engine::wait_seconds{fullReloadTime};
    } else {
        OnBaseReloadCallback.raise();
        co_await engine::wait_seconds{baseReloadTime};
    }
    if (reloadType == ReloadType::Default)
        DefaultCalculate();
    else if (reloadType == ReloadType::Realistic)
        RealisticCalculate();
    OnEndReloadCallback.raise();
}

} // namespace TarvikFPSRuntime
