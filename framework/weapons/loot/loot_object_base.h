#pragma once
// A scene object the player picks up by looking at it: the loot contract as one component.
#include <string>

#include "engine/core/component.h"
#include "framework/weapons/loot/i_loot_object.h"
#include "framework/weapons/loot/i_loot_object_available.h"
#include "framework/weapons/loot/i_loot_object_callbacks.h"
#include "framework/weapons/loot/i_loot_object_enabled.h"
#include "framework/weapons/loot/i_loot_object_message.h"

namespace TarvikFPSRuntime {

class LootObjectBase : public engine::component_of<LootObjectBase>,
                       public ILootObject,
                       public ILootObjectCallbacks,
                       public ILootObjectAvailable,
                       public ILootObjectEnabled,
                       public ILootObjectMessage {};

} // namespace TarvikFPSRuntime
