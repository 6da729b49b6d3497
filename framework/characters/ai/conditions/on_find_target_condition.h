#pragma once
// Holds from the field of view's find event until its lost event (not before the first find).
#include "framework/characters/ai/conditions/field_of_view_condition.h"
#include "framework/characters/ai/core/options_attributes.h"

namespace TarvikFPSRuntime::AI {

class OnFindTargetCondition : public ConditionOf<OnFindTargetCondition, FieldOfViewCondition> {
public:
    static constexpr ConditionOptionsAttribute Options{"Field Of View/On Find Target",
                                                       "Called when any target is in view."};

    void Initialize(AICore& core_) override;
    bool IsExecuted() override { return isExecuted; }

private:
    bool isExecuted = false;
};

} // namespace TarvikFPSRuntime::AI
