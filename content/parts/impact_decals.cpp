/*
 * Makes a pooled template for each impact mark and maps the scene's terrain textures and physic
 * materials to the marks for their surface. The templates are grouped per row of impact_surfaces,
 * and each surface finds its row by name. The mapping goes back to the caller, while the templates
 * also go to a decal_pools component on an object made in the world.
 */
#include "content/parts/impact_decals.h"

#include <string>
#include <vector>

#include "content/data/decals.h"
#include "content/glue/decal_pools.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/physics/physic_material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/terrain/terrain_data.h"
#include "framework/core/mapping/decal_mapping.h"
#include "framework/weapons/decals/decal_object.h"

namespace content {
namespace {

using TarvikFPSRuntime::DecalObject;
using TarvikFPSRuntime::PoolObject;
using Storage = TarvikFPSRuntime::Serialization::Collections::PoolObjectStorage;

DecalObject& make_mark(engine::world& w, std::string_view name, const std::shared_ptr<engine::audio_clip>& sound) {
    engine::scene_object& t = w.create_template(std::string(name));
    t.add_component<engine::mesh_renderer>();
    t.add_component<engine::audio_source>();
    auto& mark = t.add_component<DecalObject>();
    mark.SetPoolObjectID(std::string(name)); // stable across loads and runs
    mark.SetDelayedTime(impact_mark_seconds);
    mark.SetSounds({sound});
    return mark;
}

// Exact match, first row wins, null when there is none. The result must point into impact_surfaces
// itself, because storage_of turns it into an index.
const impact_surface* row_named(std::string_view surface) {
    for (const impact_surface& r : impact_surfaces)
        if (r.surface == surface) return &r;
    return nullptr;
}

} // namespace

std::shared_ptr<TarvikFPSRuntime::DecalMapping>
make_impact_decals(engine::world& w, std::span<const std::shared_ptr<engine::terrain_data>> terrains,
                   std::span<const std::shared_ptr<engine::physic_material>> materials) {
    // One storage of templates per row, made once whichever surfaces share it.
    std::vector<Storage> storages;
    std::vector<engine::handle<PoolObject>> all;
    // Each row adds one storage, even if all its mark names are empty, so storages stays in step
    // with impact_surfaces by index.
    for (const impact_surface& r : impact_surfaces) {
        const auto sound = std::make_shared<engine::audio_clip>(std::string(r.sound), impact_sound_seconds);
        std::vector<engine::handle<PoolObject>> marks;
        for (std::string_view m : r.marks)
            if (!m.empty()) marks.emplace_back(make_mark(w, m, sound));
        // Copied into all before the move below empties marks.
        all.insert(all.end(), marks.begin(), marks.end());
        storages.emplace_back(std::move(marks));
    }
    auto storage_of = [&](std::string_view surface) -> const Storage* {
        const impact_surface* row = row_named(surface);
        // The pointer difference is the row's index: a match on the third row gives 2 and so
        // storages[2]. No storage is added after this point, so the returned pointer stays good.
        return row != nullptr ? &storages[static_cast<std::size_t>(row - impact_surfaces.data())] : nullptr;
    };
    auto mapping = std::make_shared<TarvikFPSRuntime::DecalMapping>();
    // A layer is found by its name but keyed by its diffuse texture; one with no row gets no
    // entry.
    for (const auto& data : terrains)
        for (const engine::terrain_layer& layer : data->layers())
            if (const Storage* s = storage_of(layer.name)) mapping->Add(layer.diffuse, *s);
    for (const auto& material : materials)
        if (const Storage* s = storage_of(material->name)) mapping->Add(material, *s);

    auto& pools = w.create_object("ImpactDecalPools").add_component<decal_pools>();
    pools.templates = std::move(all);
    pools.capacity = impact_mark_pool;
    return mapping;
}

} // namespace content
