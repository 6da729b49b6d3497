#pragma once
// The hunters' grenades (content/data/grenades.h): for each kind a grenade weapon under a player's weapons
// container (its magazine, item, throw point in front of the camera) throwing pooled grenades of that kind, whose
// blast catches the animals and the player.
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"

namespace TarvikFPSRuntime {
class PhysicsGrenade;
}

namespace content {

using grenade_templates = std::vector<engine::handle<TarvikFPSRuntime::PhysicsGrenade>>;

// The pooled grenade of every kind, in table order; made once per world and shared by the players' weapons.
grenade_templates make_grenade_templates(engine::world& w);

// A grenade weapon per kind under the container, switched off, in table order.
std::vector<engine::scene_object*> build_grenade_weapons(engine::world& w, engine::scene_object& container,
                                                         const grenade_templates& thrown);

} // namespace content
