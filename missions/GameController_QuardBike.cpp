#include "missions/GameController_QuardBike.h"

#include "engine/app/application.h"
#include "engine/app/network_reachability.h"
#include "engine/core/world.h"
#include "missions/transport_setup.h"
#include "services/shared_settings.h"
#include "shell/UiManager_QuardBike.h"

engine::handle<GameController_QuardBike> GameController_QuardBike::instance;

namespace {
constexpr int simulator_level = 1; // the one level that sets the "Simulator" preset
constexpr const char* owner = "GameController_QuardBike";
// The quad-bike scene has no water objects.
const engine::handle<engine::scene_object> no_water;
} // namespace

void GameController_QuardBike::on_create() { instance = this; }

void GameController_QuardBike::on_first_frame() {
    transport_setup::keep_screen_on();
    LevelCheckForRotation();
    engine::the_world().set_time_scale(1);
    UiManager_QuardBike* ui = UiManager_QuardBike::instance.get();
    if (ui == nullptr) return;
    const int level = ui->LevelIndex;
    const transport_setup::level_rig rig{vehicles,  endPositions,  no_water,  no_water,
                                         CarCamera, CarController, ui->Timer, ui->Pause};
    if (transport_setup::set_up_level(rig, level, owner) && level == simulator_level)
        services::shared_settings::set_preset(services::handling_preset::simulator);
}

void GameController_QuardBike::VehicleSelection(int num) {
    transport_setup::select_vehicle(vehicles, endPositions, num, owner);
}

void GameController_QuardBike::LevelCheckForRotation() {
    UiManager_QuardBike* ui = UiManager_QuardBike::instance.get();
    if (ui == nullptr) return;
    transport_setup::show_level(Levels, ui->LevelIndex, ui->Timer, owner);
}

void GameController_QuardBike::CP() {
    if (engine::network_reachability::current().reachable())
        engine::application::current().open_address(store_page);
}

const engine::call_table* GameController_QuardBike::calls() const {
    using C = GameController_QuardBike;
    static const engine::call_table table{nullptr,
                                          {engine::bind_call("VehicleSelection", &C::VehicleSelection),
                                           engine::bind_call("LevelCheckForRotation", &C::LevelCheckForRotation),
                                           engine::bind_call("CP", &C::CP)}};
    return &table;
}
