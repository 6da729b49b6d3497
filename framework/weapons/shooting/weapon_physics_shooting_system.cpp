/*
 * Turns one shot into launched bullets: for each pellet it aims the fire point, takes an object
 * from the pool, pushes it along the aim and reports its bullet component to the listeners.
 */
#include "framework/weapons/shooting/weapon_physics_shooting_system.h"

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/math/quat.h"
#include "engine/physics/rigid_body.h"
#include "framework/core/pooling/pool_manager.h"

namespace TarvikFPSRuntime {

void WeaponPhysicsShootingSystem::on_create() {
    WeaponShootingSystem::on_create();
    poolManager = Singleton<PoolManager>::Instance();
    if (!bullet || !bullet->shellItem)
        Warn(*this, "bullet template with a shell item (its shots put nothing into the world)");
}

PoolManager* WeaponPhysicsShootingSystem::GetPoolManager() const { return poolManager.get(); }
void WeaponPhysicsShootingSystem::SetPoolManager(PoolManager* value) { poolManager = value; }

void WeaponPhysicsShootingSystem::FireProcessing() {
    PhysicsBullet* original = bullet.get();
    PoolManager* pool = poolManager.get();
    engine::transform* point = firePoint.get();
    if (original == nullptr || !original->shellItem || pool == nullptr || point == nullptr) return;
    // This copy keeps the item alive through the loop even if a listener replaces the template's
    // item.
    const std::shared_ptr<BulletItem> item = original->shellItem;
    for (int pellet = 0; pellet < item->ballsNumber; ++pellet) {
        // The variance starts from the current angles, so the first pellet also carries the recoil
        // spread, while later ones start from the recorded angles.
        point->set_local_rotation(engine::quat::euler(item->GetRandomVarianceDirection(point->local_euler_angles())));
        const engine::vec3 forward = point->forward();
        engine::scene_object* popped =
            pool->CreateOrPop(original, point->position(), engine::quat::look_rotation(forward));
        if (popped != nullptr) {
            // An object without a rigid body is not pushed but is still reported. An impulse of 10
            // with an amplifier of 0.5 pushes with 10.5.
            if (auto* body = popped->get_component<engine::rigid_body>())
                body->add_force(forward * (item->impulse + impulseAmplifier), engine::force_mode::impulse);
            OnFireBulletCallback.raise(popped->get_component<PhysicsBullet>());
        }
        ResetFirePointToOriginalAngle();
    }
}

} // namespace TarvikFPSRuntime
