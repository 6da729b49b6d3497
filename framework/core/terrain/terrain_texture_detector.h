#pragma once
// Which painted layer of a terrain is strongest at a world position, read from a copy of the terrain's splat map
// taken when the detector is made (later painting is not seen). The layer's diffuse texture is the surface key of
// footsteps and decals.
//
// A position outside the map is held to its edges (the far edge reads the last column or row). A detector without
// terrain data or layers answers layer 0 and no texture.
#include <memory>

#include "engine/core/handle.h"
#include "engine/math/vec3.h"
#include "engine/render/texture.h"
#include "engine/terrain/alphamap.h"
#include "engine/terrain/terrain.h"
#include "engine/terrain/terrain_data.h"

namespace TarvikFPSRuntime {

class TerrainTextureDetector {
public:
    TerrainTextureDetector() = default; // no terrain
    explicit TerrainTextureDetector(engine::terrain& terrain_);

    int GetActiveTextureId(engine::vec3 position) const;
    // Null for "no texture".
    std::shared_ptr<engine::texture> GetActiveTexture(engine::vec3 position) const;

    engine::terrain* GetTerrain() const { return terrain.get(); }
    const std::shared_ptr<engine::terrain_data>& GetTerrainData() const { return terrainData; }
    int GetAlphamapWidth() const { return alphamapWidth; }
    int GetAlphamapHeight() const { return alphamapHeight; }
    // Weights indexed [z texel][x texel][layer].
    const engine::alphamap& GetSplatmapData() const { return splatmapData; }
    int GetNumTextures() const { return numTextures; }
    // Reads another terrain data's splat map as the constructor does; the terrain stays.
    void SetTerrainData(std::shared_ptr<engine::terrain_data> value);

private:
    struct Texel {
        int x, z;
    };
    Texel ConvertToSplatMapCoordinate(engine::vec3 position) const;

    engine::handle<engine::terrain> terrain;
    std::shared_ptr<engine::terrain_data> terrainData;
    int alphamapWidth = 0;
    int alphamapHeight = 0;
    engine::alphamap splatmapData;
    int numTextures = 0;
};

} // namespace TarvikFPSRuntime
