/*
 * Keeps the health component found at initialisation and compares its current points at each test;
 * a missing health gives false, even for NotEqual.
 */
#include "framework/characters/ai/conditions/health_compare_condition.h"

#include "engine/core/scene_object.h"
#include "framework/characters/ai/core/ai_core.h"

namespace TarvikFPSRuntime::AI {

void HealthCompareCondition::Initialize(AICore& core_) {
    Condition::Initialize(core_);
    health = core_.object().get_component<CharacterHealth>();
}

bool HealthCompareCondition::IsExecuted() {
    const CharacterHealth* h = health.get();
    return h != nullptr && Compare(comparison, h->GetHealth(), value);
}

} // namespace TarvikFPSRuntime::AI
