#pragma once
// A pooled grenade. Its fuse is its pool delay (7 s unless the template sets another): when the delay runs out the
// body is hidden and it explodes, then it waits for the longest of its effect, its explosion sound and the clip on
// its audio source before it goes back to the pool, without the pool's before- and after-return events. A grenade
// switched off before its fuse ends does not explode.
//
// The explosion catches every collider within `radius` on `cullingLayer` (triggers left out), in collider creation
// order: by the distance from the blast to the collider's transform, the first band of `explosionProperties` that
// holds it gives the damage (0 when none does: the health still takes a hit of 0), the push from the blast and, on
// an object tagged "Player", the shake of the camera-shake service when there is one. An object with several
// colliders is caught once per collider. The grenade report names the blast and each collider caught with its
// distance, band (-1: none) and damage, and "kill <name>" for a health that the blast took from alive to dead.
#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/handle.h"
#include "engine/physics/layer_mask.h"
#include "engine/render/particle_system.h"
#include "framework/core/mapping/explosion_mapping.h"
#include "framework/weapons/shooting/physics_shell.h"

namespace TarvikFPSRuntime {

class PhysicsGrenade : public engine::component_of<PhysicsGrenade, PhysicsShell> {
public:
    static constexpr const char* PlayerTag = "Player";

    HitToken AddOnAnyHitCallback(HitCallback callback) override { return OnAnyHitCallback.add(std::move(callback)); }
    void RemoveOnAnyHitCallback(HitToken token) override { OnAnyHitCallback.remove(token); }

    // The fuse: replaces the pool's own delayed return.
    engine::routine DelayedPush(float time) override;
    virtual void Explosion();
    virtual void SendImpulse(engine::transform* other, float impulse, engine::vec3 position, float radius,
                             float upwardsModifier);
    using PhysicsShell::SendImpulse;
    // The first band that holds the distance, or ExplosionProperty::none.
    ExplosionProperty GetProjectileExplosion(float distance) const;
    // Index of that band, or -1.
    int BandIndex(float distance) const;

    engine::scene_object* GetGrenadeObject() const { return grenadeObject.get(); }
    void SetGrenadeObject(engine::scene_object* value) { grenadeObject = value; }
    float GetRadius() const { return radius; }
    void SetRadius(float value) { radius = value; }
    engine::particle_system* GetExplosionEffect() const { return explosionEffect.get(); }
    void SetExplosionEffect(engine::particle_system* value) { explosionEffect = value; }
    const std::shared_ptr<engine::audio_clip>& GetExplosionSound() const { return explosionSound; }
    void SetExplosionSound(std::shared_ptr<engine::audio_clip> value) { explosionSound = std::move(value); }
    const std::shared_ptr<const ExplosionMapping>& GetExplosionProperties() const { return explosionProperties; }
    void SetExplosionProperties(std::shared_ptr<const ExplosionMapping> value) { explosionProperties = std::move(value); }
    int GetCullingLayer() const { return cullingLayer; }
    void SetCullingLayer(int value) { cullingLayer = value; }

    engine::handle<engine::scene_object> grenadeObject;
    float radius = 1.25f; // world units
    engine::handle<engine::particle_system> explosionEffect;
    std::shared_ptr<engine::audio_clip> explosionSound;
    std::shared_ptr<const ExplosionMapping> explosionProperties;
    int cullingLayer = 0; // no layers

protected:
    engine::callback_list<engine::transform*> OnAnyHitCallback;

private:
    // Seconds the explosion lasts: its effect, its sound, the clip on the audio source, the longest of them.
    float ExplosionLength() const;
    void ReportHit(const engine::transform& other, float distance, int band, int damage, bool killed) const;
    // The band of that index, or ExplosionProperty::none for -1.
    const ExplosionProperty& Band(int index) const;

    std::vector<engine::collider*> found; // the overlap's list, reused
};

} // namespace TarvikFPSRuntime
