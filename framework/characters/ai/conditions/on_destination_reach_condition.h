#pragma once
// Holds while the character's agent has a path that is not pending and whose remaining distance is within
// `tolerance` (metres, exclusive) of the stopping distance: the agent stands at its destination.
#include "engine/core/handle.h"
#include "engine/nav/nav_agent.h"
#include "framework/characters/ai/core/condition.h"
#include "framework/characters/ai/core/options_attributes.h"

namespace TarvikFPSRuntime::AI {

class OnDestinationReachCondition : public ConditionOf<OnDestinationReachCondition> {
public:
    static constexpr ConditionOptionsAttribute Options{"NavMeshAgent/On Destination Reach",
                                                       "Return true when target destination is reached."};

    void Initialize(AICore& core_) override;
    bool IsExecuted() override;

    float GetTolerance() const { return tolerance; }
    void SetTolerance(float value) { tolerance = value; }

    // Designer data.
    float tolerance = 0.1f;

private:
    engine::handle<engine::nav_agent> navMeshAgent;
};

} // namespace TarvikFPSRuntime::AI
