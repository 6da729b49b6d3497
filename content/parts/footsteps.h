#pragma once
// Footstep mappings built from the tables of content/data/footsteps.h over the surfaces a scene has: the layers
// of its terrains (by their textures) and its physic materials, each matched to a row by name. The walkers get
// their mapping, bands, reach and the tables' clips; a terrain that carries steps is tagged "Terrain", and a
// scene with terrains gets the terrain service, which looks at its terrains again whenever one is switched on.
#include <memory>
#include <span>
#include <vector>

#include "content/data/footsteps.h"

namespace engine {
class physic_material;
class scene_object;
class terrain_data;
class world;
} // namespace engine
namespace TarvikFPSRuntime {
class FootstepMapping;
class FootstepSoundSystem;
} // namespace TarvikFPSRuntime

namespace content {

struct footstep_grounds {
    std::vector<std::shared_ptr<engine::terrain_data>> terrains;
    std::vector<std::shared_ptr<engine::physic_material>> materials;
};

std::shared_ptr<TarvikFPSRuntime::FootstepMapping> footstep_mapping(std::span<const footstep_surface> rows,
                                                                    const footstep_grounds& grounds);
// The physic materials of the colliders the world holds so far (a scene being built), each once.
std::vector<std::shared_ptr<engine::physic_material>> collider_materials(const engine::world& w);
// Mapping, bands and reach onto a walker's footstep system.
void tune_footsteps(TarvikFPSRuntime::FootstepSoundSystem& steps,
                    std::shared_ptr<const TarvikFPSRuntime::FootstepMapping> mapping,
                    std::span<const footstep_band> bands);
// The terrain service of a scene, and the tag its terrains need to be told by texture.
void add_terrain_surfaces(engine::world& w);
void tag_terrain(engine::scene_object& terrain);
// Looks at the scene's terrains again as the object it sits on is switched on (a level root).
void recache_terrains_on_show(engine::scene_object& level_root);

} // namespace content
