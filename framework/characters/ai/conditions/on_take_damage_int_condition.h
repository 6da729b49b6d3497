#pragma once
// As OnTakeDamageCondition, for a damage of exactly `value` health points only.
#include "framework/characters/ai/conditions/on_take_damage_condition.h"

namespace TarvikFPSRuntime::AI {

class OnTakeDamageIntCondition : public ConditionOf<OnTakeDamageIntCondition, OnTakeDamageCondition> {
public:
    static constexpr ConditionOptionsAttribute Options{"Health/On Take Damage(int)",
                                                       "Called every time when AI take specific(value) damage."};

    int GetValue() const { return value; }
    void SetValue(int number) { value = number; }

    // Designer data.
    int value = 0; // health points

protected:
    void RegisterCallbackFunction() override;
};

} // namespace TarvikFPSRuntime::AI
