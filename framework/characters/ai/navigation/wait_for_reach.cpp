/*
 * Answers from the agent's current state whether the wait goes on; one true test of the three is
 * enough.
 */
#include "framework/characters/ai/navigation/wait_for_reach.h"

namespace TarvikFPSRuntime::AI {

bool WaitForReach::Update() {
    const engine::nav_agent* agent = navMeshAgent.get();
    if (agent == nullptr) return false;
    return agent->path_pending() || agent->remaining_distance() > agent->stopping_distance() || agent->has_path();
}

} // namespace TarvikFPSRuntime::AI
