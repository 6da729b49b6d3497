#pragma once
// The hitscan weapon: one ray per pellet from the fire point. A ray damages the game's enemies and the health
// object on the hit transform itself (a hit area passes it to its character); a health hit raises the health-hit
// event, and the hit that kills raises the kill event and marks the dead object's root, so the crosshair shows
// both (a Crosshair on the weapon object widens on every shot and takes the hit and kill events as its marks).
// Rays push nothing. Every frame the weapon tells the level controller whether an enemy (layer 11) is in
// front of it. Without a bullet item the shot still plays but puts nothing into the world.
#include <memory>
#include <vector>

#include "engine/core/callback_list.h"
#include "engine/core/event_list.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/ray_hit.h"
#include "framework/weapons/shooting/bullet_item.h"
#include "framework/weapons/shooting/weapon_shooting_system.h"

namespace TarvikFPSRuntime {

class WeaponRayShootingSystem : public engine::component_of<WeaponRayShootingSystem, WeaponShootingSystem> {
public:
    using HitCallback = engine::callback_list<const engine::ray_hit&>::function;
    using HitToken = engine::callback_list<const engine::ray_hit&>::token;
    using TransformCallback = engine::callback_list<engine::transform*>::function;

    static constexpr int EnemyLayer = 11;

    void on_create() override;
    void on_frame() override;
    void FireProcessing() override;
    void SendDamage(engine::transform* other);
    void TryRemoveMarkedHealth(engine::transform* other);
    bool IsMarkedHealth(engine::transform* other) const;

    const std::shared_ptr<BulletItem>& GetBulletItem() const { return bulletItem; }
    void SetBulletItem(std::shared_ptr<BulletItem> value) { bulletItem = std::move(value); }
    float GetFireRange() const { return fireRange; }
    void SetFireRange(float value) { fireRange = value; }
    float GetImpulseAmplifier() const { return impulseAmplifier; }
    void SetImpulseAmplifier(float value) { impulseAmplifier = value; }
    int GetCullingLayer() const { return cullingLayer; }
    void SetCullingLayer(int value) { cullingLayer = value; }
    engine::event_list<engine::ray_hit>& GetOnFireHitEvent() { return onFireHitEvent; }
    void SetOnFireHitEvent(engine::event_list<engine::ray_hit> value) { onFireHitEvent = std::move(value); }
    engine::event_list<engine::transform*>& GetOnHealthHitEvent() { return onHealthHitEvent; }
    void SetOnHealthHitEvent(engine::event_list<engine::transform*> value) { onHealthHitEvent = std::move(value); }
    engine::event_list<engine::transform*>& GetOnHealthKillEvent() { return onHealthKillEvent; }
    void SetOnHealthKillEvent(engine::event_list<engine::transform*> value) { onHealthKillEvent = std::move(value); }

    HitToken AddOnFireHitCallback(HitCallback callback) { return OnFireHitCallback.add(std::move(callback)); }
    void RemoveOnFireHitCallback(HitToken token) { OnFireHitCallback.remove(token); }
    Token AddOnHealthHitCallback(TransformCallback callback) { return OnHealthHitCallback.add(std::move(callback)); }
    void RemoveOnHealthHitCallback(Token token) { OnHealthHitCallback.remove(token); }
    Token AddOnHealthKillCallback(TransformCallback callback) { return OnHealthKillCallback.add(std::move(callback)); }
    void RemoveOnHealthKillCallback(Token token) { OnHealthKillCallback.remove(token); }

    std::shared_ptr<BulletItem> bulletItem;
    float fireRange = 500;         // world units
    float impulseAmplifier = 0.5f; // read by no step: rays push nothing
    int cullingLayer = engine::all_layers;
    engine::event_list<engine::ray_hit> onFireHitEvent;
    engine::event_list<engine::transform*> onHealthHitEvent;
    engine::event_list<engine::transform*> onHealthKillEvent;
    std::vector<engine::handle_id> markedHealthObjects; // roots of the objects this weapon killed

private:
    engine::callback_list<const engine::ray_hit&> OnFireHitCallback;
    engine::callback_list<engine::transform*> OnHealthHitCallback;
    engine::callback_list<engine::transform*> OnHealthKillCallback;
};

} // namespace TarvikFPSRuntime
