#pragma once
// The game's enemies of one hunting level: its herd of ground animals of the level's animal (content/data/animals.h)
// and, on the larger hunts, its hunt's bird of prey, each with its patrol or flight loop, health bar,
// death sound, animator and footsteps; the predators' loops range out toward the hunters' camp, so a hunter who waits
// is found. The level's walkable ground between camp and hunting ground carries the level's navigation mesh.
//
// Names: "<level>_<Animal>_<n>" for ground animals, "<level>_<Bird>_<n>" for birds, "<enemy>_Waypoint_<k>",
// "<level>_HuntingGround" (the nav ground), "<level>_Navigation" (the surface, made with the level, so that only
// the played level's ground is built).
#include <memory>
#include <string_view>

#include "content/data/hunts.h"
#include "engine/math/vec3.h"

namespace engine {
class physic_material;
class scene_object;
class world;
} // namespace engine

namespace TarvikFPSRuntime {
class FootstepMapping;
}

namespace content {

inline constexpr int hunt_ground_layer = 8; // the nav mesh is built from this layer only
inline constexpr int enemy_layer = 11;      // the ray weapons mark enemies on this layer

// The number of birds among a level's `herd`.
int birds_in(const hunt_level& l);

// Fills the level object with its enemies, loops and ground; `camp` is the player's start area (world position).
// The ground animals sound their steps by `paws`; every collider of the animals and birds is of `hide`.
void add_hunt_herd(engine::world& w, engine::scene_object& level, std::string_view level_name, const hunt_level& l,
                   const bird_kind& bird, engine::vec3 camp,
                   const std::shared_ptr<const TarvikFPSRuntime::FootstepMapping>& paws,
                   const std::shared_ptr<engine::physic_material>& hide);

} // namespace content
