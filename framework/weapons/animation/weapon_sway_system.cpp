/*
 * Moves the weapon's position one step toward a target shifted against the look input, leaving z
 * at its rest value.
 */
#include "framework/weapons/animation/weapon_sway_system.h"

#include <algorithm>

#include "engine/core/world.h"
#include "engine/math/scalar.h"
#include "framework/core/input/a_input.h"
#include "framework/core/input/inc.h"

namespace TarvikFPSRuntime {

engine::vec3 WeaponSwaySystem::GetSwayPosition(engine::vec3 currentPosition, engine::vec3 originalPosition) const {
    // A negative maxAmount becomes 0, since std::clamp needs a lower bound not above the upper
    // one; the sway is then off.
    const float limit = std::max(maxAmount, 0.0f);
    const float sx = std::clamp(AInput::GetAxis(INC::CamHorizontal) * amount, -limit, limit);
    const float sy = std::clamp(AInput::GetAxis(INC::CamVertical) * amount, -limit, limit);
    const engine::vec3 target{originalPosition.x - sx, originalPosition.y - sy, originalPosition.z};
    return engine::vec3::lerp(currentPosition, target, speed * engine::time().delta);
}

} // namespace TarvikFPSRuntime
