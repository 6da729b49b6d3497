/*
 * Scans the visible targets at each test and stops at the first living one.
 */
#include "framework/characters/ai/conditions/on_kill_targets_condition.h"

#include "engine/core/scene_object.h"
#include "framework/characters/health/i_health.h"

namespace TarvikFPSRuntime::AI {

bool OnKillTargetsCondition::IsExecuted() {
    const AIFieldOfView* fov = fieldOfView.get();
    // A missing field of view gives false, whereas an empty list falls through to true.
    if (fov == nullptr) return false;
    for (const auto& t : fov->GetVisibleTargets()) {
        const engine::transform* target = t.get();
        if (target == nullptr) continue;
        const IHealth* health = target->object().get_component<IHealth>();
        // Targets without a health do not block the result.
        if (health != nullptr && health->IsAlive()) return false;
    }
    return true;
}

} // namespace TarvikFPSRuntime::AI
