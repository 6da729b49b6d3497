// Follow and run away: destinations set every frame.
#include "engine/core/scene_object.h"
#include "framework/characters/ai/behaviours/ai_follow_behaviour.h"
#include "framework/characters/ai/behaviours/ai_run_away_behaviour.h"
#include "framework/characters/ai/core/ai_core.h"

namespace TarvikFPSRuntime::AI {

// The destination is renewed on each update because the target may move. Without an agent or a
// target nothing is set.
void AIFollowBehaviour::Update() {
    engine::nav_agent* agent = navMeshAgent.get();
    const engine::transform* t = target.get();
    if (agent != nullptr && t != nullptr) agent->set_destination(t->position());
}

void AIRunAwayBehaviour::Initialize(AICore& core_) {
    AIBehaviour::Initialize(core_);
    transform = core_.transform();
}

void AIRunAwayBehaviour::Update() {
    engine::nav_agent* agent = navMeshAgent.get();
    const engine::transform* t = target.get();
    const engine::transform* self = transform.get();
    if (agent == nullptr || t == nullptr || self == nullptr) return;
    const engine::vec3 at = self->position();
    const engine::vec3 from = t->position();
    // With the agent at x = 3 and the target at x = 1, the distance 2 is below 5 and the new
    // destination is x = 5. At minDistance or beyond, no new destination is given and the last one
    // stands.
    if (engine::vec3::distance(at, from) < minDistance) agent->set_destination(at + (at - from));
}

} // namespace TarvikFPSRuntime::AI
