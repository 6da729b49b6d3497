/*
 * Turns rows of the footstep tables into a mapping keyed by terrain textures and physic materials,
 * and sets such a mapping on a walker's step system. Surfaces meet their rows by name alone, and a
 * surface without a row is simply left out. Terrain caching goes through the one TerrainManager
 * instance, both when a scene asks for it and when a level root is switched on.
 */
#include "content/parts/footsteps.h"

#include <algorithm>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/physic_material.h"
#include "engine/terrain/terrain_data.h"
#include "framework/characters/footsteps/footstep_sound_system.h"
#include "framework/core/mapping/footstep_mapping.h"
#include "framework/core/terrain/terrain_manager.h"
#include "framework/core/values/tnc.h"

namespace content {
namespace {

using TarvikFPSRuntime::FootstepSounds;

// Empty names are skipped, so a row without a jump or landing sound gives an empty list and not a
// null one: "a", "", "b" make two clips.
FootstepSounds::Clips clips_of(std::span<const std::string_view> names) {
    auto out = std::make_shared<std::vector<FootstepSounds::Clip>>();
    for (std::string_view n : names)
        if (!n.empty()) out->push_back(std::make_shared<engine::audio_clip>(std::string(n), step_clip_seconds));
    return out;
}

// The jump and landing names are single fields, viewed here as lists of one so that clips_of can
// serve all three. The views point into the row and are used only during the call.
FootstepSounds sounds_of(const footstep_surface& row) {
    return {clips_of(row.steps), clips_of(std::span(&row.jump, 1)), clips_of(std::span(&row.land, 1))};
}

// The first match wins when a name occurs twice. The result points into the table, so it is good
// only as long as the table is.
const footstep_surface* row_named(std::span<const footstep_surface> rows, std::string_view surface) {
    for (const footstep_surface& r : rows)
        if (r.surface == surface) return &r;
    return nullptr;
}

// Caches the terrains again each time its object is switched on.
class terrain_recache : public engine::component_of<terrain_recache> {
public:
    void on_activate() override {
        if (auto* terrains = TarvikFPSRuntime::TerrainManager::Instance()) terrains->CacheAllTerrains();
    }
};

} // namespace

std::shared_ptr<TarvikFPSRuntime::FootstepMapping> footstep_mapping(std::span<const footstep_surface> rows,
                                                                    const footstep_grounds& grounds) {
    // The entries of both lists are used without a null test, so callers must pass real terrains
    // and materials. Two surfaces that share a row each get clip objects of their own.
    auto mapping = std::make_shared<TarvikFPSRuntime::FootstepMapping>();
    for (const auto& data : grounds.terrains)
        for (const engine::terrain_layer& layer : data->layers())
            if (const footstep_surface* row = row_named(rows, layer.name))
                mapping->SetValue(layer.diffuse, sounds_of(*row));
    for (const auto& material : grounds.materials)
        if (const footstep_surface* row = row_named(rows, material->name)) mapping->SetValue(material, sounds_of(*row));
    return mapping;
}

std::vector<std::shared_ptr<engine::physic_material>> collider_materials(const engine::world& w) {
    std::vector<std::shared_ptr<engine::physic_material>> out;
    // Materials are compared by address: ten colliders sharing one material give one entry, while
    // two materials of the same name give two. Colliders without a material add nothing.
    for (const engine::collider* c : w.find_objects_of_type<engine::collider>(true))
        if (const auto& m = c->material(); m && std::find(out.begin(), out.end(), m) == out.end()) out.push_back(m);
    return out;
}

void tune_footsteps(TarvikFPSRuntime::FootstepSoundSystem& steps,
                    std::shared_ptr<const TarvikFPSRuntime::FootstepMapping> mapping,
                    std::span<const footstep_band> bands) {
    steps.footstepMapping = std::move(mapping);
    steps.range = footstep_reach;
    // Cleared first, so the table's bands replace those already there and a second call does not
    // double them.
    steps.footStepIntervals.clear();
    for (const footstep_band& b : bands) steps.footStepIntervals.emplace_back(b.rate, b.min_speed2, b.max_speed2);
}

void add_terrain_surfaces(engine::world& /*w*/) {
    // The service made by its Instance is kept across loads. One placed in the scene would go with it, and a
    // destroyed service answers null for the rest of the run: footsteps and terrain marks would stop at a restart.
    if (auto* terrains = TarvikFPSRuntime::TerrainManager::Instance()) terrains->CacheAllTerrains();
}

void tag_terrain(engine::scene_object& terrain) { terrain.set_tag(std::string(TarvikFPSRuntime::TNC::Terrain)); }

void recache_terrains_on_show(engine::scene_object& level_root) { level_root.add_component<terrain_recache>(); }

} // namespace content
