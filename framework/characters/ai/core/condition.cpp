/*
 * Stores the core passed to Initialize in a handle, from which GetCore reads it back.
 */
#include "framework/characters/ai/core/condition.h"

#include "framework/characters/ai/core/ai_core.h"

namespace TarvikFPSRuntime::AI {

void Condition::Initialize(AICore& core_) { core = core_; }

AICore* Condition::GetCore() const { return core.get(); }

} // namespace TarvikFPSRuntime::AI
