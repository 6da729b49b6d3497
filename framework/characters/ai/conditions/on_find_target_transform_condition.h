/*
 * Polls the visible targets through the base's Sees at each test instead of listening to find and
 * lost events, so it keeps no state between tests.
 */
#pragma once
// Holds while `target` is among the field of view's visible targets.
#include "engine/core/handle.h"
#include "framework/characters/ai/conditions/field_of_view_condition.h"
#include "framework/characters/ai/core/options_attributes.h"

namespace TarvikFPSRuntime::AI {

class OnFindTargetTransformCondition : public ConditionOf<OnFindTargetTransformCondition, FieldOfViewCondition> {
public:
    static constexpr ConditionOptionsAttribute Options{"Field Of View/On Find Target(Transform)",
                                                       "Called when the target is in view."};

    // An unset target gives null, for which Sees returns false. SetTarget takes effect at the next
    // test.
    bool IsExecuted() override { return Sees(target.get()); }

    engine::transform* GetTarget() const { return target.get(); }
    void SetTarget(engine::transform* value) { target = value; }

    // Designer data.
    engine::handle<engine::transform> target;
};

} // namespace TarvikFPSRuntime::AI
