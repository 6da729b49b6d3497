#pragma once
// Base of the conditions that read the character's field of view, taken when the condition is initialised.
// Without one (a warning then) they never hold.
#include "engine/core/handle.h"
#include "framework/characters/ai/core/condition.h"
#include "framework/characters/ai/perception/ai_field_of_view.h"

namespace TarvikFPSRuntime::AI {

class FieldOfViewCondition : public Condition {
public:
    void Initialize(AICore& core_) override;
    AIFieldOfView* GetFieldOfView() const { return fieldOfView.get(); }

protected:
    FieldOfViewCondition() = default;
    FieldOfViewCondition(const FieldOfViewCondition& other) = default;
    // Whether target is among the visible targets (the same object).
    bool Sees(const engine::transform* target) const;

    engine::handle<AIFieldOfView> fieldOfView;
};

} // namespace TarvikFPSRuntime::AI
