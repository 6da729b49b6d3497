/*
 * Brings the target back in one step: place it, switch it on, report it. The steps are virtual or
 * separate helpers, so derived rules can spread them over time or add to them.
 */
#include "framework/characters/spawn/respawn_logic.h"

#include "engine/core/scene_object.h"
#include "framework/characters/spawn/spawn_report.h"
#include "framework/characters/spawn/spawn_settings.h"

namespace TarvikFPSRuntime {

void RespawnLogic::Initialize(engine::transform* target_, std::shared_ptr<SpawnSettings> spawnSettings_,
                              RespawnHandler* respawnHandler_) {
    RespawnLogicBase::Initialize(target_, std::move(spawnSettings_), respawnHandler_);
}

void RespawnLogic::PlaceAtSpawn() {
    if (!spawnSettings) return;
    // Asking for the position can move the shared item on to its next point, so ask once per
    // comeback.
    ApplyPosition(spawnSettings->GetSpawnPosition());
    ApplyRotation(spawnSettings->GetSpawnRotation());
}

void RespawnLogic::Respawn() {
    // Placing comes before switching on, so an inactive target wakes at its new position.
    PlaceAtSpawn();
    ActivateObject();
    Report();
}

void RespawnLogic::Report() const {
    if (const engine::transform* t = target.get()) SpawnReport::Placed("respawned", *t, "rule " + GetMenuPath());
}

void RespawnLogic::ApplyPosition(engine::vec3 position) {
    if (engine::transform* t = target.get()) t->set_position(position);
}

void RespawnLogic::ApplyRotation(engine::quat rotation) {
    if (engine::transform* t = target.get()) t->set_rotation(rotation);
}

void RespawnLogic::ActivateObject() {
    engine::transform* t = target.get();
    // An object that is already on is left alone, which makes a second call harmless here.
    if (t != nullptr && !t->object().active_self()) t->object().set_active(true);
}

} // namespace TarvikFPSRuntime
