#pragma once
// Stands by: nothing of its own, only its transitions.
#include "framework/characters/ai/core/ai_behaviour.h"
#include "framework/characters/ai/core/options_attributes.h"

namespace TarvikFPSRuntime::AI {

class AIIdleBehaviour : public AIBehaviourOf<AIIdleBehaviour> {
public:
    static constexpr AIBehaviourOptionsAttribute Options{"Idle"};
};

} // namespace TarvikFPSRuntime::AI
