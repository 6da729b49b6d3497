#pragma once
// The camp's restocking rule for its spawner: the spawner places a supply stand (an object holding one loot object);
// once that supply has been taken (no loot object left on the stand), the stand's countdown runs, shown in the HUD's
// message box as displayFormat with the seconds left in timeFormat ("Supplies back in [29.98]", never below 0), and at
// its end the stand is placed at the item's next spawn point with a fresh supply on it (a copy of `supply`), the
// message hidden. The HUD is the scene's HUD manager; without one the countdown is silent.
#include <string>

#include "engine/core/handle.h"
#include "engine/core/scene_object.h"
#include "framework/characters/spawn/delayed_respawn_logic.h"
#include "framework/characters/spawn/respawn_logic_menu_attribute.h"
#include "framework/ui/hud_manager.h"

class supply_restock : public TarvikFPSRuntime::RespawnLogicOf<supply_restock, TarvikFPSRuntime::DelayedRespawnLogic> {
public:
    static inline const TarvikFPSRuntime::RespawnLogicMenuAttribute Menu{"Supplies/Restock (HUD)"};

    supply_restock() = default;
    supply_restock(const supply_restock& other)
        : RespawnLogicOf(other), supply(other.supply), displayFormat(other.displayFormat),
          timeFormat(other.timeFormat) {}

    const std::string& GetMenuPath() const override { return Menu.GetPath(); }
    void Initialize(engine::transform* target_, std::shared_ptr<TarvikFPSRuntime::SpawnSettings> spawnSettings_,
                    TarvikFPSRuntime::RespawnHandler* respawnHandler_) override;
    bool Execute() override;
    void ActivateObject() override;
    void OnBeforeSpawnDelay(float remainingTime) override;
    void OnBeforeActivate() override;

    // Designer data.
    engine::handle<engine::scene_object> supply; // the template of the supply put on the stand
    std::string displayFormat = "Supplies back in [{0}]";
    std::string timeFormat = "0.00";

private:
    // The supply on the stand, or null once it was taken.
    bool Stocked() const;

    engine::handle<TarvikFPSRuntime::UI::HUDManager> hudManager;
};
