/*
 * Runs a driving level by passing this controller's scene objects to the shared transport_setup
 * functions. The first frame shows the level root, resets the time scale, then sets up the level
 * from a rig that joins this controller's objects with the UI manager's timer and pause button.
 * From then on each frame hands the pause flag to the time-scale writer. The UI manager's
 * LevelIndex has to be right before that first frame, because both the root and the rig depend on
 * it.
 */
#include "missions/GameController_formula.h"

#include "engine/core/world.h"
#include "missions/transport_setup.h"
#include "services/shared_settings.h"
#include "shell/UiManager_formula.h"

engine::handle<GameController_formula> GameController_formula::instance;

namespace {
constexpr int simulator_level = 1; // the one level that sets the "Simulator" preset
constexpr const char* owner = "GameController_formula";
} // namespace

void GameController_formula::on_create() { instance = this; }

void GameController_formula::on_first_frame() {
    transport_setup::keep_screen_on();
    LevelCheckForRotation();
    engine::the_world().set_time_scale(1);
    UiManager_formula* ui = UiManager_formula::instance.get();
    // With no UI manager there is no level number, so nothing past the screen and time-scale calls
    // is set up.
    if (ui == nullptr) return;
    const int level = ui->LevelIndex;
    const transport_setup::level_rig rig{Mode_05_Vehicles,      Mode_05_Park_Positons,   Mode_05_City_Water_01,
                                         Mode_05_City_Water_02, Mode_05_Vehicle_Camera,  Mode_05_Vehicle_Canvas,
                                         ui->Mode_05_Timer,     ui->Mode_05_Pause_Button};
    // The order of the test matters: set_up_level always runs, and the preset is touched only if
    // it returns true on level 1.
    if (transport_setup::set_up_level(rig, level, owner) && level == simulator_level)
        services::shared_settings::set_preset(services::handling_preset::simulator);
}

void GameController_formula::on_frame() { transport_setup::write_time_scale(isGamePaused); }

void GameController_formula::VehicleSelection(int num) {
    transport_setup::select_vehicle(Mode_05_Vehicles, Mode_05_Park_Positons, num, owner);
}

void GameController_formula::LevelCheckForRotation() {
    UiManager_formula* ui = UiManager_formula::instance.get();
    if (ui == nullptr) return;
    transport_setup::show_level(Mode_05_Levels, ui->LevelIndex, ui->Mode_05_Timer, owner);
}

void GameController_formula::SetGamePaused(bool Toggle) { isGamePaused = Toggle; }

const engine::call_table* GameController_formula::calls() const {
    using C = GameController_formula;
    static const engine::call_table table{nullptr,
                                          {engine::bind_call("VehicleSelection", &C::VehicleSelection),
                                           engine::bind_call("LevelCheckForRotation", &C::LevelCheckForRotation),
                                           engine::bind_call("SetGamePaused", &C::SetGamePaused)}};
    return &table;
}
