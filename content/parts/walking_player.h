#pragma once
// The hunter the first-person player templates carry: the walking player on its capsule (on the "Player" layer),
// the camera rig (pivot at eye height, the camera with its shake), the player's health with its sound source, and
// the screen fade.
namespace engine {
class scene_object;
class world;
} // namespace engine

namespace content {

inline constexpr float hunter_eye_height = 1.6f; // metres above the feet

// Builds the walking hunter into a player template.
void build_walking_player(engine::world& w, engine::scene_object& player);

} // namespace content
