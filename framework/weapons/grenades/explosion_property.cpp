/*
 * Defines the one shared zero band, which lookups can return by reference, and the band hash.
 */
#include "framework/weapons/grenades/explosion_property.h"

#include "framework/core/utility/hash_combine.h"

namespace TarvikFPSRuntime {

const ExplosionProperty ExplosionProperty::none{};

std::size_t ExplosionProperty::GetHashCode() const { return CombineHashes(minDistance, maxDistance); }

} // namespace TarvikFPSRuntime
