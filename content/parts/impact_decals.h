#pragma once
// The impact marks of a scene (content/data/decals.h): a pooled decal template per mark, the mapping from the
// scene's surfaces to them (its terrains' painted layers by texture and its physic materials, each matched to a row
// by name) that the guns' bullet items carry, and the marks' pools, filled as the scene loads on an object of its
// own ("ImpactDecalPools"). The ray guns' hit event leaves the mark of the surface hit (content/glue/hit_decals.h).
#include <memory>
#include <span>

namespace engine {
class physic_material;
class terrain_data;
class world;
} // namespace engine
namespace TarvikFPSRuntime {
class DecalMapping;
}

namespace content {

std::shared_ptr<TarvikFPSRuntime::DecalMapping>
make_impact_decals(engine::world& w, std::span<const std::shared_ptr<engine::terrain_data>> terrains,
                   std::span<const std::shared_ptr<engine::physic_material>> materials);

} // namespace content
