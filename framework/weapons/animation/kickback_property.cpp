/*
 * Returns a kick's offsets as set or drawn at random, with a new draw on each call, so a caller
 * that needs one value twice must keep it.
 */
#include "framework/weapons/animation/kickback_property.h"

#include "engine/app/random.h"

namespace TarvikFPSRuntime {

namespace {

// The axes are drawn independently; an x of 0.01 gives a value between -0.01 and 0.01, and an axis
// of 0 stays 0.
engine::vec3 Randomized(engine::vec3 v) {
    const float x = engine::random::range(-v.x, v.x);
    const float y = engine::random::range(-v.y, v.y);
    const float z = engine::random::range(-v.z, v.z);
    return {x, y, z};
}

} // namespace

engine::vec3 KickbackProperty::GetKickbackPosition() const {
    return randomizePosition ? Randomized(kickbackPosition) : kickbackPosition;
}

engine::vec3 KickbackProperty::GetKickbackRotation() const {
    return randomizeRotation ? Randomized(kickbackRotation) : kickbackRotation;
}

} // namespace TarvikFPSRuntime
