#pragma once
// The entry a surface mapping holds for the surface of a collider at a point. A collider tagged "Terrain" is
// asked for the strongest painted texture under the point, through the detector of that terrain, while the
// terrain service is there (its physic material is then never asked); any other collider gives its shared
// physic material. Null when there is no mapping, no collider, or the surface is not mapped. With `surface`, a mapped
// surface's name is written there (it lives as long as the mapping's key).
#include <memory>
#include <string_view>

#include "engine/core/scene_object.h"
#include "engine/physics/collider.h"
#include "framework/core/terrain/terrain_manager.h"
#include "framework/core/values/tnc.h"

namespace TarvikFPSRuntime {

template <class Mapping>
auto SurfaceValue(const Mapping* mapping, const TerrainManager* terrains, const engine::collider* other,
                  engine::vec3 point, std::string_view* surface = nullptr) -> decltype(&mapping->GetValue({})) {
    if (mapping == nullptr || other == nullptr) return nullptr;
    if (terrains != nullptr && other->object().compare_tag(TNC::Terrain)) {
        for (const TerrainTextureDetector& detector : terrains->GetTerrainTextureDetectors()) {
            const engine::terrain* terrain = detector.GetTerrain();
            if (terrain == nullptr || &terrain->transform() != &other->transform()) continue;
            const std::shared_ptr<engine::texture> texture = detector.GetActiveTexture(point);
            if (!texture || !mapping->ContainsKey(texture)) continue;
            if (surface != nullptr) *surface = texture->name();
            return &mapping->GetValue(texture);
        }
        return nullptr;
    }
    const std::shared_ptr<engine::physic_material>& material = other->material();
    if (!material || !mapping->ContainsKey(material)) return nullptr;
    if (surface != nullptr) *surface = material->name;
    return &mapping->GetValue(material);
}

} // namespace TarvikFPSRuntime
