/*
 * Moves bullets inside the wait loop, so each finished pass is already counted if the routine
 * stops. The animations are started directly by CrossFade, not through the base and full events.
 */
#include "framework/weapons/ammo/weapon_sequential_reload_system.h"

#include "engine/anim/animator.h"
#include "framework/core/utility/tarvik_extension.h"

namespace TarvikFPSRuntime {

void WeaponSequentialReloadSystem::on_create() {
    WeaponReloadSystem::on_create();
    animator = TakeAnimator();
}

void WeaponSequentialReloadSystem::CrossFade(const AnimatorState& state) {
    if (engine::animator* a = animator.get()) TarvikExtension::CrossFadeInFixedTime(*a, state);
}

engine::routine WeaponSequentialReloadSystem::ReloadProcessing() {
    OnStartReloadCallback.raise();
    if (AmmoIsEmpty())
        OnFullReloadCallback.raise();
    else
        OnBaseReloadCallback.raise();
    CrossFade(startState);
    co_await engine::wait_seconds{startTime};
    const engine::wait_seconds iteration{iterationTime};
    // The need is fixed once, after the start wait, while the reserve is tested on each pass. With
    // 12 of 30 held and a reserve of 5, five passes leave 17 and, at the default times, take 1 + 5
    // * 1.25 + 1 = 8.25 seconds.
    int required = MissingCount();
    while (required > 0 && !ClipsIsEmpty()) {
        CrossFade(iterationState);
        co_await iteration;
        SetClipCount(clipCount - 1);
        --required;
        SetAmmoCount(ammoCount + 1);
        OnIterationReloadCallback.raise();
    }
    CrossFade(endState);
    co_await engine::wait_seconds{endTime};
    OnEndReloadCallback.raise();
}

} // namespace TarvikFPSRuntime
