#pragma once
// A pooled rocket: at its first contact it stops and freezes where it hit, damages and pushes every other collider
// within damageRadius of the hit object (once per collider), then hits like a bullet, shows its explosion and plays
// its explosion sound; it goes back to the pool when its delay runs out. A rocket that exploded stays marked until
// it is launched again, so later contacts with the lying rocket do nothing.
#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/handle.h"
#include "engine/physics/layer_mask.h"
#include "engine/render/particle_system.h"
#include "framework/weapons/shooting/physics_bullet.h"

namespace TarvikFPSRuntime {

class PhysicsRocket : public engine::component_of<PhysicsRocket, PhysicsBullet> {
public:
    void on_create() override;
    void on_activate() override;
    void on_collision_enter(const engine::collision& contact) override;

    bool HasExploded() const { return exploded; }
    float GetDamageRadius() const { return damageRadius; }
    void SetDamageRadius(float value) { damageRadius = value; }
    int GetOverlapDamage() const { return overlapDamage; }
    void SetOverlapDamage(int value) { overlapDamage = value; }
    float GetOverlapImpulse() const { return overlapImpulse; }
    void SetOverlapImpulse(float value) { overlapImpulse = value; }
    engine::particle_system* GetExplosionEffect() const { return explosionEffect.get(); }
    void SetExplosionEffect(engine::particle_system* value) { explosionEffect = value; }
    const std::shared_ptr<engine::audio_clip>& GetExplosionSound() const { return explosionSound; }
    void SetExplosionSound(std::shared_ptr<engine::audio_clip> value) { explosionSound = std::move(value); }
    int GetCullingLayer() const { return cullingLayer; }
    void SetCullingLayer(int value) { cullingLayer = value; }

    float damageRadius = 5; // world units
    int overlapDamage = 5;
    float overlapImpulse = 5;
    engine::handle<engine::particle_system> explosionEffect;
    std::shared_ptr<engine::audio_clip> explosionSound;
    int cullingLayer = engine::all_layers;

private:
    void Explode();

    bool exploded = false;
    std::vector<engine::collider*> overlap; // reused by every explosion
};

} // namespace TarvikFPSRuntime
