/*
 * Eases the pivot's roll by one step per call, so it has to be called every frame to reach its
 * target.
 */
#include "framework/characters/effects/camera_side_sway.h"

#include "engine/core/world.h"
#include "engine/math/scalar.h"

namespace TarvikFPSRuntime {

void CameraSideSway::CalculateSway(float horizontalInput) {
    engine::transform* p = pivot.get();
    if (p == nullptr) return;
    const bool swaying = horizontalInput != 0;
    // Only the sign of the input counts: 0.3 and 1 both aim at -2 degrees with swayAmount 2.
    const float roll = swaying ? -engine::mathf::sign(horizontalInput) * swayAmount : 0.0f;
    engine::vec3 angles = p->euler_angles();
    angles.z = roll;
    const float rate = swaying ? swaySpeed : returnSpeed;
    p->set_rotation(engine::quat::slerp(p->rotation(), engine::quat::euler(angles), engine::time().delta * rate));
}

} // namespace TarvikFPSRuntime
