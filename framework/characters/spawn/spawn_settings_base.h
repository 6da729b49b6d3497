#pragma once
// A spawn item known by its id (its name).
#include <string>

#include "framework/characters/spawn/i_spawn_settings.h"

namespace TarvikFPSRuntime {

class SpawnSettingsBase : public ISpawnSettings {
public:
    const std::string& GetID() const { return id; }
    void SetID(std::string value) { id = std::move(value); }

    std::string id;
};

} // namespace TarvikFPSRuntime
