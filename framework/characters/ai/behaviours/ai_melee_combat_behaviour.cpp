/*
 * Runs close combat one frame at a time: Update leaves early when Sense returns false or no target
 * is held, otherwise it turns the character and either chases or counts toward the next strike.
 * MakeAttack carries out a single strike through the CombatSteps helpers and knows nothing of
 * timing. Called directly, it neither waits for nor resets storedTime, and OnAttackCallback stays
 * silent because Update raises it.
 */
#include "framework/characters/ai/behaviours/ai_melee_combat_behaviour.h"

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "framework/characters/ai/ai_report.h"
#include "framework/characters/ai/behaviours/combat_steps.h"

namespace TarvikFPSRuntime::AI {

// Listeners and storedTime are left out, so a copy starts with no subscribers and no interval
// begun. A new designer field must be added to this list to be copied.
AIMeleeCombatBehaviour::AIMeleeCombatBehaviour(const AIMeleeCombatBehaviour& other)
    : AIBehaviourOf(other), attackPoint(other.attackPoint), attackDamage(other.attackDamage),
      attackImpulse(other.attackImpulse), attackSpeed(other.attackSpeed), attackRange(other.attackRange),
      attackSound(other.attackSound), attackState(other.attackState), decalMapping(other.decalMapping),
      attackDistance(other.attackDistance) {}

void AIMeleeCombatBehaviour::OnFindTargetsCallback() {
    if (const AIFieldOfView* fov = fieldOfView.get()) target = fov->GetVisibleTarget(0);
}

void AIMeleeCombatBehaviour::Update() {
    if (!Sense()) return;
    const engine::transform* t = target.get();
    if (t == nullptr) return;
    engine::transform& self = *transform;
    CombatSteps::Face(self, *t, rotateSpeed);
    if (engine::vec3::distance(self.position(), t->position()) > attackDistance) {
        if (engine::nav_agent* agent = navMeshAgent.get()) agent->set_destination(t->position());
        return;
    }
    const double now = engine::time().time;
    // With attackSpeed 0.9, coming within reach at 10.0 gives a strike on the first frame at 10.9
    // or later; the reset to 0 lets the next frame begin a new interval. Chasing does not clear
    // it, so time out of reach counts too.
    if (storedTime == 0) storedTime = now;
    if (storedTime > 0 && now - storedTime >= attackSpeed) {
        MakeAttack();
        OnAttackCallback.raise();
        storedTime = 0;
    }
}

void AIMeleeCombatBehaviour::MakeAttack() {
    const engine::transform* t = target.get();
    const engine::transform* origin = attackPoint ? attackPoint.get() : transform.get();
    if (t == nullptr || origin == nullptr) return;
    if (AIReport::Observed()) AIReport::Line(transform->object().name() + " strikes " + t->object().name());
    const engine::vec3 direction = CombatSteps::AimDirection(origin->position(), t->position(), accuracy);
    CombatSteps::Hit(*origin, direction, attackRange, cullingLayer, {decalMapping.get(), attackDamage, attackImpulse});
    PlayAttackAnimation();
    if (engine::audio_source* source = audioSource.get(); source != nullptr && attackSound)
        source->play_one_shot(attackSound);
}

void AIMeleeCombatBehaviour::PlayAttackAnimation() { CombatSteps::PlayState(animator.get(), attackState); }

} // namespace TarvikFPSRuntime::AI
