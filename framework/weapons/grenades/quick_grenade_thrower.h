#pragma once
// On a gun: the keyboard key throwKey (G) throws a grenade of the linked grenade weapon without switching weapons.
// While the gun is switched on, a press that finds a grenade in the linked magazine and the gun not shooting
// switches the gun's shooting component off (its fire routine stops), plays the gun's throw state, and
// timeToThrow seconds later throws through the grenade weapon (from its own throw point) and switches the
// shooting component on again. The gun switched off during a throw gets its shooting component back on, so it
// fires again when it comes back. Without a linked grenade weapon nothing runs.
//
// At its creation it switches the linked grenade weapon's object on, so that the grenade weapon's own creation
// step runs, and at its first frame off again.
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "engine/input/key_code.h"
#include "framework/characters/owned_coroutine.h"
#include "framework/core/values/animator_state.h"

namespace engine {
class animator;
}

namespace TarvikFPSRuntime {

class WeaponGrenadeSystem;
class WeaponShootingSystem;

class QuickGrenadeThrower : public engine::component_of<QuickGrenadeThrower> {
public:
    void on_create() override;
    void on_first_frame() override;
    void on_activate() override;
    virtual engine::routine QuickThrowProcessing();
    virtual void PlayThrowAnimation();
    void on_deactivate() override;

    WeaponGrenadeSystem* GetGrenadeThrowSystem() const;
    void SetGrenadeThrowSystem(WeaponGrenadeSystem* value);
    float GetTimeToThrow() const { return timeToThrow; }
    void SetTimeToThrow(float value) { timeToThrow = value; }
    engine::key_code GetThrowKey() const { return throwKey; }
    void SetThrowKey(engine::key_code value) { throwKey = value; }
    const AnimatorState& GetThrowState() const { return throwState; }
    void SetThrowState(AnimatorState value) { throwState = std::move(value); }
    engine::animator* GetAnimator() const;
    void SetAnimator(engine::animator* value);
    WeaponShootingSystem* GetWeaponShootingSystem() const;
    void SetWeaponShootingSystem(WeaponShootingSystem* value);
    // A throw is under way (the shooting component is off for it).
    bool IsThrowing() const { return throwing; }

    engine::handle<WeaponGrenadeSystem> weaponGrenadeSystem;
    float timeToThrow = 0; // seconds from the animation to the release
    engine::key_code throwKey = engine::key_code::g;
    AnimatorState throwState = "Grenade Throw";

protected:
    engine::handle<engine::animator> animator;
    engine::handle<WeaponShootingSystem> weaponShootingSystem;
    OwnedCoroutine<> quickThrowCoroutine;

private:
    // Switches the gun's shooting component back on after a throw.
    void EndThrow();
    bool throwing = false;
};

} // namespace TarvikFPSRuntime
