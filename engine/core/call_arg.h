#pragma once
// The one argument a call by name may carry: none, an int, a float, a bool, a text or a scene object.
#include <string>
#include <variant>

#include "engine/core/handle.h"

namespace engine {

using call_arg = std::variant<std::monostate, int, float, bool, std::string, handle<scene_object>>;

} // namespace engine
