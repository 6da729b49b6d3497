/*
 * Replaces the bullet's reaction to a hit with an explosion. The first contact damages and pushes
 * the surroundings, then runs the bullet's Hit, whose any-hit event leads to Explode. The exploded
 * flag blocks further contacts until on_activate clears it for the next launch.
 */
#include "framework/weapons/shooting/physics_rocket.h"

#include "engine/audio/audio_source.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/particle_system.h"

namespace TarvikFPSRuntime {

void PhysicsRocket::on_create() {
    PhysicsBullet::on_create();
    // Must follow the base on_create, since pushToken belongs to the bullet; Explode takes the
    // place of the listener removed here.
    RemoveOnAnyHitCallback(pushToken);
    AddOnAnyHitCallback([this](engine::transform*) { Explode(); });
    // Undoes what Explode left behind, the shown effect and the kinematic body, so the pooled
    // rocket can fly again.
    AddOnBeforePushCallback([this] {
        if (engine::particle_system* effect = explosionEffect.get()) effect->object().set_active(false);
        if (engine::rigid_body* body = shellRigidbody.get()) body->set_kinematic(false);
    });
}

void PhysicsRocket::on_activate() {
    PhysicsBullet::on_activate();
    exploded = false;
}

void PhysicsRocket::Explode() {
    if (engine::rigid_body* body = shellRigidbody.get()) {
        body->set_kinematic(true);
        body->set_velocity({});
    }
    if (engine::particle_system* effect = explosionEffect.get()) {
        effect->object().set_active(true);
        effect->play();
    }
    if (engine::audio_source* source = audioSource.get(); source != nullptr && explosionSound)
        source->play_one_shot(explosionSound);
}

void PhysicsRocket::on_collision_enter(const engine::collision& contact) {
    if (exploded || !object().active_in_hierarchy()) return;
    // Set before any damage goes out, so a contact arriving meanwhile cannot refill overlap during
    // the loop.
    exploded = true;
    StopBody();
    engine::transform* other = contact.transform;
    engine::physics_world* physics = engine::physics_world::current();
    if (other != nullptr && physics != nullptr) {
        // The sphere is centred on the hit transform's position, not on the contact point.
        physics->overlap_sphere(other->position(), damageRadius, overlap,
                                {.layer_mask = cullingLayer, .triggers = engine::trigger_interaction::ignore});
        // Damage can switch objects off or destroy them: hold each collider by handle across the calls.
        for (engine::collider* found : overlap) {
            const engine::handle<engine::collider> kept(found);
            engine::collider* c = kept.get();
            // The directly hit transform is left out because Hit deals with it below. Two
            // colliders on one other transform send overlapDamage twice, 10 points at the default
            // 5.
            if (c == nullptr || &c->transform() == other) continue;
            SendDamage(&c->transform(), overlapDamage);
            if ((c = kept.get()) != nullptr) SendImpulse(&c->transform(), overlapImpulse);
        }
    }
    Hit(contact);
}

} // namespace TarvikFPSRuntime
