#pragma once
// Band index -> one distance band of an explosion, tried in index order.
#include "framework/core/mapping/scriptable_mapping_array.h"
#include "framework/weapons/grenades/explosion_property.h"

namespace TarvikFPSRuntime {

class ExplosionMapping final : public ScriptableMappingArray<ExplosionProperty> {};

} // namespace TarvikFPSRuntime
