/*
 * Each pellet is an immediate ray from the fire point: a hit goes to SendDamage, which raises the
 * health-hit and kill callbacks, and then to the fire-hit callback. on_create connects those
 * callbacks to the crosshair and the designer events. Killed targets stay in markedHealthObjects
 * until they are removed or the list is cleared on creation. Separately from firing, on_frame
 * casts the same kind of ray to report whether an enemy is ahead.
 */
#include "framework/weapons/shooting/weapon_ray_shooting_system.h"

#include <algorithm>

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/math/quat.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "framework/characters/health/health_component.h"
#include "framework/ui/crosshair.h"
#include "framework/core/game_hooks.h"
#include "framework/weapons/weapon_report.h"

namespace TarvikFPSRuntime {

void WeaponRayShootingSystem::on_create() {
    WeaponShootingSystem::on_create();
    if (!bulletItem) Warn(*this, "bullet item (its shots put nothing into the world)");
    // The crosshair is optional and looked up once; the listeners capture a handle, so they do
    // nothing after it is destroyed.
    if (const engine::handle<UI::Crosshair> crosshair = object().get_component<UI::Crosshair>()) {
        AddOnFireCallback([crosshair] {
            if (UI::Crosshair* c = crosshair.get()) c->ApplyFireSpread();
        });
        OnHealthHitCallback.add([crosshair](engine::transform*) {
            if (UI::Crosshair* c = crosshair.get()) c->ShowHitEffect();
        });
        OnHealthKillCallback.add([crosshair](engine::transform*) {
            if (UI::Crosshair* c = crosshair.get()) c->ShowKillEffect();
        });
    }
    OnFireHitCallback.add([this](const engine::ray_hit& hit) { onFireHitEvent.invoke(hit); });
    OnHealthHitCallback.add([this](engine::transform* t) { onHealthHitEvent.invoke(t); });
    OnHealthKillCallback.add([this](engine::transform* t) { onHealthKillEvent.invoke(t); });
    markedHealthObjects.clear();
}

void WeaponRayShootingSystem::FireProcessing() {
    engine::transform* point = firePoint.get();
    engine::physics_world* physics = engine::physics_world::current();
    if (!bulletItem || point == nullptr || physics == nullptr) return;
    // The count is read again for each pellet, so a listener can change it mid-shot; 0 or less
    // fires nothing.
    for (int pellet = 0; pellet < bulletItem->ballsNumber; ++pellet) {
        // The fire point itself is turned, so that its forward direction carries the spread. It is
        // reset after each pellet because the next one varies the current angles: with a variance
        // of 2 degrees, a second pellet could otherwise end up 4 degrees off.
        point->set_local_rotation(
            engine::quat::euler(bulletItem->GetRandomVarianceDirection(point->local_euler_angles())));
        engine::ray_hit hit;
        if (physics->ray_cast(point->position(), point->forward(), hit, fireRange,
                              {.layer_mask = cullingLayer, .triggers = engine::trigger_interaction::ignore})) {
            SendDamage(hit.transform);
            OnFireHitCallback.raise(hit);
        }
        ResetFirePointToOriginalAngle();
        // Tested after the reset, so leaving early still restores the fire point's angle.
        if (!bulletItem) return; // a listener took the item away
    }
}

void WeaponRayShootingSystem::SendDamage(engine::transform* other) {
    if (other == nullptr || !bulletItem) return;
    auto* health = other->object().get_component<HealthComponent>();
    if (health == nullptr) return;
    const engine::handle<engine::transform> hitTransform(other);
    // Taken before the damage so that only the change from alive to dead counts as a kill. If the
    // third of eight pellets kills a target that stays in the scene, the later ones raise health
    // hits but no further kill.
    const bool wasAlive = health->IsAlive();
    health->TakeDamage(bulletItem->damage);
    // Taking damage may destroy the target, so the handle is tested before other or health is used
    // again.
    if (!hitTransform) return;
    if (WeaponReport::Observed())
        WeaponReport::Line("hit " + other->object().name() + " damage " + std::to_string(bulletItem->damage) +
                           " health " + std::to_string(health->GetHealth()));
    OnHealthHitCallback.raise(hitTransform.get());
    // Tested again because the health-hit listeners may have destroyed the target or restored its
    // health.
    if (!hitTransform || !wasAlive || health->IsAlive()) return;
    // The root's id is stored, so a kill through a child transform marks the whole hierarchy, and
    // IsMarkedHealth answers true for any part of it.
    markedHealthObjects.push_back(hitTransform->root().object().id());
    if (WeaponReport::Observed()) WeaponReport::Line("kill " + hitTransform->object().name());
    OnHealthKillCallback.raise(hitTransform.get());
}

bool WeaponRayShootingSystem::IsMarkedHealth(engine::transform* other) const {
    if (other == nullptr) return false;
    const engine::handle_id id = other->root().object().id();
    return std::find(markedHealthObjects.begin(), markedHealthObjects.end(), id) != markedHealthObjects.end();
}

void WeaponRayShootingSystem::TryRemoveMarkedHealth(engine::transform* other) {
    if (other == nullptr) return;
    const engine::handle_id id = other->root().object().id();
    // Removes every entry with this id; a target revived and killed again is listed more than
    // once.
    std::erase(markedHealthObjects, id);
}

void WeaponRayShootingSystem::on_frame() {
    engine::transform* point = firePoint.get();
    engine::physics_world* physics = engine::physics_world::current();
    // When nothing listens for the enemy state, the ray cast is skipped.
    if (!GameHook::ListensForEnemyFront() || point == nullptr || physics == nullptr) return;
    engine::ray_hit hit;
    const bool any = physics->ray_cast(point->position(), point->forward(), hit, fireRange,
                                       {.layer_mask = cullingLayer, .triggers = engine::trigger_interaction::ignore});
    // A miss, or a hit on another layer, reports false, so the state clears once the enemy leaves
    // the ray.
    GameHook::SetEnemyFront(any && hit.collider != nullptr && hit.collider->layer() == EnemyLayer);
}

} // namespace TarvikFPSRuntime
