#pragma once
// The guns of the first-person player templates: each template carries the gun the menu's picker chose (its
// template name "Player_<gun>") in slot 1, the sidearm pistol in slot 2 and the grenades on their slot keys
// (content/data/grenades.h), under the camera, with their magazines, reserves, reloads, recoil and spent shells
// from stable pools, their crosshairs or scope and their quick actions.
#include <span>
#include <string_view>

#include "engine/core/handle.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"

namespace content {

// One gun of the table (content/data/guns.h), by name: the player's weapon object under
// container, switched off (the inventory brings it up).
engine::scene_object& make_gun(engine::world& w, engine::scene_object& container, std::string_view name);

// Arms each player template (named "Player_<gun>") with its gun and the pistol and an inventory that brings the
// gun up at the first frame.
void arm_player_templates(engine::world& w, std::span<const engine::handle<engine::scene_object>> players);

} // namespace content
