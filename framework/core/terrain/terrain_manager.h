#pragma once
// The terrain surface service: one detector per active terrain, built at creation (terrains loaded or repainted
// later are seen only after CacheAllTerrains runs again). Terrains named in excludingTerrains (exact text) get
// none; a terrain without data gets an empty detector in its slot.
#include <string>
#include <vector>

#include "framework/core/singleton/singleton.h"
#include "framework/core/terrain/terrain_texture_detector.h"

namespace TarvikFPSRuntime {

class TerrainManager : public engine::component_of<TerrainManager, Singleton<TerrainManager>> {
public:
    void on_create() override { CacheAllTerrains(excludingTerrains); }

    void CacheAllTerrains(const std::vector<std::string>& excluding);
    void CacheAllTerrains();

    const std::vector<TerrainTextureDetector>& GetTerrainTextureDetectors() const { return terrainTextureDetectors; }
    void SetTerrainTextureDetectors(std::vector<TerrainTextureDetector> value) {
        terrainTextureDetectors = std::move(value);
    }
    TerrainTextureDetector GetTerrainTextureDetector(int index) const;
    void SetTerrainTextureDetector(int index, TerrainTextureDetector value);
    const std::vector<std::string>& GetExcludingTerrains() const { return excludingTerrains; }
    void SetExcludingTerrains(std::vector<std::string> value) { excludingTerrains = std::move(value); }
    std::string GetExcludingTerrain(int index) const;
    void SetExcludingTerrain(int index, std::string value);
    int GetTerrainTextureDetectorsLength() const { return static_cast<int>(terrainTextureDetectors.size()); }

    std::vector<std::string> excludingTerrains;

private:
    std::vector<TerrainTextureDetector> terrainTextureDetectors;
};

} // namespace TarvikFPSRuntime
