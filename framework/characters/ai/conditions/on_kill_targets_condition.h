#pragma once
// Holds while no visible target carries a health that is alive (so also while nothing is in view).
#include "framework/characters/ai/conditions/field_of_view_condition.h"
#include "framework/characters/ai/core/options_attributes.h"

namespace TarvikFPSRuntime::AI {

class OnKillTargetsCondition : public ConditionOf<OnKillTargetsCondition, FieldOfViewCondition> {
public:
    static constexpr ConditionOptionsAttribute Options{"Health/OnKillTargets", ""};

    bool IsExecuted() override;
};

} // namespace TarvikFPSRuntime::AI
