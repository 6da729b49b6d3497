/*
 * Hashes the same four fields that Equals compares; a field added to one belongs in both.
 */
#include "framework/ui/health_damage_camera_value.h"

#include "framework/core/utility/hash_combine.h"

namespace TarvikFPSRuntime::UI {

std::size_t HealthDamageCameraValue::GetHashCode() const {
    return CombineHashes(alpha, minHealth, maxHealth, lerpSpeed);
}

} // namespace TarvikFPSRuntime::UI
