#pragma once
// Holds once `delay` seconds of game time have passed since its behaviour started (or last restarted).
#include "framework/characters/ai/core/condition.h"
#include "framework/characters/ai/core/options_attributes.h"

namespace TarvikFPSRuntime::AI {

class DelayCondition : public ConditionOf<DelayCondition> {
public:
    static constexpr ConditionOptionsAttribute Options{"Time/Delay", "Return true after specific delay time."};

    void OnEnable() override;
    void OnDisable() override { startTime = 0; }
    bool IsExecuted() override;

    float GetDelay() const { return delay; }
    void SetDelay(float value) { delay = value; }
    double GetStartTime() const { return startTime; }

    // Designer data.
    float delay = 0; // seconds

private:
    double startTime = 0; // game time the behaviour started
};

} // namespace TarvikFPSRuntime::AI
