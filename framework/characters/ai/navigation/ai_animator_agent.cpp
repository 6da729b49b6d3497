/*
 * Turns the gap between the agent's next position and the character into animator parameters, and
 * moves the character in the root-motion step. Each frame VelocityProcessing must run before
 * ParametersProcessing, which sends the velocity just computed. A missing agent leaves the
 * velocity as it was, and a missing animator skips the parameters.
 */
#include "framework/characters/ai/navigation/ai_animator_agent.h"

#include <algorithm>

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/math/scalar.h"
#include "framework/characters/ai/core/ai_core.h"

namespace TarvikFPSRuntime::AI {

void AIAnimatorAgent::on_create() {
    animator = object().get_component<engine::animator>();
    navMeshAgent = object().get_component<engine::nav_agent>();
    core = object().get_component<AICore>();
    // With its own position updates on, the agent would move the transform itself and close the
    // gap that VelocityProcessing measures.
    if (engine::nav_agent* agent = navMeshAgent.get()) agent->set_update_position(false);
}

AICore* AIAnimatorAgent::GetController() const { return core.get(); }

void AIAnimatorAgent::SetController(AICore* value) { core = value; }

void AIAnimatorAgent::on_frame() {
    VelocityProcessing();
    ParametersProcessing();
}

void AIAnimatorAgent::VelocityProcessing() {
    const engine::nav_agent* agent = navMeshAgent.get();
    if (agent == nullptr) return;
    const engine::transform& t = transform();
    const engine::vec3 w = agent->next_position() - t.position();
    const engine::vec2 d{engine::vec3::dot(w, t.right()), engine::vec3::dot(w, t.forward())};
    const float dt = engine::time().delta;
    // The share of the gap taken this frame: 0.03 s gives 0.2, and a frame of 0.15 s or longer
    // gives 1, which drops the old value entirely.
    const float s = engine::mathf::clamp01(std::min(1.0f, dt / 0.15f));
    smoothDeltaPosition = smoothDeltaPosition + (d - smoothDeltaPosition) * s;
    // A near-zero frame time keeps the last velocity instead of dividing by it.
    if (dt > 0.00001f) velocity = smoothDeltaPosition / dt;
}

void AIAnimatorAgent::ParametersProcessing() {
    engine::animator* a = animator.get();
    if (a == nullptr) return;
    a->set_float(speedParameter.GetNameHash(), velocity.y);
    a->set_float(directionParameter.GetNameHash(), velocity.x);
}

void AIAnimatorAgent::Crouching(bool value) {
    if (engine::animator* a = animator.get()) a->set_bool(crouchingParameter.GetNameHash(), value);
}

void AIAnimatorAgent::on_root_motion() {
    engine::nav_agent* agent = navMeshAgent.get();
    engine::animator* a = animator.get();
    if (agent == nullptr) return;
    const AICore* c = core.get();
    // A missing core counts as switched off; without an animator as well, nothing moves.
    if (c != nullptr && c->Enabled()) {
        agent->set_base_offset(defaultOffset);
        transform().set_position(agent->next_position());
    } else if (a != nullptr) {
        agent->set_next_position(a->root_position());
        a->apply_builtin_root_motion();
    }
}

} // namespace TarvikFPSRuntime::AI
