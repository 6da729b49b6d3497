#pragma once
// The HUD the hunter carries: a canvas on the player template with the health (slider and percentage), the weapon
// in hand (picture, name, magazine, reserve, fire mode), a counter per grenade, the message box that loot and the
// respawn countdown share (the hunter's loot search is given it: add the HUD after the hunter's body), and the
// damage overlay over the whole screen (content/data/hunter_hud.h).
#include "engine/core/scene_object.h"
#include "engine/core/world.h"

namespace content {

void add_hunter_hud(engine::world& w, engine::scene_object& player);

} // namespace content
