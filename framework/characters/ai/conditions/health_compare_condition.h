/*
 * Holds a designer-set comparison and number, and tests them against the health component that
 * Initialize finds on the core's object.
 */
#pragma once
// Compares the character's health points with `value`. Without a character health it never holds.
#include "engine/core/handle.h"
#include "framework/characters/ai/conditions/comparison.h"
#include "framework/characters/ai/core/condition.h"
#include "framework/characters/ai/core/options_attributes.h"
#include "framework/characters/health/character_health.h"

namespace TarvikFPSRuntime::AI {

class HealthCompareCondition : public ConditionOf<HealthCompareCondition> {
public:
    using Comparison = AI::Comparison;
    static constexpr ConditionOptionsAttribute Options{"Health/Compare", "Compare AI health point."};

    void Initialize(AICore& core_) override;
    bool IsExecuted() override;

    Comparison GetComparison() const { return comparison; }
    void SetComparison(Comparison kind) { comparison = kind; }
    int GetValue() const { return value; }
    void SetValue(int number) { value = number; }

    // Designer data.
    Comparison comparison = Comparison::Equal;
    // The right-hand side of the comparison, in health points: with Less and 30, a health of 29
    // holds and 30 does not.
    int value = 0;

private:
    // Looked up only in Initialize, so a health added to the character later is not noticed.
    engine::handle<CharacterHealth> health;
};

} // namespace TarvikFPSRuntime::AI
