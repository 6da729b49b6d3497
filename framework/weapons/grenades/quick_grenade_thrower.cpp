/*
 * Runs a routine that looks at the throw key once per frame while this component is active, and
 * plays out one throw at a time. The routine takes the shooting component away and EndThrow()
 * gives it back, with the throwing flag recording that it is owed. Both the end of a throw and
 * on_deactivate() call EndThrow(), so an interrupted throw also returns it.
 */
#include "framework/weapons/grenades/quick_grenade_thrower.h"

#include "engine/anim/animator.h"
#include "engine/core/scene_object.h"
#include "engine/input/input_state.h"
#include "framework/weapons/grenades/weapon_grenade_system.h"
#include "framework/weapons/shooting/weapon_shooting_system.h"

namespace TarvikFPSRuntime {

void QuickGrenadeThrower::on_create() {
    animator = object().get_component<engine::animator>();
    weaponShootingSystem = object().get_component<WeaponShootingSystem>();
    // Made here because on_activate() starts the routine only if this has been done.
    quickThrowCoroutine.Make(*this);
    if (WeaponGrenadeSystem* grenades = weaponGrenadeSystem.get()) grenades->object().set_active(true);
}

void QuickGrenadeThrower::on_first_frame() {
    if (WeaponGrenadeSystem* grenades = weaponGrenadeSystem.get()) grenades->object().set_active(false);
}

void QuickGrenadeThrower::on_activate() {
    if (weaponGrenadeSystem && quickThrowCoroutine.Made())
        quickThrowCoroutine->Start([this] { return QuickThrowProcessing(); });
}

void QuickGrenadeThrower::on_deactivate() {
    // Stopping the routine during its release wait skips the rest of the throw, so EndThrow() has
    // to be called here as well.
    quickThrowCoroutine.Stop();
    EndThrow();
}

void QuickGrenadeThrower::EndThrow() {
    // Without a throw under way the shooting component is left as it is, so one switched off for
    // another reason is not switched on here.
    if (!throwing) return;
    throwing = false;
    if (WeaponShootingSystem* shooting = weaponShootingSystem.get()) shooting->set_enabled(true);
}

engine::routine QuickGrenadeThrower::QuickThrowProcessing() {
    // The release wait is made once, at the start: a change of the time reaches the next run.
    const engine::wait_seconds release{timeToThrow};
    for (;;) {
        WeaponGrenadeSystem* grenades = weaponGrenadeSystem.get();
        WeaponShootingSystem* shooting = weaponShootingSystem.get();
        // The key is read last: a press made while the gun is shooting or the magazine is empty is
        // not remembered for later.
        if (grenades != nullptr && grenades->HasGrenade() && (shooting == nullptr || !shooting->IsShooting()) &&
            engine::input_state::current().key_down(throwKey)) {
            // Without a shooting component the throw still runs, but throwing stays false and
            // EndThrow() has nothing to do.
            if (shooting != nullptr) {
                throwing = true;
                shooting->set_enabled(false);
            }
            PlayThrowAnimation();
            // The key is not read during this wait. With a timeToThrow of 0.5, further presses
            // within that half second are lost.
            co_await release;
            // The handle is read again, as the grenade weapon may have gone during the wait.
            if (WeaponGrenadeSystem* still = weaponGrenadeSystem.get()) still->Throw();
            EndThrow();
        }
        // Reached on every pass, with or without a throw; without it the loop would spin inside
        // one frame.
        co_await engine::next_frame{};
    }
}

void QuickGrenadeThrower::PlayThrowAnimation() {
    if (engine::animator* a = animator.get())
        a->play_in_fixed_time(throwState.GetNameHash(), throwState.GetLayer(), throwState.GetFixedTime());
}

// These accessors are defined here because the header only forward-declares their types.
WeaponGrenadeSystem* QuickGrenadeThrower::GetGrenadeThrowSystem() const { return weaponGrenadeSystem.get(); }
void QuickGrenadeThrower::SetGrenadeThrowSystem(WeaponGrenadeSystem* value) { weaponGrenadeSystem = value; }
engine::animator* QuickGrenadeThrower::GetAnimator() const { return animator.get(); }
void QuickGrenadeThrower::SetAnimator(engine::animator* value) { animator = value; }
WeaponShootingSystem* QuickGrenadeThrower::GetWeaponShootingSystem() const { return weaponShootingSystem.get(); }
void QuickGrenadeThrower::SetWeaponShootingSystem(WeaponShootingSystem* value) { weaponShootingSystem = value; }

} // namespace TarvikFPSRuntime
