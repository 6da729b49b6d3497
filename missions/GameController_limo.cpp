/*
 * Drives a level of the limousine mode through the same transport_setup calls as its sibling
 * controllers, differing in the objects it supplies. Startup goes from the level root to the time
 * scale to the rig, and ends with the handling preset. Pausing changes a flag here, which the
 * per-frame call turns into a time scale.
 */
#include "missions/GameController_limo.h"

#include "engine/core/world.h"
#include "missions/transport_setup.h"
#include "services/shared_settings.h"
#include "shell/UiManager_limo.h"

engine::handle<GameController_limo> GameController_limo::instance;

namespace {
constexpr int simulator_level = 1; // the one level that sets the "Simulator" preset
constexpr const char* owner = "GameController_limo";
} // namespace

void GameController_limo::on_create() { instance = this; }

void GameController_limo::on_first_frame() {
    transport_setup::keep_screen_on();
    // This looks up the UI manager for itself, so it does nothing when none exists, and the null
    // check below ends the setup in the same case.
    Mode_03_Check_Level_Camera_Rotat();
    engine::the_world().set_time_scale(1);
    UiManager_limo* ui = UiManager_limo::instance.get();
    if (ui == nullptr) return;
    const int level = ui->LevelIndex;
    // The rig is filled by position, so its order must match level_rig: vehicles, park points, the
    // two water objects, camera, canvas, timer, pause button.
    const transport_setup::level_rig rig{Mode_03_Vehicles,         Mode_03_Park_Points,     Mode_03_City_Water_01,
                                         Mode_03_City_Water_02,    Mode_03_vehicle_Camera,  Mode_03_Vehicle_Canvas,
                                         ui->Mode_03_Timer_Object, ui->Mode_03_Pause_Button};
    if (transport_setup::set_up_level(rig, level, owner) && level == simulator_level)
        services::shared_settings::set_preset(services::handling_preset::simulator);
}

void GameController_limo::on_frame() { transport_setup::write_time_scale(isGamePaused); }

void GameController_limo::Mode_03_Set_Vehicles(int num) {
    transport_setup::select_vehicle(Mode_03_Vehicles, Mode_03_Park_Points, num, owner);
}

void GameController_limo::Mode_03_Check_Level_Camera_Rotat() {
    UiManager_limo* ui = UiManager_limo::instance.get();
    if (ui == nullptr) return;
    transport_setup::show_level(Mode_03_Levels, ui->LevelIndex, ui->Mode_03_Timer_Object, owner);
}

void GameController_limo::SetGamePaused(bool Toggle) { isGamePaused = Toggle; }

const engine::call_table* GameController_limo::calls() const {
    using C = GameController_limo;
    // Built on the first call and kept for the program's life, so the returned pointer stays
    // valid.
    static const engine::call_table table{
        nullptr,
        {engine::bind_call("Mode_03_Set_Vehicles", &C::Mode_03_Set_Vehicles),
         engine::bind_call("Mode_03_Check_Level_Camera_Rotat", &C::Mode_03_Check_Level_Camera_Rotat),
         engine::bind_call("SetGamePaused", &C::SetGamePaused)}};
    return &table;
}
