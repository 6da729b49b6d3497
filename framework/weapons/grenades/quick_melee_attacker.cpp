/*
 * Runs a short-range ray attack off a polling routine that lives from activation to deactivation.
 * The routine waits for the key and then hands over to Attack, which casts the ray and takes the
 * hit transform through animation, damage, sound, decal and hit callback in that order. The
 * animator, audio source and state hash are fetched at creation, so an attack does not search its
 * own object for them.
 */
#include "framework/weapons/grenades/quick_melee_attacker.h"

#include "engine/anim/animator.h"
#include "engine/anim/name_hash.h"
#include "engine/audio/audio_source.h"
#include "engine/core/scene_object.h"
#include "engine/input/input_state.h"
#include "engine/physics/physics_world.h"
#include "framework/characters/health/character_health.h"
#include "framework/weapons/decals/decal.h"

namespace TarvikFPSRuntime {

void QuickMeleeAttacker::on_create() {
    animator = object().get_component<engine::animator>();
    audioSource = object().get_component<engine::audio_source>();
    attackStateHash = engine::string_to_hash(attackState);
}

void QuickMeleeAttacker::on_activate() { attackRun = start_routine(AttackProcessing()); }

void QuickMeleeAttacker::on_deactivate() {
    // Stopping during the wind-up cancels the blow, because the routine reaches Attack only after
    // that wait.
    stop_routine(attackRun);
    attackRun = {};
}

engine::routine QuickMeleeAttacker::AttackProcessing() {
    // The two waits are made once, at the start: a change of the times reaches the next run.
    const engine::wait_seconds windUp{timeToAttack};
    const engine::wait_seconds rate{attackRate};
    for (;;) {
        // With timeToAttack 0.3 and attackRate 0.5, a press at 0 s strikes at about 0.3 s and the
        // key is read again just after 0.8 s.
        if (engine::input_state::current().key_down(attackKey)) {
            co_await windUp;
            Attack();
            co_await rate;
        }
        // Without this the loop would never suspend while the key is up, and the frame would not
        // end.
        co_await engine::next_frame{};
    }
}

void QuickMeleeAttacker::Attack() {
    engine::physics_world* physics = engine::physics_world::current();
    const engine::transform* point = attackPoint.get();
    engine::ray_hit hit;
    if (physics != nullptr && point != nullptr &&
        physics->ray_cast(point->position(), point->forward(), hit, range,
                          {.layer_mask = attackLayer, .triggers = engine::trigger_interaction::ignore})) {
        // Held as a handle because the damage can destroy the target; the decal and the hit
        // callback are then skipped.
        const engine::handle<engine::transform> other = hit.transform;
        PlayAttackAnimation();
        SendDamage(other.get());
        PlayAttackSound();
        if (other) {
            Decal::Spawn(decalMapping.get(), hit);
            OnAttackHittedCallback.raise(other.get());
        }
    }
    OnAttackCallback.raise();
}

void QuickMeleeAttacker::SendDamage(engine::transform* other) {
    if (other == nullptr) return;
    auto* health = other->object().get_component<CharacterHealth>();
    if (health == nullptr) return;
    // Taken before the damage, so that a target destroyed by it is not handed to the listeners.
    const engine::handle<engine::transform> target = other;
    health->TakeDamage(damage);
    if (target) OnAttackHealthHitCallback.raise(target.get());
}

void QuickMeleeAttacker::PlayAttackAnimation() {
    if (engine::animator* a = animator.get()) a->play_in_fixed_time(attackStateHash, 0, AttackStateOffset);
}

void QuickMeleeAttacker::PlayAttackSound() {
    if (engine::audio_source* source = audioSource.get(); source != nullptr && attackSound)
        source->play_one_shot(attackSound);
}

void QuickMeleeAttacker::SetAttackState(std::string value) {
    attackState = std::move(value);
    // Hashed from the member, since value has been moved from by now.
    attackStateHash = engine::string_to_hash(attackState);
}

engine::audio_source* QuickMeleeAttacker::GetAudioSource() const { return audioSource.get(); }
void QuickMeleeAttacker::SetAudioSource(engine::audio_source* value) { audioSource = value; }
engine::animator* QuickMeleeAttacker::GetAnimator() const { return animator.get(); }
void QuickMeleeAttacker::SetAnimator(engine::animator* value) { animator = value; }

} // namespace TarvikFPSRuntime
