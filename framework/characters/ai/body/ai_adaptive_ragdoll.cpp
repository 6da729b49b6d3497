/*
 * Decides when the character falls and when it rises, leaving the ragdoll itself to
 * CharacterRagdoll. on_frame and on_collision_enter both start a fall through RagdollIn. The
 * callbacks added at the first frame switch the collider and stamp the time of the fall, and
 * on_frame reads that stamp through DelayElapsed before it calls GetUp.
 */
#include "framework/characters/ai/body/ai_adaptive_ragdoll.h"

#include <cmath>

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/physics/collision.h"
#include "framework/characters/ai/core/ai_core.h"

namespace TarvikFPSRuntime::AI {

AIAdaptiveRagdoll::AIAdaptiveRagdoll(const AIAdaptiveRagdoll& other)
    : component_of(other), relativeVelocityLimit(other.relativeVelocityLimit), standDelay(other.standDelay) {}

void AIAdaptiveRagdoll::on_create() {
    CharacterRagdoll::on_create();
    engine::scene_object& o = object();
    animator = o.get_component<engine::animator>();
    controller = o.get_component<AICore>();
    controllerCollider = o.get_component<engine::collider>();
    navMeshAgent = o.get_component<engine::nav_agent>();
    health = o.get_component<CharacterHealth>();
}

void AIAdaptiveRagdoll::on_first_frame() {
    CharacterRagdoll::on_first_frame();
    AddBeforeRagdollCallback([this] {
        if (engine::collider* c = controllerCollider.get()) c->set_enabled(false);
    });
    AddOnGetUpCallback([this] {
        if (engine::collider* c = controllerCollider.get()) c->set_enabled(true);
    });
    AddOnRagdollCallback([this] { storedDelayTime = engine::time().time; });
}

void AIAdaptiveRagdoll::on_frame() {
    // The absolute value makes a fast rise count like a fast drop: at a limit of 10, both 12 and
    // -12 trip it. The state test keeps a body that is already limp from being thrown again.
    if (RagdollStateIs(RagdollState::Animated) && std::fabs(GetControllerVelocity().y) >= relativeVelocityLimit)
        RagdollIn();
    else if (IsStablePosition() && DelayElapsed() && HealthCondition())
        GetUp();
}

void AIAdaptiveRagdoll::on_collision_enter(const engine::collision& contact) {
    if (!enabled() || !RagdollStateIs(RagdollState::Animated)) return;
    // Squared lengths are compared, which saves a square root: at a limit of 10 the bound is 100,
    // and exactly 10 m/s passes.
    if (contact.relative_velocity.sqr_length() < relativeVelocityLimit * relativeVelocityLimit) return;
    RagdollIn();
    OnCollisionVelocityLimitCallback.raise(contact);
}

bool AIAdaptiveRagdoll::DelayElapsed() const {
    // A stamp of 0 means no fall yet. After a fall at 20 s with a delay of 1.5, this turns true at
    // 21.5 s.
    return storedDelayTime > 0 && engine::time().time - storedDelayTime >= standDelay;
}

bool AIAdaptiveRagdoll::HealthCondition() const {
    const CharacterHealth* h = health.get();
    return h == nullptr || h->IsAlive();
}

engine::vec3 AIAdaptiveRagdoll::GetControllerVelocity() {
    const engine::nav_agent* agent = navMeshAgent.get();
    // Without an agent the speed is zero, so with a limit above 0 only a collision can start the
    // fall.
    return agent != nullptr ? agent->velocity() : engine::vec3{};
}

void AIAdaptiveRagdoll::SwitchComponentsEnabled(bool enabled) {
    CharacterRagdoll::SwitchComponentsEnabled(enabled);
    // A character that died while getting up stays switched off.
    if (enabled && !HealthCondition()) return;
    if (AICore* c = controller.get()) c->Enabled(enabled);
}

} // namespace TarvikFPSRuntime::AI
