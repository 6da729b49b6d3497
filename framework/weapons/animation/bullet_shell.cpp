/*
 * Gives a shell its push and its landing sound, through components looked up once at creation and
 * tested at each use.
 */
#include "framework/weapons/animation/bullet_shell.h"

#include "engine/core/scene_object.h"
#include "engine/physics/collision.h"

namespace TarvikFPSRuntime {

void BulletShell::on_create() {
    PoolObject::on_create();
    audioSource = object().get_component<engine::audio_source>();
    rigidbody = object().get_component<engine::rigid_body>();
}

void BulletShell::Throw(engine::vec3 direction, float force) {
    engine::rigid_body* body = rigidbody.get();
    if (body == nullptr) return;
    body->add_force(direction * force, engine::force_mode::impulse);
    // The torque uses the same vector as the push, so the spin is about the direction of the
    // throw.
    body->add_torque(direction * force, engine::force_mode::impulse);
}

void BulletShell::on_collision_enter(const engine::collision& contact) {
    // Comparing squares avoids a root: the default threshold of 2 means about 1.41 m/s.
    if (contact.relative_velocity.sqr_length() < relativeVelocity || !sound) return;
    if (engine::audio_source* source = audioSource.get(); source != nullptr && object().active_in_hierarchy())
        source->play_one_shot(sound);
}

} // namespace TarvikFPSRuntime
