/*
 * Computes the hunting ground's height from a formula and samples it into a terrain asset with its
 * paint weights. The same function lifts single points onto the ground, so objects placed through
 * on_hunting_ground agree with the terrain up to the interpolation between samples. The finished
 * asset is then hung under a level's root as both terrain and collider.
 */
#include "content/parts/hunting_terrain.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "content/parts/footsteps.h"
#include "engine/core/world.h"
#include "engine/math/scalar.h"
#include "engine/physics/terrain_collider.h"
#include "engine/terrain/terrain.h"
#include "engine/terrain/terrain_data.h"

namespace content {
namespace {

constexpr int height_samples = 129;      // per side: about 3 m apart
constexpr int splat_texels = 64;         // per side: 6.25 m texels
constexpr float crest_earth_from = 3.5f; // metres: crests above this turn to dry earth
constexpr float crest_earth_over = 1.5f; // ... fully over this much more

float extent() { return hunting_ground::half_size * 2; }

} // namespace

float hunting_ground_height(float x, float z) {
    const float r = std::sqrt(x * x + z * z);
    // 0 up to 25 m from the origin and 1 from 60 m on; at 42.5 m it is half way, so rise is 0.5.
    const float rise = engine::mathf::smooth_step(0, 1, (r - hunting_ground::camp_radius) / 35.0f);
    const float rolling = 0.5f + 0.5f * std::sin(x * 0.045f + 0.7f) * std::cos(z * 0.037f - 0.4f);
    const float swell = 0.25f + 0.25f * std::sin((x + z) * 0.013f);
    // The sum can reach 1.25, so the clamp keeps the ground within 0..6 m, and
    // hunting_terrain_data can divide by hill_height to get heights of 0..1. With rolling 0.8 and
    // swell 0.3, ground past 60 m is 6 * 0.9 = 5.4 m high.
    return hunting_ground::hill_height * rise * std::clamp(rolling * 0.75f + swell, 0.0f, 1.0f);
}

engine::vec3 on_hunting_ground(engine::vec3 p) { return {p.x, hunting_ground_height(p.x, p.z), p.z}; }

std::shared_ptr<engine::terrain_data> hunting_terrain_data() {
    auto data = std::make_shared<engine::terrain_data>("Hunting Grounds");
    data->set_size({extent(), hunting_ground::hill_height, extent()});
    std::vector<float> heights(static_cast<std::size_t>(height_samples) * height_samples);
    for (int z = 0; z < height_samples; ++z)
        for (int x = 0; x < height_samples; ++x) {
            // Dividing by 128, not 129, puts the first and last samples on the edges: 0 gives
            // -200, 64 gives 0 and 128 gives 200.
            const float wx = -hunting_ground::half_size + extent() * static_cast<float>(x) / (height_samples - 1);
            const float wz = -hunting_ground::half_size + extent() * static_cast<float>(z) / (height_samples - 1);
            heights[static_cast<std::size_t>(z) * height_samples + static_cast<std::size_t>(x)] =
                hunting_ground_height(wx, wz) / hunting_ground::hill_height;
        }
    data->set_heights(height_samples, std::move(heights));
    // The order here fixes the layer indices used by set_weight below, and make_impact_decals
    // matches the names to its surface rows.
    data->set_layers({{"Savanna Grass", std::make_shared<engine::texture>("Savanna Grass", 512, 512)},
                      {"Dry Earth", std::make_shared<engine::texture>("Dry Earth", 512, 512)}});
    data->set_alphamap_size(splat_texels, splat_texels);
    const float texel = extent() / splat_texels;
    for (int z = 0; z < splat_texels; ++z)
        for (int x = 0; x < splat_texels; ++x) {
            const float wx = -hunting_ground::half_size + (static_cast<float>(x) + 0.5f) * texel;
            const float wz = -hunting_ground::half_size + (static_cast<float>(z) + 0.5f) * texel;
            const bool camp = std::sqrt(wx * wx + wz * wz) < hunting_ground::camp_radius;
            const float crest =
                engine::mathf::clamp01((hunting_ground_height(wx, wz) - crest_earth_from) / crest_earth_over);
            // The camp lies at height 0, where crest is 0, so it needs its own test to come out as
            // earth. Elsewhere 4.25 m gives 0.5, an even mix; the two weights sum to 1.
            const float earth = camp ? 1.0f : crest;
            data->set_weight(x, z, 0, 1 - earth);
            data->set_weight(x, z, 1, earth);
        }
    return data;
}

engine::scene_object& add_hunting_terrain(engine::world& w, engine::scene_object& level_root,
                                          std::shared_ptr<engine::terrain_data> data) {
    engine::scene_object& ground = w.create_object(level_root.name() + "_Terrain", &level_root);
    // The samples run from the terrain's corner, so the object stands at x and z of -200 to centre
    // the ground on the origin.
    ground.transform().set_position({-hunting_ground::half_size, 0, -hunting_ground::half_size});
    ground.add_component<engine::terrain>(data);
    // Moves data away, so the terrain component has to be given its copy first.
    ground.add_component<engine::terrain_collider>(std::move(data));
    // Told by its painted layers: steps sound the grass or the earth under them.
    tag_terrain(ground);
    recache_terrains_on_show(level_root);
    return ground;
}

} // namespace content
