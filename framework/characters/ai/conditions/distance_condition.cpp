/*
 * Keeps the character's transform from initialisation and measures the distance afresh at each
 * test; when either transform is null the result is false, even for NotEqual.
 */
#include "framework/characters/ai/conditions/distance_condition.h"

#include "framework/characters/ai/core/ai_core.h"

namespace TarvikFPSRuntime::AI {

void DistanceCondition::Initialize(AICore& core_) {
    Condition::Initialize(core_);
    transform = core_.transform();
}

bool DistanceCondition::IsExecuted() {
    const engine::transform* t = target.get();
    const engine::transform* self = transform.get();
    if (t == nullptr || self == nullptr) return false;
    return Compare(comparison, engine::vec3::distance(self->position(), t->position()), distance);
}

} // namespace TarvikFPSRuntime::AI
