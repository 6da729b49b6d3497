#pragma once
#include <cstdint>

namespace engine {

// Whether a query reports trigger colliders. use_global follows physics_settings::queries_hit_triggers (true
// unless changed).
enum class trigger_interaction : std::uint8_t { use_global, ignore, collide };

} // namespace engine
