#pragma once
// Heads for the target: every frame the agent's destination is the target's position.
#include "engine/core/handle.h"
#include "engine/core/transform.h"
#include "framework/characters/ai/core/ai_behaviour.h"
#include "framework/characters/ai/core/options_attributes.h"

namespace TarvikFPSRuntime::AI {

class AIFollowBehaviour : public AIBehaviourOf<AIFollowBehaviour> {
public:
    static constexpr AIBehaviourOptionsAttribute Options{"Movement/Follow"};

    void Update() override;

    engine::transform* GetTarget() const { return target.get(); }
    void SetTarget(engine::transform* value) { target = value; }

    // Designer data.
    engine::handle<engine::transform> target;
};

} // namespace TarvikFPSRuntime::AI
