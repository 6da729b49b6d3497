/*
 * Fetches the field of view once at initialisation and gives derived conditions one lookup, Sees,
 * over its current visible targets.
 */
#include "framework/characters/ai/conditions/field_of_view_condition.h"

#include "engine/app/log.h"
#include "engine/core/scene_object.h"
#include "framework/characters/ai/core/ai_core.h"

namespace TarvikFPSRuntime::AI {

void FieldOfViewCondition::Initialize(AICore& core_) {
    Condition::Initialize(core_);
    fieldOfView = core_.object().get_component<AIFieldOfView>();
    if (!fieldOfView)
        engine::log::warning("[AI] '" + core_.object().name() +
                             "' has a field-of-view condition but no AIFieldOfView; it never holds.");
}

bool FieldOfViewCondition::Sees(const engine::transform* target) const {
    const AIFieldOfView* fov = fieldOfView.get();
    // Null is rejected before the loop: a listed handle whose object is gone also yields null, and
    // the two would otherwise match.
    if (fov == nullptr || target == nullptr) return false;
    for (const auto& t : fov->GetVisibleTargets())
        if (t.get() == target) return true;
    return false;
}

} // namespace TarvikFPSRuntime::AI
