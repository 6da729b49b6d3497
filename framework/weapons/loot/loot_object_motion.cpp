/*
 * The bob is worked out afresh from the game clock each frame, so it cannot drift, while the spin
 * builds on the rotation left by the frame before.
 */
#include "framework/weapons/loot/loot_object_motion.h"

#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/math/quat.h"
#include "engine/math/scalar.h"

namespace TarvikFPSRuntime {

void LootObjectMotion::on_frame() {
    engine::transform& own = transform();
    if (useMovement) {
        engine::vec3 p = own.local_position();
        // With offset 1, range 1 and verticalSpeed 1, time 1.5 folds back to 0.5, giving height
        // 1.5.
        p.y = offset + engine::mathf::ping_pong(static_cast<float>(engine::time().time) * verticalSpeed, range);
        own.set_local_position(p);
    }
    if (useRotation) own.set_local_rotation(own.local_rotation() * engine::quat::euler(direction * horizontalSpeed));
}

} // namespace TarvikFPSRuntime
