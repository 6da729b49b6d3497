/*
 * Turns a bullet's first contact into damage, push and a decal, then raises the any-hit callbacks,
 * one of which returns the bullet to its pool.
 */
#include "framework/weapons/shooting/physics_bullet.h"

#include "engine/core/scene_object.h"
#include "engine/physics/collision.h"
#include "framework/weapons/decals/decal.h"

namespace TarvikFPSRuntime {

void PhysicsBullet::on_create() {
    PhysicsShell::on_create();
    // The token is kept so that a derived class can remove this immediate return to the pool.
    pushToken = AddOnAnyHitCallback([this](engine::transform* other) { Push(other); });
}

void PhysicsBullet::Push(engine::transform* /*other*/) { Push(); }

void PhysicsBullet::on_collision_enter(const engine::collision& contact) {
    if (!object().active_in_hierarchy()) return;
    Hit(contact);
}

void PhysicsBullet::Hit(const engine::collision& contact) {
    engine::transform* other = contact.transform;
    if (shellItem) {
        SendDamage(other, shellItem->damage);
        SendImpulse(other, shellItem->impulse);
        // front() on an empty contact list would be undefined, so such a hit leaves no decal.
        if (!contact.contacts.empty()) Decal::Spawn(shellItem->decalMapping.get(), contact.contacts.front());
    }
    // Raised last because the callback registered in on_create pushes the bullet back, and the
    // steps above still need it in place.
    OnAnyHitCallback.raise(other);
}

} // namespace TarvikFPSRuntime
