/*
 * IsExecuted compares the game time since OnEnable with delay, inclusively: start 10, delay 2
 * holds from 12.
 */
#include "framework/characters/ai/conditions/delay_condition.h"

#include "engine/core/world.h"

namespace TarvikFPSRuntime::AI {

void DelayCondition::OnEnable() { startTime = engine::time().time; }

bool DelayCondition::IsExecuted() { return delay <= engine::time().time - startTime; }

} // namespace TarvikFPSRuntime::AI
