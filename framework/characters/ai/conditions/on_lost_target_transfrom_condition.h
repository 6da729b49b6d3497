#pragma once
// Holds while `target` is not visible after it has been seen once: each test that finds it visible marks it as
// seen, for the rest of the character's life.
#include "engine/core/handle.h"
#include "framework/characters/ai/conditions/field_of_view_condition.h"
#include "framework/characters/ai/core/options_attributes.h"

namespace TarvikFPSRuntime::AI {

class OnLostTargetTransfromCondition : public ConditionOf<OnLostTargetTransfromCondition, FieldOfViewCondition> {
public:
    static constexpr ConditionOptionsAttribute Options{"Field Of View/On Lost Target(Transform)",
                                                       "Called when the AI loses a target from view."};

    bool IsExecuted() override {
        const bool visible = Sees(target.get());
        if (visible) hasTarget = true;
        return !visible && hasTarget;
    }

    engine::transform* GetTarget() const { return target.get(); }
    void SetTarget(engine::transform* value) { target = value; }
    bool HasTarget() const { return hasTarget; }

    // Designer data.
    engine::handle<engine::transform> target;

private:
    bool hasTarget = false;
};

} // namespace TarvikFPSRuntime::AI
