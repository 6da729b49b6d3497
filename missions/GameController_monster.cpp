/*
 * Starts and paces a monster-truck level, leaving the scene work to transport_setup. The level
 * number comes from the UI manager and picks the level root, the rig's setup and whether the
 * simulator preset is written. After the first frame, vehicle choice and pausing arrive through
 * the bound calls, and the frame step applies the pause flag.
 */
#include "missions/GameController_monster.h"

#include "engine/core/world.h"
#include "missions/transport_setup.h"
#include "services/shared_settings.h"
#include "shell/UiManager_monster.h"

engine::handle<GameController_monster> GameController_monster::instance;

namespace {
constexpr int last_simulator_level = 11; // levels 0..11 set the "Simulator" preset
constexpr const char* owner = "GameController_monster";
} // namespace

void GameController_monster::on_create() { instance = this; }

void GameController_monster::on_first_frame() {
    transport_setup::keep_screen_on();
    // Runs before the early return below, so the level root is handled first and the vehicle setup
    // follows it.
    LevelCheckForRotation();
    engine::the_world().set_time_scale(1);
    UiManager_monster* ui = UiManager_monster::instance.get();
    if (ui == nullptr) return;
    const int level = ui->LevelIndex;
    const transport_setup::level_rig rig{Mode_03_Vehicles,      Mode_03_Park_Positions,  Mode_03_City_Water_01,
                                         Mode_03_City_Water_02, Mode_03_Car_Camera,      Mode_03_Vehicle_Canvas,
                                         ui->Mode_03_Timer,     ui->Mode_03_Pause_Button};
    // The comparison includes the limit: after a successful setup, level 11 writes the preset and
    // level 12 leaves it as it was.
    if (transport_setup::set_up_level(rig, level, owner) && level <= last_simulator_level)
        services::shared_settings::set_preset(services::handling_preset::simulator);
}

void GameController_monster::on_frame() { transport_setup::write_time_scale(isGamePaused); }

void GameController_monster::VehicleSelection(int num) {
    transport_setup::select_vehicle(Mode_03_Vehicles, Mode_03_Park_Positions, num, owner);
}

void GameController_monster::LevelCheckForRotation() {
    UiManager_monster* ui = UiManager_monster::instance.get();
    if (ui == nullptr) return;
    transport_setup::show_level(Mode_03_Levels, ui->LevelIndex, ui->Mode_03_Timer, owner);
}

// Stores the flag and nothing else; on_frame passes it on, so several changes within one frame
// count as the last one.
void GameController_monster::SetGamePaused(bool Toggle) { isGamePaused = Toggle; }

const engine::call_table* GameController_monster::calls() const {
    using C = GameController_monster;
    static const engine::call_table table{nullptr,
                                          {engine::bind_call("VehicleSelection", &C::VehicleSelection),
                                           engine::bind_call("LevelCheckForRotation", &C::LevelCheckForRotation),
                                           engine::bind_call("SetGamePaused", &C::SetGamePaused)}};
    return &table;
}
