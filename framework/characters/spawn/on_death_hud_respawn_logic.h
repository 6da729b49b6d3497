#pragma once
// "Character/On Death (HUD)": the on-death rule that counts down in the HUD's message box (the first HUDManager in
// the target or its children): displayFormat with the seconds left in timeFormat ("Respawn after [3.00]", falling
// by the frame time, never below 0), hidden as the character comes back. Without a HUD it counts silently.
#include <string>

#include "engine/core/handle.h"
#include "framework/characters/spawn/on_death_respawn_logic.h"
#include "framework/ui/hud_manager.h"

namespace TarvikFPSRuntime {

class OnDeathHUDRespawnLogic : public RespawnLogicOf<OnDeathHUDRespawnLogic, OnDeathRespawnLogic> {
public:
    static inline const RespawnLogicMenuAttribute Menu{"Character/On Death (HUD)"};

    OnDeathHUDRespawnLogic() = default;
    OnDeathHUDRespawnLogic(const OnDeathHUDRespawnLogic& other)
        : RespawnLogicOf(other), displayFormat(other.displayFormat), timeFormat(other.timeFormat) {}

    const std::string& GetMenuPath() const override { return Menu.GetPath(); }
    void Initialize(engine::transform* target_, std::shared_ptr<SpawnSettings> spawnSettings_,
                    RespawnHandler* respawnHandler_) override;
    void OnBeforeSpawnDelay(float remainingTime) override;
    void OnBeforeActivate() override;

    const std::string& GetDisplayFormat() const { return displayFormat; }
    void SetDisplayFormat(std::string value) { displayFormat = std::move(value); }
    const std::string& GetTimeFormat() const { return timeFormat; }
    void SetTimeFormat(std::string value) { timeFormat = std::move(value); }
    UI::HUDManager* GetHUDManager() const { return hudManager.get(); }

    // Designer data.
    std::string displayFormat = "Respawn after [{0}]";
    std::string timeFormat = "0.00";

private:
    engine::handle<UI::HUDManager> hudManager;
};

} // namespace TarvikFPSRuntime
