#pragma once
// The grenade weapon (an inventory weapon of the "Grenades" group): its magazine (the WeaponAmmoSystem on its
// object) counts the grenades left. While it is switched on, the logical button "Fire" (AInput) plays the throw
// state, and timeToThrow seconds later a grenade from the pool leaves the throw point along its forward direction
// with an impulse of `force`; presses are not read again until throwRate seconds and a frame have passed. With no
// grenade left the animation plays and nothing is thrown.
//
// Should the pool give no grenade, nothing is thrown and the grenade stays in the magazine (a log line says so);
// a missing template, throw point or pool service is treated the same way.
#include <memory>

#include "engine/core/callback_list.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "engine/core/transform.h"
#include "framework/characters/owned_coroutine.h"
#include "framework/core/values/animator_value.h"

namespace engine {
class animator;
}

namespace TarvikFPSRuntime {

class PhysicsGrenade;
class PoolManager;
class WeaponAmmoSystem;

class WeaponGrenadeSystem : public engine::component_of<WeaponGrenadeSystem> {
public:
    using ThrowCallback = engine::callback_list<PhysicsGrenade*>::function;
    using Token = engine::callback_list<PhysicsGrenade*>::token;

    static constexpr float ThrowStateOffset = 0.1f; // seconds into the throw state where it starts

    void on_create() override;
    void on_activate() override;
    virtual engine::routine ThrowProcessing();
    virtual void Throw();
    void on_deactivate() override;
    void PlayThrowAnimation();
    // A grenade in the magazine (false without one).
    bool HasGrenade() const;

    PhysicsGrenade* GetGrenade() const;
    void SetGrenade(PhysicsGrenade* value);
    engine::transform* GetThrowPoint() const { return throwPoint.get(); }
    void SetThrowPoint(engine::transform* value) { throwPoint = value; }
    float GetForce() const { return force; }
    void SetForce(float value) { force = value; }
    float GetThrowRate() const { return throwRate; }
    void SetThrowRate(float value) { throwRate = value; }
    float GetTimeToThrow() const { return timeToThrow; }
    void SetTimeToThrow(float value) { timeToThrow = value; }
    const AnimatorValue& GetThrowState() const { return throwState; }
    void SetThrowState(AnimatorValue value) { throwState = std::move(value); }
    engine::animator* GetAnimator() const;
    void SetAnimator(engine::animator* value);
    WeaponAmmoSystem* GetWeaponAmmoSystem() const;
    void SetWeaponAmmoSystem(WeaponAmmoSystem* value);
    PoolManager* GetPoolManagerInstance() const;
    void SetPoolManagerInstance(PoolManager* value);

    Token AddOnThrowCallback(ThrowCallback callback) { return OnThrowCallback.add(std::move(callback)); }
    void RemoveOnThrowCallback(Token token) { OnThrowCallback.remove(token); }

    engine::handle<PhysicsGrenade> grenade; // the template thrown
    engine::handle<engine::transform> throwPoint;
    float force = 20;       // impulse of the throw
    float throwRate = 2;    // seconds after a throw before the next press is read
    AnimatorValue throwState = "Throw";
    float timeToThrow = 1;  // seconds from the animation to the release

protected:
    engine::handle<engine::animator> animator;
    engine::handle<WeaponAmmoSystem> weaponAmmoSystem;
    engine::handle<PoolManager> poolManager;
    OwnedCoroutine<> grenadeCoroutine;
    engine::callback_list<PhysicsGrenade*> OnThrowCallback;
};

} // namespace TarvikFPSRuntime
