#pragma once
// The hunting game's player as the enemies and the player glue reach it: the object of the level controller's
// PlayerTransform, and the damage a strike does to the player's health. Both test the level controller and the
// player before use: with no player spawned the enemies idle and strikes hit nothing.
namespace engine {
class scene_object;
}

namespace hunt_player {

// The spawned player's object, or null (no level controller, or no player yet).
engine::scene_object* object();

// Damage to the player's health; false (nothing happens) when there is no player or it carries no health.
bool damage(int amount);

} // namespace hunt_player
