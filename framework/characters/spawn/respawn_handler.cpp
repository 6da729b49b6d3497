/*
 * Binds a respawn rule to this object and polls it each frame. The rule gets its target and spawn
 * item through on_create or Initialize, and on_frame relies on that having happened.
 */
#include "framework/characters/spawn/respawn_handler.h"

#include "framework/characters/spawn/respawn_logic_base.h"

namespace TarvikFPSRuntime {

// The rule is cloned because it holds one target, while the spawn item stays shared, including its
// place in the point rotation.
RespawnHandler::RespawnHandler(const RespawnHandler& other)
    : component_of(other), respawnLogic(other.respawnLogic ? other.respawnLogic->Clone() : nullptr),
      spawnManager(other.spawnManager), spawnSettingsID(other.spawnSettingsID), spawnSettings(other.spawnSettings) {}

void RespawnHandler::on_create() {
    // With a manager the id lookup replaces any item set directly, with null if the id is unknown;
    // without one, the item set directly is used.
    if (SpawnManager* manager = spawnManager.get()) {
        if (!respawnLogic) return;
        spawnSettings = manager->GetSpawnItem(spawnSettingsID);
    }
    if (respawnLogic) respawnLogic->Initialize(&transform(), spawnSettings, this);
}

void RespawnHandler::Initialize(std::shared_ptr<RespawnLogicBase> logic, SpawnManager* manager, std::string id) {
    respawnLogic = std::move(logic);
    spawnManager = manager;
    spawnSettingsID = std::move(id);
    spawnSettings = manager != nullptr ? manager->GetSpawnItem(spawnSettingsID) : nullptr;
    if (respawnLogic) respawnLogic->Initialize(&transform(), spawnSettings, this);
}

void RespawnHandler::on_frame() {
    if (respawnLogic && respawnLogic->Execute()) respawnLogic->Respawn();
}

} // namespace TarvikFPSRuntime
