#pragma once
// A pooled bullet: at its first contact it damages and pushes what it hit, leaves a decal at the contact point and
// goes back to its pool. Contacts that reach it after it went back (several in one step) do nothing.
#include "framework/weapons/shooting/physics_shell.h"

namespace TarvikFPSRuntime {

class PhysicsBullet : public engine::component_of<PhysicsBullet, PhysicsShell> {
public:
    void on_create() override;
    void on_collision_enter(const engine::collision& contact) override;
    HitToken AddOnAnyHitCallback(HitCallback callback) override { return OnAnyHitCallback.add(std::move(callback)); }
    void RemoveOnAnyHitCallback(HitToken token) override { OnAnyHitCallback.remove(token); }

    void Push(engine::transform* other);
    using PhysicsShell::Push;

protected:
    // The bullet's own hit: damage, push, decal, then the any-hit event.
    void Hit(const engine::collision& contact);

    engine::callback_list<engine::transform*> OnAnyHitCallback;
    HitToken pushToken = 0;
};

} // namespace TarvikFPSRuntime
