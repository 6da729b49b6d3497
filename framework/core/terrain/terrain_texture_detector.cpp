/*
 * Copies a terrain's layer weights once, then answers lookups by turning a world position into a
 * texel and picking the layer with the greatest weight there. The layer number in turn selects the
 * diffuse texture from the terrain data. The map size, weights and layer count are derived
 * together in SetTerrainData, so they must change together.
 */
#include "framework/core/terrain/terrain_texture_detector.h"

#include <algorithm>
#include <cmath>

namespace TarvikFPSRuntime {

TerrainTextureDetector::TerrainTextureDetector(engine::terrain& terrain_) : terrain(terrain_) {
    SetTerrainData(terrain_.data());
}

void TerrainTextureDetector::SetTerrainData(std::shared_ptr<engine::terrain_data> value) {
    terrainData = std::move(value);
    alphamapWidth = terrainData ? terrainData->alphamap_width() : 0;
    alphamapHeight = terrainData ? terrainData->alphamap_height() : 0;
    splatmapData = terrainData && alphamapWidth > 0 && alphamapHeight > 0
                       ? terrainData->alphamaps(0, 0, alphamapWidth, alphamapHeight)
                       : engine::alphamap{};
    // The weights hold one value per texel and layer, so a 512 by 512 map with 1048576 weights has
    // 4 layers. The product is taken in 64 bits to avoid int overflow, and an empty map skips the
    // division.
    const long long texels = static_cast<long long>(alphamapWidth) * alphamapHeight;
    numTextures = texels > 0 ? static_cast<int>(static_cast<long long>(splatmapData.weights.size()) / texels) : 0;
}

// Needs terrainData set and a map with at least one texel; GetActiveTextureId checks for layers
// before calling. With the origin at 0, a size of 100 and 512 texels, x = 25 falls on column 128.
TerrainTextureDetector::Texel TerrainTextureDetector::ConvertToSplatMapCoordinate(engine::vec3 position) const {
    const engine::vec3 origin = terrain ? terrain->position() : engine::vec3{};
    const engine::vec3 size = terrainData->size();
    const float fx = size.x != 0 ? (position.x - origin.x) / size.x * static_cast<float>(alphamapWidth) : 0.0f;
    const float fz = size.z != 0 ? (position.z - origin.z) / size.z * static_cast<float>(alphamapHeight) : 0.0f;
    // Truncated toward zero, then held to the map (a NaN reads the first texel).
    auto held = [](float f, int count) {
        // Written as a negated comparison so that NaN, which fails every comparison, also gives 0.
        if (!(f > 0)) return 0;
        // Tested before the cast, because converting a float too large for int is undefined.
        if (f >= static_cast<float>(count)) return count - 1;
        return std::clamp(static_cast<int>(std::trunc(f)), 0, count - 1);
    };
    return {held(fx, alphamapWidth), held(fz, alphamapHeight)};
}

int TerrainTextureDetector::GetActiveTextureId(engine::vec3 position) const {
    if (numTextures <= 0 || splatmapData.layers <= 0 || !terrainData) return 0;
    const Texel t = ConvertToSplatMapCoordinate(position);
    float best = 0;
    int bestIndex = 0;
    for (int layer = 0; layer < splatmapData.layers; ++layer) {
        const float w = splatmapData.at(t.z, t.x, layer);
        // Strictly greater, so the lowest layer wins a tie and a texel with all weights zero
        // answers layer 0.
        if (w > best) {
            best = w;
            bestIndex = layer;
        }
    }
    return bestIndex;
}

std::shared_ptr<engine::texture> TerrainTextureDetector::GetActiveTexture(engine::vec3 position) const {
    if (!terrainData || numTextures <= 0) return nullptr;
    const int id = GetActiveTextureId(position);
    const auto& layers = terrainData->layers();
    // The layer list is read live while the weights are a copy, so the number may no longer fit
    // the list.
    if (id < 0 || id >= static_cast<int>(layers.size())) return nullptr;
    return layers[static_cast<std::size_t>(id)].diffuse;
}

} // namespace TarvikFPSRuntime
