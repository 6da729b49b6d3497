/*
 * Splits ranged combat between a per-frame Update, which turns and moves the character, and a
 * routine that paces shots and reloads with its own waits. The two share target and bulletCount:
 * Update starts the routine only while a target is held, and the routine reads both afresh each
 * time it wakes. Initialize has to run first, since it creates the routine object and records the
 * magazine size; without that object Update still turns and moves the character but starts no
 * shooting.
 */
#include "framework/characters/ai/behaviours/ai_ranged_combat_behaviour.h"

#include "engine/app/random.h"
#include "engine/core/scene_object.h"
#include "framework/characters/ai/ai_report.h"
#include "framework/characters/ai/behaviours/combat_steps.h"
#include "framework/characters/ai/core/ai_core.h"

namespace TarvikFPSRuntime::AI {

// Subscribers are not copied, so the copy's callbacks reach nobody until someone registers with
// it.
AIRangedCombatBehaviour::AIRangedCombatBehaviour(const AIRangedCombatBehaviour& other)
    : AIBehaviourOf(other), bulletItem(other.bulletItem), firePoint(other.firePoint), fireRate(other.fireRate),
      fireRange(other.fireRange), targetOffset(other.targetOffset), fireSound(other.fireSound),
      fireState(other.fireState), fireEffects(other.fireEffects), bulletCount(other.bulletCount),
      reloadTime(other.reloadTime), reloadSound(other.reloadSound), reloadState(other.reloadState),
      tactic(other.tactic), randomTactic(other.randomTactic), distance(other.distance),
      storedBulletCount(other.storedBulletCount) {}

void AIRangedCombatBehaviour::Initialize(AICore& core_) {
    CombatBehaviour::Initialize(core_);
    fireCoroutine.emplace(core_);
    // The magazine size is whatever is loaded at this moment: initialised with 12 bullets, each
    // MakeReload brings the count back to 12, until SetStoredBulletCount changes it.
    storedBulletCount = bulletCount;
    // The cast relies on the tactics being numbered from 0 without gaps and on TacticCount
    // matching them.
    if (randomTactic) tactic = static_cast<Tactic>(engine::random::range(0, TacticCount));
}

std::optional<engine::vec3> AIRangedCombatBehaviour::TacticDestination(engine::vec3 at) const {
    switch (tactic) {
    case Tactic::InPlace:
        return std::nullopt;
    case Tactic::Spin: {
        const engine::transform* self = transform.get();
        return at + (self != nullptr ? self->right() : engine::vec3::right()) * distance;
    }
    case Tactic::GetAroundFront:
        return at + engine::vec3::forward() * distance;
    case Tactic::GetAroundBack:
        return at - engine::vec3::forward() * distance;
    case Tactic::GetAroundLeft:
        return at - engine::vec3::right() * distance;
    case Tactic::GetAroundRight:
        return at + engine::vec3::right() * distance;
    }
    // Reached only if tactic holds a number outside the enumerators; the caller then stops the
    // agent as for InPlace.
    return std::nullopt;
}

void AIRangedCombatBehaviour::Update() {
    if (!Sense()) return;
    const engine::transform* t = target.get();
    if (t == nullptr) return;
    if (fireCoroutine) fireCoroutine->Start([this] { return ShootingProcessing(); });
    // Turning comes before TacticDestination because Spin reads the character's own right axis,
    // which this call turns.
    CombatSteps::Face(*transform, *t, rotateSpeed);
    engine::nav_agent* agent = navMeshAgent.get();
    if (agent == nullptr) return;
    if (const std::optional<engine::vec3> to = TacticDestination(t->position()))
        agent->set_destination(*to);
    else
        agent->set_is_stopped(true);
}

void AIRangedCombatBehaviour::Stop() {
    AIBehaviour::Stop();
    if (fireCoroutine) fireCoroutine->Stop();
}

engine::routine AIRangedCombatBehaviour::ShootingProcessing() {
    // Both waits are read once per run, so a changed fireRate or reloadTime takes effect only when
    // the routine next starts.
    const float fireWait = fireRate;
    const float reloadWait = reloadTime;
    while (true) {
        // The count is tested before the target, which lets an empty magazine reload with nobody
        // in view. The wait follows the last shot too: 30 bullets at 0.9 s put the reload about 27
        // s after the first shot, and with 1.5 s of reloading the magazine is full at about 28.5
        // s.
        if (bulletCount > 0) {
            if (!target) co_return;
            MakeShoot();
            OnFireCallback.raise();
            co_await engine::wait_seconds{fireWait};
            continue;
        }
        PlayReloadAnimation();
        if (engine::audio_source* source = audioSource.get(); source != nullptr && reloadSound) {
            source->set_clip(reloadSound);
            source->play();
        }
        BeforeReloadCallback.raise();
        co_await engine::wait_seconds{reloadWait};
        MakeReload();
        AfterReloadCallback.raise();
    }
}

void AIRangedCombatBehaviour::MakeShoot() {
    const engine::transform* t = target.get();
    const engine::transform* origin = firePoint ? firePoint.get() : transform.get();
    if (t != nullptr && origin != nullptr) {
        if (AIReport::Observed()) AIReport::Line(transform->object().name() + " fires at " + t->object().name());
        const engine::vec3 aim = t->position() + engine::vec3::up() * targetOffset;
        const engine::vec3 direction = CombatSteps::AimDirection(origin->position(), aim, accuracy);
        const BulletItem* bullet = bulletItem.get();
        // Without a bullet item the shot still flies, harmless and unmarked.
        const CombatSteps::Strike strike =
            bullet != nullptr ? CombatSteps::Strike{bullet->decalMapping.get(), bullet->damage, bullet->impulse}
                              : CombatSteps::Strike{nullptr, 0, 0, false};
        CombatSteps::Hit(*origin, direction, fireRange, cullingLayer, strike);
    }
    // Outside the target check, so a call without a target still uses a bullet. The routine
    // depends on this decrement to reach its reload branch; an override has to keep it.
    bulletCount -= 1;
    PlayFireAnimation();
    for (const auto& e : fireEffects)
        if (engine::particle_system* effect = e.get()) effect->play();
    if (engine::audio_source* source = audioSource.get(); source != nullptr && fireSound) {
        // Fire and reload sounds share one source, so the clip is set again before every play.
        source->set_clip(fireSound);
        source->play();
    }
}

} // namespace TarvikFPSRuntime::AI
