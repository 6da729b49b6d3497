#pragma once
// The head-bob step shared by the pivot bob and the transform-less bob: the multiplier chosen by the movement state
// and the offsets scrolled along the settings' curves.
#include "engine/math/vec2.h"
#include "engine/math/vec3.h"
#include "framework/characters/controller/controller_state.h"
#include "framework/characters/effects/head_bob_settings.h"

namespace TarvikFPSRuntime {

struct HeadBobScroll {
    // Exactly Sprinting, Running or Walking, else the Crouched bit, else the Zooming bit; false when none fits.
    static bool ChooseMultiplier(const HeadBobSettings& s, ControllerState state, HeadBobSettings::Multiplier& out);
    // Scrolls both curves by one frame and writes finalOffset's x and y (z keeps its value).
    static void Scroll(const HeadBobSettings& s, HeadBobSettings::Multiplier m, engine::vec2 movementInput,
                       float moveBackwardsMultiplier, float moveSideMultiplier, float defaultHeight, float& xScroll,
                       float& yScroll, engine::vec3& finalOffset);
};

} // namespace TarvikFPSRuntime
