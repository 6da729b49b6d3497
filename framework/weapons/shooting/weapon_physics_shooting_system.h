#pragma once
// The projectile weapon: one pooled bullet per pellet, launched from the fire point with the shell item's impulse
// plus impulseAmplifier. Without a template or a shell item, or when the pool gives nothing, the shot puts nothing
// into the world.
#include "engine/core/callback_list.h"
#include "engine/core/handle.h"
#include "framework/weapons/shooting/physics_bullet.h"
#include "framework/weapons/shooting/weapon_shooting_system.h"

namespace TarvikFPSRuntime {

class PoolManager;

class WeaponPhysicsShootingSystem : public engine::component_of<WeaponPhysicsShootingSystem, WeaponShootingSystem> {
public:
    using BulletCallback = engine::callback_list<PhysicsBullet*>::function;

    void on_create() override;
    void FireProcessing() override;

    PhysicsBullet* GetBullet() const { return bullet.get(); }
    void SetBullet(PhysicsBullet* value) { bullet = value; }
    float GetImpulseAmplifier() const { return impulseAmplifier; }
    void SetImpulseAmplifier(float value) { impulseAmplifier = value; }
    PoolManager* GetPoolManager() const;
    void SetPoolManager(PoolManager* value);
    Token AddOnFireBulletCallback(BulletCallback callback) { return OnFireBulletCallback.add(std::move(callback)); }
    void RemoveOnFireBulletCallback(Token token) { OnFireBulletCallback.remove(token); }

    engine::handle<PhysicsBullet> bullet; // the template
    float impulseAmplifier = 0.5f;

private:
    engine::handle<PoolManager> poolManager;
    engine::callback_list<PhysicsBullet*> OnFireBulletCallback;
};

} // namespace TarvikFPSRuntime
