#pragma once
// The hunter the first-person player templates carry: the walking player on its capsule (on the "Player" layer),
// or the rigid-body player on its body, the camera rig (pivot at eye height, the camera with its shake), the
// player's health with its sound source, and the screen fade.
namespace engine {
class scene_object;
class world;
} // namespace engine

namespace content {

inline constexpr float hunter_eye_height = 1.6f; // metres above the feet
inline constexpr float hunter_height = 1.8f;     // metres
inline constexpr float hunter_radius = 0.4f;
inline constexpr float rigid_hunter_mass = 10;   // kg: the rigid-body controller's jump of 50 leaves at 5 m/s

// The stored key that chooses the rigid-body hunter for the play scene's templates (1; anything else: walking).
inline constexpr const char* rigid_body_player_key = "RigidBodyPlayer";

// Builds the walking hunter into a player template.
void build_walking_player(engine::world& w, engine::scene_object& player);
// Builds the rigid-body hunter (the rigid-body controller on a body and a capsule centred on its position).
void build_rigid_body_player(engine::world& w, engine::scene_object& player);

} // namespace content
