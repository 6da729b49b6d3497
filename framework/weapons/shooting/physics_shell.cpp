/*
 * Supplies what the projectiles share: finding their components, stopping the body, and sending
 * damage and push to a hit transform. Derived classes own the any-hit list and decide when to call
 * these helpers.
 */
#include "framework/weapons/shooting/physics_shell.h"

#include "engine/audio/audio_source.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "framework/characters/health/health_component.h"

namespace TarvikFPSRuntime {

void PhysicsShell::on_create() {
    PoolObject::on_create();
    shellRigidbody = object().get_component<engine::rigid_body>();
    shellCollider = object().get_component<engine::collider>();
    audioSource = object().get_component<engine::audio_source>();
    // Reaches the derived class's list through a virtual call, which works here because the object
    // is already fully constructed.
    AddOnAnyHitCallback([this](engine::transform*) { onAnyHitEvent.invoke(); });
    AddOnHealthHitCallback([this](engine::transform*) { onHealthHitEvent.invoke(); });
}

void PhysicsShell::StopBody() {
    if (engine::rigid_body* body = shellRigidbody.get()) {
        body->set_velocity({});
        body->set_angular_velocity({});
    }
}

// The body is stopped first, while the projectile is still out of the pool.
void PhysicsShell::Push() {
    StopBody();
    PoolObject::Push();
}

void PhysicsShell::SendDamage(engine::transform* other, int damage) {
    if (other == nullptr) return;
    auto* health = other->object().get_component<HealthComponent>();
    if (health == nullptr) return;
    health->TakeDamage(damage);
    // Raised only when a health component was found, and after the damage was applied.
    OnHealthHitCallback.raise(other);
}

// The push ignores where the target lies: with forward (0, 0, 1) and an impulse of 1.75 it is (0,
// 0, 1.75). Targets without a rigid body are left alone.
void PhysicsShell::SendImpulse(engine::transform* other, float impulse) {
    if (other == nullptr) return;
    if (auto* body = other->object().get_component<engine::rigid_body>())
        body->add_force(transform().forward() * impulse, engine::force_mode::impulse);
}

} // namespace TarvikFPSRuntime
