// The body parts that follow the core: they take it at creation and switch on and off with it.
#include "engine/core/scene_object.h"
#include "framework/characters/ai/body/ai_footstep_sound_system.h"
#include "framework/characters/ai/body/ai_ik_system.h"
#include "framework/characters/ai/core/ai_core.h"

namespace TarvikFPSRuntime::AI {

namespace {

// Looks for the core on the follower's own object and subscribes the follower to its on/off event.
// Returns null when there is no core; the follower then keeps its own enabled state.
AICore* FollowCore(engine::component& follower) {
    AICore* core = follower.object().get_component<AICore>();
    if (core == nullptr) return nullptr;
    const engine::handle<engine::component> self(follower);
    // The core holds this listener and may outlive the follower, so it captures a handle and
    // checks it at each call.
    core->AddOnEnabledCallback([self](bool on) {
        if (engine::component* c = self.get()) c->set_enabled(on);
    });
    return core;
}

engine::vec3 AgentVelocity(const engine::handle<AICore>& core) {
    const AICore* c = core.get();
    return c != nullptr ? c->GetVelocity() : engine::vec3{};
}

} // namespace

void AIIKSystem::on_create() {
    engine::scene_object& o = object();
    controller = FollowCore(*this);
    animator = o.get_component<engine::animator>();
    capsuleCollider = o.get_component<engine::capsule_collider>();
}

engine::vec3 AIIKSystem::GetVelocity() { return AgentVelocity(controller); }
AICore* AIIKSystem::GetAIController() const { return controller.get(); }
// Changes only the core the velocity is read from; the on/off listener stays with the core found
// at creation.
void AIIKSystem::SetAIController(AICore* value) { controller = value; }

void AIFootstepSoundSystem::on_create() {
    FootstepSoundSystem::on_create();
    core = FollowCore(*this);
    navMeshAgent = object().get_component<engine::nav_agent>();
}

// Reads the agent directly, not through the core, so it still works on an object without one.
engine::vec3 AIFootstepSoundSystem::GetVelocity() {
    const engine::nav_agent* agent = navMeshAgent.get();
    return agent != nullptr ? agent->velocity() : engine::vec3{};
}
AICore* AIFootstepSoundSystem::GetCore() const { return core.get(); }

} // namespace TarvikFPSRuntime::AI
