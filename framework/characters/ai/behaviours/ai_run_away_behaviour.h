#pragma once
// Keeps away from the target: every frame the target stands closer than minDistance (strictly), the agent heads
// for the point as far on the other side of the character.
#include "engine/core/handle.h"
#include "engine/core/transform.h"
#include "framework/characters/ai/core/ai_behaviour.h"
#include "framework/characters/ai/core/options_attributes.h"

namespace TarvikFPSRuntime::AI {

class AIRunAwayBehaviour : public AIBehaviourOf<AIRunAwayBehaviour> {
public:
    static constexpr AIBehaviourOptionsAttribute Options{"Movement/Run Away"};

    void Initialize(AICore& core_) override;
    void Update() override;

    engine::transform* GetTarget() const { return target.get(); }
    void SetTarget(engine::transform* value) { target = value; }
    float GetMinDistance() const { return minDistance; }
    void SetMinDistance(float value) { minDistance = value; }

    // Designer data.
    engine::handle<engine::transform> target;
    float minDistance = 5; // metres

private:
    engine::handle<engine::transform> transform;
};

} // namespace TarvikFPSRuntime::AI
