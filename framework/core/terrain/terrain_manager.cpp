/*
 * Builds the list of surface detectors from the active terrains and gives bounds-checked access to
 * it and to the excluded names. Detector indexes follow the order of active terrains with the
 * excluded ones left out, so an index may mean another terrain after a rebuild.
 */
#include "framework/core/terrain/terrain_manager.h"

#include <algorithm>

#include "engine/app/log.h"
#include "engine/core/scene_object.h"

namespace TarvikFPSRuntime {

namespace {
// The sign is tested before the cast, since a negative index would turn into a huge unsigned one.
bool InRange(int index, std::size_t size) { return index >= 0 && static_cast<std::size_t>(index) < size; }
} // namespace

void TerrainManager::CacheAllTerrains(const std::vector<std::string>& excluding) {
    terrainTextureDetectors.clear();
    for (engine::terrain* t : engine::terrain::active_terrains()) {
        if (std::find(excluding.begin(), excluding.end(), t->object().name()) != excluding.end()) continue;
        // The empty detector keeps a slot for a terrain without data, so the terrains after it do
        // not shift.
        terrainTextureDetectors.push_back(t->data() ? TerrainTextureDetector(*t) : TerrainTextureDetector());
    }
}

// Excludes nothing, not even the names in excludingTerrains; pass that list to the other overload
// to honour it.
void TerrainManager::CacheAllTerrains() { CacheAllTerrains({}); }

// Hands out a copy, so changes to it reach the list only through SetTerrainTextureDetector. A bad
// index logs an error and gives an empty detector.
TerrainTextureDetector TerrainManager::GetTerrainTextureDetector(int index) const {
    if (InRange(index, terrainTextureDetectors.size())) return terrainTextureDetectors[static_cast<std::size_t>(index)];
    engine::log::error("[TerrainManager] No terrain detector " + std::to_string(index));
    return {};
}

void TerrainManager::SetTerrainTextureDetector(int index, TerrainTextureDetector value) {
    if (InRange(index, terrainTextureDetectors.size()))
        terrainTextureDetectors[static_cast<std::size_t>(index)] = std::move(value);
    else
        engine::log::error("[TerrainManager] No terrain detector " + std::to_string(index));
}

std::string TerrainManager::GetExcludingTerrain(int index) const {
    return InRange(index, excludingTerrains.size()) ? excludingTerrains[static_cast<std::size_t>(index)]
                                                    : std::string();
}

// Ignores a bad index silently, and leaves the detectors as they are until the next caching.
void TerrainManager::SetExcludingTerrain(int index, std::string value) {
    if (InRange(index, excludingTerrains.size())) excludingTerrains[static_cast<std::size_t>(index)] = std::move(value);
}

} // namespace TarvikFPSRuntime
