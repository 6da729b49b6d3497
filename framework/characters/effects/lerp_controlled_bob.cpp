/*
 * Drives an offset up and down in two linear passes that a caller reads while the routine runs.
 */
#include "framework/characters/effects/lerp_controlled_bob.h"

#include "engine/core/world.h"
#include "engine/math/scalar.h"

namespace TarvikFPSRuntime {

engine::routine LerpControlledBob::PlayBobCycle() {
    float t = 0;
    while (t < bobDuration) {
        offset = engine::mathf::lerp(0, bobAmount, t / bobDuration);
        t += engine::time().delta;
        co_await engine::next_frame{};
    }
    t = 0;
    while (t < bobDuration) {
        offset = engine::mathf::lerp(bobAmount, 0, t / bobDuration);
        t += engine::time().delta;
        co_await engine::next_frame{};
    }
    // The falling pass stops short of 0, so the end value is set here.
    offset = 0;
}

} // namespace TarvikFPSRuntime
