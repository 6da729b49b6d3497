#pragma once
// The camp's pick-ups and loose objects (content/data/camp.h): the spawner that puts the stores' supplies on their
// stands and restocks them, the supplies out on the ways, the spare gun, and the crates and logs by the campfire
// that the hunter can carry and throw. They are out while a hunt is played: the hunting levels switch their holder
// on (the jeep's levels drive through the camp and leave it off).
#include "content/parts/gun_rack.h"

namespace engine {
class scene_object;
class world;
} // namespace engine

namespace content {

inline constexpr const char* camp_supplies_name = "CampSupplies";
// Pick-ups (supplies, dropped guns) lie on their own layer, which the hunter walks through: a bobbing box must not
// lift him (or his eyes' ray miss it).
inline constexpr int pickup_layer = 10;

// The holder of it all, under the camp and switched off.
engine::scene_object& build_camp_supplies(engine::world& w, engine::scene_object& camp, const gun_items& items);

} // namespace content
