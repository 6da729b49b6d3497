/*
 * Throws a pooled shell from the throw point, either on each shot or when ThrowShell is called by
 * name through the call table. ThrowShell takes an object from the pool, places it at the point
 * with a scattered rotation, and lets BulletShell::Throw push it.
 */
#include "framework/weapons/animation/weapon_bullet_shell_effect.h"

#include "engine/app/log.h"
#include "engine/app/random.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/math/quat.h"
#include "framework/core/pooling/pool_manager.h"
#include "framework/weapons/shooting/weapon_shooting_system.h"

namespace TarvikFPSRuntime {

void WeaponBulletShellEffect::on_create() {
    // Other values of callEvent subscribe to nothing, which leaves the throw to a call by name.
    if (callEvent != CallEvent::Fire) return;
    if (auto* weapon = object().get_component<WeaponShootingSystem>())
        weapon->AddOnFireCallback([this] { ThrowShell(); });
    else
        engine::log::warning("shells: '" + object().name() + "' has no shooting component to follow");
}

void WeaponBulletShellEffect::ThrowShell() {
    engine::transform* point = throwPoint.get();
    BulletShell* original = bulletShell.get();
    PoolManager* pool = Singleton<PoolManager>::Instance();
    if (point == nullptr || original == nullptr || pool == nullptr) return;
    const engine::vec3 forward = point->forward();
    // The scatter shifts x and y by up to half and feeds the rotation only: a forward of (0, 0, 1)
    // may become (0.3, -0.2, 1), while Throw below still gets the exact forward.
    const float dx = engine::random::range(-0.5f, 0.5f);
    const float dy = engine::random::range(-0.5f, 0.5f);
    const engine::vec3 d{forward.x + dx, forward.y + dy, forward.z};
    const engine::quat rotation = engine::quat::look_rotation(d) * engine::quat::euler(180, 90, 0);
    engine::scene_object* popped = pool->CreateOrPop(original, point->position(), rotation);
    if (popped == nullptr) return;
    if (auto* shell = popped->get_component<BulletShell>()) shell->Throw(forward, throwForce);
}

const engine::call_table* WeaponBulletShellEffect::calls() const {
    static const engine::call_table table{nullptr,
                                          {engine::bind_call("ThrowShell", &WeaponBulletShellEffect::ThrowShell)}};
    return &table;
}

} // namespace TarvikFPSRuntime
