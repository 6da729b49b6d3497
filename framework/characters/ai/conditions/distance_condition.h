/*
 * Joins a designer-set target, comparison and distance with the character's own transform, which
 * Initialize has to store before IsExecuted can hold.
 */
#pragma once
// Compares the distance between the character and a target (metres) with `distance`. Without a target it never
// holds.
#include "engine/core/handle.h"
#include "engine/core/transform.h"
#include "framework/characters/ai/conditions/comparison.h"
#include "framework/characters/ai/core/condition.h"
#include "framework/characters/ai/core/options_attributes.h"

namespace TarvikFPSRuntime::AI {

class DistanceCondition : public ConditionOf<DistanceCondition> {
public:
    using Comparison = AI::Comparison;
    static constexpr ConditionOptionsAttribute Options{"Vector3/Distance", "Compare distance betweem target and AI."};

    void Initialize(AICore& core_) override;
    bool IsExecuted() override;

    engine::transform* GetTarget() const { return target.get(); }
    void SetTarget(engine::transform* value) { target = value; }
    Comparison GetComparison() const { return comparison; }
    void SetComparison(Comparison kind) { comparison = kind; }
    float GetDistance() const { return distance; }
    void SetDistance(float value) { distance = value; }

    // Designer data.
    engine::handle<engine::transform> target;
    // Equal is exact on floats, so a moving character rarely meets it; ranges need Greater or
    // Less. With Less and a distance of 5, 4.9 holds and 5 does not.
    Comparison comparison = Comparison::Equal;
    float distance = 0;

private:
    // The character's end of the measurement, taken from the core in Initialize.
    engine::handle<engine::transform> transform;
};

} // namespace TarvikFPSRuntime::AI
