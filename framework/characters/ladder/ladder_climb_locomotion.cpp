/*
 * Supplies the controller with a climbing direction and the climb system with an end point, both
 * derived from the collider given to SetLadder. That call has to come first; until then the end
 * point is the player's own position and vertical climbing has no sideways pull.
 */
#include "framework/characters/ladder/ladder_climb_locomotion.h"

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/math/bounds.h"
#include "engine/physics/collider.h"
#include "framework/characters/controller/fp_c_controller.h"
#include "framework/characters/ladder/InteractiveLadder.h"

namespace TarvikFPSRuntime {

void LadderClimbLocomotion::SetLadder(InteractiveLadder* ladder_, engine::collider* ladderCollider_) {
    ladder = ladder_;
    ladderCollider = ladderCollider_;
}

engine::vec3 LadderClimbLocomotion::ControllerPosition() const {
    const FPCController* c = controller.get();
    return c != nullptr ? c->transform().position() : engine::vec3{};
}

engine::vec3 LadderClimbLocomotion::GetTargetPosition() const {
    const engine::collider* c = ladderCollider.get();
    if (c == nullptr) return ControllerPosition();
    const engine::bounds b = c->bounds();
    return engine::vec3{b.center.x, b.max().y, b.center.z} - c->transform().forward() * offset;
}

engine::vec3 LadderClimbLocomotion::CalculateDirection(engine::vec2 smoothInputVector) {
    if (climbDirection == ClimbDirection::Free) return {smoothInputVector.x, smoothInputVector.y, 0};
    engine::vec3 d;
    if (const engine::collider* c = ladderCollider.get()) {
        const engine::bounds b = c->bounds();
        const InteractiveLadder* l = ladder.get();
        const engine::vec3 point = engine::vec3{b.center.x, b.max().y, b.center.z} -
                                   engine::vec3::forward() * offset + (l != nullptr ? l->centerOffset : engine::vec3{});
        d = point - ControllerPosition();
    }
    // For a player at (0, 1, 0) and a climb point at (0, 3, 0.25), full forward input gives (0, 1,
    // 0.25). With the point below the player the sign turns and the same input gives y = -1.
    // Without a collider d stays zero, so forward input moves up.
    const float sign = d.y >= 0 ? 1.0f : -1.0f;
    return {d.x, smoothInputVector.y * sign, d.z};
}

} // namespace TarvikFPSRuntime
