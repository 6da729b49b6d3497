#pragma once
// Base of the pooled projectiles. Damage goes to the health component on the hit transform itself (a hit area
// passes it on to its character); the push goes along the projectile's own forward direction. Every return to the
// pool, direct or delayed, first stops the body, so the next launch starts from rest.
#include <memory>

#include "engine/audio/audio_source.h"
#include "engine/core/callback_list.h"
#include "engine/core/event_list.h"
#include "engine/core/handle.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "framework/core/pooling/pool_object.h"
#include "framework/weapons/shooting/bullet_item.h"

namespace TarvikFPSRuntime {

class PhysicsShell : public engine::component_of<PhysicsShell, PoolObject> {
public:
    using HitCallback = engine::callback_list<engine::transform*>::function;
    using HitToken = engine::callback_list<engine::transform*>::token;

    void Push() override;
    void on_create() override;

    virtual void SendDamage(engine::transform* other, int damage);
    virtual void SendImpulse(engine::transform* other, float impulse);
    virtual HitToken AddOnAnyHitCallback(HitCallback callback) = 0;
    virtual void RemoveOnAnyHitCallback(HitToken token) = 0;

    HitToken AddOnHealthHitCallback(HitCallback callback) { return OnHealthHitCallback.add(std::move(callback)); }
    void RemoveOnHealthHitCallback(HitToken token) { OnHealthHitCallback.remove(token); }

    const std::shared_ptr<BulletItem>& GetShellItem() const { return shellItem; }
    void SetShellItem(std::shared_ptr<BulletItem> value) { shellItem = std::move(value); }
    engine::rigid_body* GetShellRigidbody() const { return shellRigidbody.get(); }
    void SetShellRigidbody(engine::rigid_body* value) { shellRigidbody = value; }
    engine::collider* GetShellCollider() const { return shellCollider.get(); }
    void SetShellCollider(engine::collider* value) { shellCollider = value; }
    engine::audio_source* GetAudioSource() const { return audioSource.get(); }
    void SetAudioSource(engine::audio_source* value) { audioSource = value; }
    engine::event_list<>& OnAnyHitEvent() { return onAnyHitEvent; }
    void OnAnyHitEvent(engine::event_list<> value) { onAnyHitEvent = std::move(value); }
    engine::event_list<>& OnHealthHitEvent() { return onHealthHitEvent; }
    void OnHealthHitEvent(engine::event_list<> value) { onHealthHitEvent = std::move(value); }

    std::shared_ptr<BulletItem> shellItem;
    engine::event_list<> onAnyHitEvent;
    engine::event_list<> onHealthHitEvent;

protected:
    void StopBody();

    engine::handle<engine::rigid_body> shellRigidbody;
    engine::handle<engine::collider> shellCollider;
    engine::handle<engine::audio_source> audioSource;
    engine::callback_list<engine::transform*> OnHealthHitCallback;
};

} // namespace TarvikFPSRuntime
