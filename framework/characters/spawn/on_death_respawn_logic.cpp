/*
 * Ties the delayed countdown to the target's health: Execute asks for a comeback while the
 * character is dead, and ActivateObject restores the health.
 */
#include "framework/characters/spawn/on_death_respawn_logic.h"

#include "engine/core/scene_object.h"

namespace TarvikFPSRuntime {

void OnDeathRespawnLogic::Initialize(engine::transform* target_, std::shared_ptr<SpawnSettings> spawnSettings_,
                                     RespawnHandler* respawnHandler_) {
    DelayedRespawnLogic::Initialize(target_, std::move(spawnSettings_), respawnHandler_);
    characterHealth = target_ != nullptr ? target_->object().get_component<CharacterHealth>() : nullptr;
}

// Stays true on each frame of the countdown before the spawn; the repeated Respawn calls do not
// restart it.
bool OnDeathRespawnLogic::Execute() {
    const CharacterHealth* health = characterHealth.get();
    return health != nullptr && !health->IsAlive();
}

void OnDeathRespawnLogic::ActivateObject() {
    DelayedRespawnLogic::ActivateObject();
    if (CharacterHealth* health = characterHealth.get()) health->SetHealth(respawnHealth);
}

} // namespace TarvikFPSRuntime
