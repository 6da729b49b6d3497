#pragma once
// Holds from the field of view's lost event until its next find event (not before the first loss).
#include "framework/characters/ai/conditions/field_of_view_condition.h"
#include "framework/characters/ai/core/options_attributes.h"

namespace TarvikFPSRuntime::AI {

class OnLostTargetCondition : public ConditionOf<OnLostTargetCondition, FieldOfViewCondition> {
public:
    static constexpr ConditionOptionsAttribute Options{"Field Of View/On Lost Target",
                                                       "Called when the AI loses all targets from view."};

    void Initialize(AICore& core_) override;
    bool IsExecuted() override { return isExecuted; }

private:
    bool isExecuted = false;
};

} // namespace TarvikFPSRuntime::AI
