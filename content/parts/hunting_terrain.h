#pragma once
// The ground of the hunting levels: rolling grassland with dry, trampled earth on the hill crests and around the
// camp, flat where the camp stands so the hunters start on level ground. One terrain data asset serves every
// hunting level; each level carries its own terrain object (only the level being played is switched on).
#include <memory>

#include "engine/math/vec3.h"

namespace engine {
class scene_object;
class terrain_data;
class world;
} // namespace engine

namespace content {

struct hunting_ground {
    static constexpr float half_size = 200;  // metres: the terrain spans -200..200 on x and z
    static constexpr float camp_radius = 25; // flat within this distance of the camp (the origin)
    static constexpr float hill_height = 6;  // metres at the highest crests
};

// Ground height (metres) at a world point of the hunting terrain.
float hunting_ground_height(float x, float z);
// The same point lifted onto the ground.
engine::vec3 on_hunting_ground(engine::vec3 p);
// The shared data asset: heights and the two painted layers, "Savanna Grass" (0) and "Dry Earth" (1).
std::shared_ptr<engine::terrain_data> hunting_terrain_data();
// The terrain object of one level, under the level's root.
engine::scene_object& add_hunting_terrain(engine::world& w, engine::scene_object& level_root,
                                          std::shared_ptr<engine::terrain_data> data);

} // namespace content
