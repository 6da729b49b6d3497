/*
 * Spawning is handed back as a routine, so the caller decides where it runs.
 */
#pragma once
#include "engine/core/routine.h"

namespace TarvikFPSRuntime {

class SpawnManager;

class ISpawnSettings {
public:
    virtual ~ISpawnSettings() = default;
    virtual engine::routine ExecuteSpawn(SpawnManager& spawnManager) = 0;
};

} // namespace TarvikFPSRuntime
