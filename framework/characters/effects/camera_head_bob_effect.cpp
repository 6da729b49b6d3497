/*
 * Moves a camera pivot in two stages: a target offset is worked out first, then the pivot is eased
 * toward it. Initialize must run first, as it supplies the pivot and the rest position that the
 * target is built on.
 */
#include "framework/characters/effects/camera_head_bob_effect.h"

#include "engine/core/world.h"
#include "engine/math/scalar.h"
#include "framework/characters/effects/head_bob_scroll.h"

namespace TarvikFPSRuntime {

void CameraHeadBobEffect::Initialize(engine::transform& transform_, float moveBackwardsMultiplier_,
                                     float moveSideMultiplier_) {
    transform = transform_;
    defaultPosition = finalOffset = transform_.local_position();
    moveBackwardsMultiplier = moveBackwardsMultiplier_;
    moveSideMultiplier = moveSideMultiplier_;
}

void CameraHeadBobEffect::ScrollHeadBob(engine::vec2 movementInput, ControllerState controllerState) {
    if (!settings) return;
    if (movementInput.sqr_length() < engine::vec2::equality_sqr_threshold) {
        xScroll = yScroll = 0;
        finalOffset = defaultPosition;
    } else {
        HeadBobSettings::Multiplier m;
        // A state with no multiplier leaves before the pivot write, so the pivot stays where it
        // is.
        if (!HeadBobScroll::ChooseMultiplier(*settings, controllerState, m)) return;
        HeadBobScroll::Scroll(*settings, m, movementInput, moveBackwardsMultiplier, moveSideMultiplier,
                              defaultPosition.y, xScroll, yScroll, finalOffset);
    }
    engine::transform* pivot = transform.get();
    if (pivot == nullptr) return;
    // The factor is per frame: speed 10 at 0.02 s covers 0.2 of the remaining distance. The clamp
    // stops a long frame from overshooting.
    pivot->set_local_position(engine::vec3::lerp(pivot->local_position(), finalOffset,
                                                 engine::mathf::clamp01(settings->speed * engine::time().delta)));
}

} // namespace TarvikFPSRuntime
