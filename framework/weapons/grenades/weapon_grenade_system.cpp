/*
 * Turns a button press into a pooled grenade flying off the throw point. A routine owned by
 * grenadeCoroutine polls the button from activation to deactivation, starts the animation, waits
 * and calls Throw. Throw checks the magazine, takes a grenade from the pool, pushes it and only
 * then lowers the ammo count, so a failed pop costs nothing. OnThrowCallback comes last, when the
 * count is already lowered.
 */
#include "framework/weapons/grenades/weapon_grenade_system.h"

#include <string>

#include "engine/anim/animator.h"
#include "engine/app/log.h"
#include "engine/core/scene_object.h"
#include "engine/math/quat.h"
#include "engine/physics/rigid_body.h"
#include "framework/core/input/a_input.h"
#include "framework/core/input/inc.h"
#include "framework/core/pooling/pool_manager.h"
#include "framework/weapons/ammo/weapon_ammo_system.h"
#include "framework/weapons/grenades/grenade_report.h"
#include "framework/weapons/grenades/physics_grenade.h"

namespace TarvikFPSRuntime {

void WeaponGrenadeSystem::on_create() {
    animator = object().get_component<engine::animator>();
    weaponAmmoSystem = object().get_component<WeaponAmmoSystem>();
    // Has to be made before the first start; on_activate starts nothing while it is not made.
    grenadeCoroutine.Make(*this);
    poolManager = Singleton<PoolManager>::Instance();
}

void WeaponGrenadeSystem::on_activate() {
    if (grenadeCoroutine.Made()) grenadeCoroutine->Start([this] { return ThrowProcessing(); });
}

void WeaponGrenadeSystem::on_deactivate() { grenadeCoroutine.Stop(); }

engine::routine WeaponGrenadeSystem::ThrowProcessing() {
    // The two waits are made once, at the start: a change of the times reaches the next run.
    const engine::wait_seconds release{timeToThrow};
    const engine::wait_seconds rate{throwRate};
    for (;;) {
        // With the default times of 1 and 2 seconds, a press at 0 s throws at about 1 s and the
        // next press is read just after 3 s. The pause also follows a call in which Throw gave up
        // early.
        if (AInput::GetButtonDown(INC::Attack)) {
            PlayThrowAnimation();
            co_await release;
            Throw();
            co_await rate;
        }
        co_await engine::next_frame{};
    }
}

void WeaponGrenadeSystem::PlayThrowAnimation() {
    if (engine::animator* a = animator.get()) a->play_in_fixed_time(throwState.GetNameHash(), 0, ThrowStateOffset);
}

bool WeaponGrenadeSystem::HasGrenade() const {
    const WeaponAmmoSystem* ammo = weaponAmmoSystem.get();
    return ammo != nullptr && ammo->HasAmmo();
}

void WeaponGrenadeSystem::Throw() {
    WeaponAmmoSystem* ammo = weaponAmmoSystem.get();
    if (ammo == nullptr || !ammo->HasAmmo()) return;
    // Looked up again when the handle is empty, for a pool that was not there yet in on_create or
    // has gone since.
    if (!poolManager) poolManager = Singleton<PoolManager>::Instance();
    PoolManager* pool = poolManager.get();
    PhysicsGrenade* original = grenade.get();
    engine::transform* point = throwPoint.get();
    engine::scene_object* popped = nullptr;
    if (pool != nullptr && original != nullptr && point != nullptr)
        popped = pool->CreateOrPop(original, point->position(), engine::quat::look_rotation(point->forward()));
    if (popped == nullptr) {
        engine::log::warning("grenade: '" + object().name() +
                             "' got no grenade to throw (pool, template or throw point missing); the grenade is kept");
        return;
    }
    // An impulse changes speed by force divided by mass: the default 20 adds 40 units per second
    // to a body of mass 0.5. A grenade without a rigid body is not pushed but still costs one
    // round.
    if (auto* body = popped->get_component<engine::rigid_body>())
        body->add_force(point->forward() * force, engine::force_mode::impulse);
    ammo->AmmoSubtraction();
    if (GrenadeReport::Observed())
        GrenadeReport::Line("throw " + object().name() + " " + std::to_string(ammo->GetAmmoCount()));
    // Listeners get null if the popped object has no PhysicsGrenade on itself.
    OnThrowCallback.raise(popped->get_component<PhysicsGrenade>());
}

PhysicsGrenade* WeaponGrenadeSystem::GetGrenade() const { return grenade.get(); }
void WeaponGrenadeSystem::SetGrenade(PhysicsGrenade* value) { grenade = value; }
engine::animator* WeaponGrenadeSystem::GetAnimator() const { return animator.get(); }
void WeaponGrenadeSystem::SetAnimator(engine::animator* value) { animator = value; }
WeaponAmmoSystem* WeaponGrenadeSystem::GetWeaponAmmoSystem() const { return weaponAmmoSystem.get(); }
void WeaponGrenadeSystem::SetWeaponAmmoSystem(WeaponAmmoSystem* value) { weaponAmmoSystem = value; }
PoolManager* WeaponGrenadeSystem::GetPoolManagerInstance() const { return poolManager.get(); }
void WeaponGrenadeSystem::SetPoolManagerInstance(PoolManager* value) { poolManager = value; }

} // namespace TarvikFPSRuntime
