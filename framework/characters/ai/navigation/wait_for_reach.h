#pragma once
// A wait that lasts until the agent has arrived: it goes on while the agent's path is pending, its remaining
// distance is above the stopping distance, or it still has a path (the agent drops its path the step after it
// arrives, see nav_agent.h). A missing agent ends it at once.
#include "engine/core/handle.h"
#include "engine/nav/nav_agent.h"
#include "framework/core/coroutines/tarvik_yield_instruction.h"

namespace TarvikFPSRuntime::AI {

class WaitForReach : public TarvikYieldInstruction {
public:
    explicit WaitForReach(engine::nav_agent* navMeshAgent_) : navMeshAgent(navMeshAgent_) {}

protected:
    bool Update() override;

private:
    engine::handle<engine::nav_agent> navMeshAgent;
};

} // namespace TarvikFPSRuntime::AI
