#pragma once
// The two helpers every builder uses for plain scene objects (UI objects come from content/ui/ui_kit.h).
#include <concepts>
#include <string>
#include <string_view>

#include "engine/core/scene_object.h"
#include "engine/core/world.h"

namespace content {

// A scene object under `parent` (none: a root), switched off unless `active`.
engine::scene_object& make_object(engine::world& w, engine::scene_object* parent, std::string name, bool active = true);

// "<base>_<i>": the names of a scene's numbered objects ("ParkPoint_3", "BeastLevel_0").
template <std::integral I>
std::string numbered(std::string_view base, I i) {
    return std::string(base) + "_" + std::to_string(i);
}

} // namespace content
