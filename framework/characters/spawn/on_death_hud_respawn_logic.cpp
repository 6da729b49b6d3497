/*
 * Shows the inherited countdown on the target's HUD by overriding two of its hooks. The HUD is
 * looked up once in Initialize and checked on each use.
 */
#include "framework/characters/spawn/on_death_hud_respawn_logic.h"

#include <algorithm>

#include "engine/core/scene_object.h"
#include "framework/core/utility/text_format.h"

namespace TarvikFPSRuntime {

void OnDeathHUDRespawnLogic::Initialize(engine::transform* target_, std::shared_ptr<SpawnSettings> spawnSettings_,
                                        RespawnHandler* respawnHandler_) {
    OnDeathRespawnLogic::Initialize(target_, std::move(spawnSettings_), respawnHandler_);
    hudManager = target_ != nullptr ? target_->object().get_component_in_children<UI::HUDManager>(true) : nullptr;
}

// With 2.5 seconds left the default formats give "Respawn after [2.50]". The clamp matters for a
// negative delay, which the first frame would otherwise show.
void OnDeathHUDRespawnLogic::OnBeforeSpawnDelay(float remainingTime) {
    if (UI::HUDManager* hud = hudManager.get())
        hud->GetElements().DisplayMessage(
            FormatText(displayFormat, FormatNumber(std::max(0.0f, remainingTime), timeFormat)), nullptr);
}

// Runs right after OnSpawn, so the message goes before the activation delay starts.
void OnDeathHUDRespawnLogic::OnBeforeActivate() {
    if (UI::HUDManager* hud = hudManager.get()) hud->GetElements().HideMessage();
}

} // namespace TarvikFPSRuntime
