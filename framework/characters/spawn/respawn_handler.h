#pragma once
// Carries a spawned object's respawn rule: every frame, when the rule says so (Execute), it runs it (Respawn). The
// rule is the handler's own copy; a copy of the handler copies the rule.
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "framework/characters/spawn/spawn_manager.h"

namespace TarvikFPSRuntime {

class RespawnLogicBase;

class RespawnHandler : public engine::component_of<RespawnHandler> {
public:
    RespawnHandler() = default;
    RespawnHandler(const RespawnHandler& other);

    void on_create() override;
    void on_frame() override;

    void Initialize(std::shared_ptr<RespawnLogicBase> logic, SpawnManager* manager, std::string id);

    SpawnManager* GetSpawnManager() const { return spawnManager.get(); }
    void SetSpawnManager(SpawnManager* value) { spawnManager = value; }
    const std::string& GetSpawnItemID() const { return spawnSettingsID; }
    void SetSpawnItemID(std::string value) { spawnSettingsID = std::move(value); }
    const std::shared_ptr<SpawnSettings>& GetSpawnItem() const { return spawnSettings; }
    void SetSpawnItem(std::shared_ptr<SpawnSettings> value) { spawnSettings = std::move(value); }
    const std::shared_ptr<RespawnLogicBase>& GetRespawnLogic() const { return respawnLogic; }

    // Designer data (for a handler placed by hand).
    std::shared_ptr<RespawnLogicBase> respawnLogic;
    engine::handle<SpawnManager> spawnManager;
    std::string spawnSettingsID;
    std::shared_ptr<SpawnSettings> spawnSettings;
};

} // namespace TarvikFPSRuntime
