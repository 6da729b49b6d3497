/*
 * Takes the agent from the core at initialisation and reads its path state at each test.
 */
#include "framework/characters/ai/conditions/on_destination_reach_condition.h"

#include "framework/characters/ai/core/ai_core.h"
#include "framework/core/utility/a_math.h"

namespace TarvikFPSRuntime::AI {

void OnDestinationReachCondition::Initialize(AICore& core_) {
    Condition::Initialize(core_);
    navMeshAgent = core_.GetNavMeshAgent();
}

bool OnDestinationReachCondition::IsExecuted() {
    const engine::nav_agent* agent = navMeshAgent.get();
    // With stopping distance 1 and tolerance 0.1, a remaining 1.05 holds and 1.2 does not. A null
    // agent gives false.
    return agent != nullptr && !agent->path_pending() &&
           AMath::Approximately(agent->remaining_distance(), agent->stopping_distance(), tolerance) &&
           agent->has_path();
}

} // namespace TarvikFPSRuntime::AI
