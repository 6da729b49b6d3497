/*
 * Spreads pellets by drawing two of the angles independently.
 */
#include "framework/weapons/shooting/bullet_item.h"

#include "engine/app/random.h"

namespace TarvikFPSRuntime {

engine::vec3 BulletItem::GetRandomVarianceDirection(engine::vec3 localEulerAngles) const {
    // Written as a negation so that a NaN variance also leaves the angles unchanged.
    if (!(ballsVariance > 0)) return localEulerAngles;
    const float v = ballsVariance;
    // With x = 10 and a variance of 2, the draw runs from 8 to 12.
    const float x = engine::random::range(localEulerAngles.x - v, localEulerAngles.x + v);
    const float y = engine::random::range(localEulerAngles.y - v, localEulerAngles.y + v);
    return {x, y, localEulerAngles.z};
}

} // namespace TarvikFPSRuntime
