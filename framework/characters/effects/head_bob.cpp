/*
 * Keeps the scroll positions and resulting offset of a bob for a caller that applies the offset
 * itself. The state picks the multiplier, and the shared step then advances the scrolls and
 * rewrites the offset.
 */
#include "framework/characters/effects/head_bob.h"

#include <cassert>

#include "framework/characters/effects/head_bob_scroll.h"

namespace TarvikFPSRuntime {

void HeadBob::Initialize(engine::vec3 position, float moveBackwardsMultiplier_, float moveSideMultiplier_) {
    defaultPosition = finalOffset = position;
    moveBackwardsMultiplier = moveBackwardsMultiplier_;
    moveSideMultiplier = moveSideMultiplier_;
    (void)isResetted;
    (void)currentStateHeight;
}

void HeadBob::ScrollHeadBob(engine::vec2 movementInput, ControllerState controllerState) {
    assert(settings && "a head bob needs its settings");
    if (!settings) return;
    // ChooseMultiplier leaves m untouched when no rule fits, so these ones are the fallback.
    HeadBobSettings::Multiplier m{1, 1};
    HeadBobScroll::ChooseMultiplier(*settings, controllerState, m);
    HeadBobScroll::Scroll(*settings, m, movementInput, moveBackwardsMultiplier, moveSideMultiplier, defaultPosition.y,
                          xScroll, yScroll, finalOffset);
}

// Standing still does not reset the bob, so the caller has to ask for it here.
void HeadBob::ResetHeadBob() {
    xScroll = yScroll = 0;
    finalOffset = defaultPosition;
}

} // namespace TarvikFPSRuntime
