#pragma once
// Holds from a damage to the character until the end of that frame, so that the same frame's transition check
// (after the frame's updates) sees it. The flag is cleared by a routine on the core waiting for the end of the
// frame; while the character's object is inactive (no routine can run) a damage raises no flag.
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "framework/characters/ai/core/condition.h"
#include "framework/characters/ai/core/options_attributes.h"
#include "framework/characters/health/character_health.h"

namespace TarvikFPSRuntime::AI {

class OnTakeDamageCondition : public ConditionOf<OnTakeDamageCondition> {
public:
    static constexpr ConditionOptionsAttribute Options{"Health/On Take Damage",
                                                       "Called every time when AI take damage."};

    void Initialize(AICore& core_) override;
    bool IsExecuted() override { return isExecuted; }

    CharacterHealth* GetHealth() const { return health.get(); }

protected:
    // Adds the listener to the health's damage event.
    virtual void RegisterCallbackFunction();
    // Sets the flag and starts its reset.
    virtual void InvokeDefaultCallback();
    virtual engine::routine ResetExecutedValue();
    // A listener on the health's damage event that calls InvokeDefaultCallback for each damage `wanted` passes,
    // while this condition lives.
    template <class Wanted>
    void ListenForDamage(Wanted wanted);

    bool isExecuted = false;
    engine::handle<CharacterHealth> health;
};

} // namespace TarvikFPSRuntime::AI
