#pragma once
// Steps both hunting enemies share: the health bar's fill, the turn toward the player, the busy test of their
// animators, the strike that damages the player and the damage amount rule.
#include "engine/core/handle.h"
#include "engine/math/vec3.h"

namespace engine {
class animator;
class transform;
class ui_image;
} // namespace engine

namespace enemy_parts {

inline constexpr float cross_fade_seconds = 0.25f; // every cross-fade of the enemies, in fixed time

// current / maximum while current is above 0, else 0; a maximum of 0 or less shows an empty bar.
float health_fill(int current, int maximum);
void show_health(const engine::handle<engine::ui_image>& bar, int current, int maximum);

// One turning step toward the point: spherical interpolation to the look rotation along (point - own position),
// factor rate x frame time. A point at the own position leaves the rotation as it is.
void turn_toward(engine::transform& self, engine::vec3 point, float rate);

// The animator plays "Hit" or "Attack" on layer 0 or "Death" on layer 1.
bool busy(const engine::animator& animator);

// Every collider within radius of centre (all layers); at the first tagged "Player", in the order found, the
// player's health takes the damage. True when a player collider was found. Only the colliders of the objects
// tagged "Player" are asked, each on its own: the damage is the same whichever is found first, and a herd crowding
// the player costs nothing.
bool strike(engine::vec3 centre, float radius, int damage);

// The health lost to a hit: the amount's magnitude (a negative amount never heals), held to the int range.
int damage_taken(int amount);

} // namespace enemy_parts
