/*
 * Holds no state of its own: callers own the scroll positions and the offset and pass them in by
 * reference.
 */
#include "framework/characters/effects/head_bob_scroll.h"

#include "engine/core/world.h"

namespace TarvikFPSRuntime {

bool HeadBobScroll::ChooseMultiplier(const HeadBobSettings& s, ControllerState state,
                                     HeadBobSettings::Multiplier& out) {
    using S = ControllerState;
    // Whole-state matches come first, so Walking with an added Crouched bit falls through to the
    // crouch multiplier. With both Crouched and Zooming set, crouch wins.
    if (state == S::Sprinting)
        out = s.sprintMultiplier;
    else if (state == S::Running)
        out = s.runMultiplier;
    else if (state == S::Walking)
        out = s.walkMultiplier;
    else if (HasAll(state, S::Crouched))
        out = s.crouchMultiplier;
    else if (HasAll(state, S::Zooming))
        out = s.zoomMultiplier;
    else
        return false;
    return true;
}

void HeadBobScroll::Scroll(const HeadBobSettings& s, HeadBobSettings::Multiplier m, engine::vec2 movementInput,
                           float moveBackwardsMultiplier, float moveSideMultiplier, float defaultHeight, float& xScroll,
                           float& yScroll, engine::vec3& finalOffset) {
    float k = 1;
    // Backward needs exactly -1, also on a diagonal; sideways needs y to be exactly 0. Other input
    // keeps k at 1.
    if (movementInput.y == -1)
        k = moveBackwardsMultiplier;
    else if (movementInput.x != 0 && movementInput.y == 0)
        k = moveSideMultiplier;
    const float dt = engine::time().delta;
    // Accumulating keeps the phase when the multiplier changes. Walking at defaults adds 2 x 0.75
    // = 1.5 curve units per second.
    xScroll += dt * s.xFrequency * m.frequency;
    yScroll += dt * s.yFrequency * m.frequency;
    finalOffset.x = k * m.amplitude * s.xCurve.evaluate(xScroll) * s.xAmplitude;
    finalOffset.y = k * m.amplitude * s.yCurve.evaluate(yScroll) * s.yAmplitude + defaultHeight;
}

} // namespace TarvikFPSRuntime
