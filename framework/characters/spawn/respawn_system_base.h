#pragma once
// The contract of a whole respawn system; the framework has none of its own.
#include "engine/core/component.h"
#include "framework/characters/spawn/i_respawn_system.h"

namespace TarvikFPSRuntime {

class RespawnSystemBase : public engine::component_of<RespawnSystemBase>, public IRespawnSystem {};

} // namespace TarvikFPSRuntime
