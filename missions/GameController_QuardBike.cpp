/*
 * Sets up a quad-bike level in steps that each depend on the one before: the level root, then the
 * vehicle from the shared transport_levels table, then controls, UI objects and camera. The UI
 * manager's LevelIndex selects both the root and the table row, so it must be ready before the
 * first frame. A missing UI manager, row or vehicle ends the set-up early, and what was switched
 * on until then stays on.
 */
#include "missions/GameController_QuardBike.h"

#include <string>

#include "engine/app/application.h"
#include "engine/app/log.h"
#include "engine/app/network_reachability.h"
#include "engine/core/world.h"
#include "missions/transport_levels.h"
#include "missions/transport_setup.h"
#include "services/follow_camera.h"
#include "services/shared_settings.h"
#include "shell/UiManager_QuardBike.h"

engine::handle<GameController_QuardBike> GameController_QuardBike::instance;

namespace {

constexpr int simulator_level = 1; // the one level that sets the "Simulator" preset
constexpr const char* owner = "GameController_QuardBike";

void switch_on(const engine::handle<engine::scene_object>& o, const char* what) {
    if (engine::scene_object* p = o.get())
        p->set_active(true);
    else
        engine::log::warning(std::string(owner) + ": missing " + what);
}

} // namespace

void GameController_QuardBike::on_create() { instance = this; }

void GameController_QuardBike::on_first_frame() {
    transport_setup::keep_screen_on();
    LevelCheckForRotation();
    // Comes before the early returns, so time runs even when no UI manager or level row is found.
    // Nothing later in this class writes the scale again.
    engine::the_world().set_time_scale(1);
    UiManager_QuardBike* ui = UiManager_QuardBike::instance.get();
    if (ui == nullptr) return;
    // The car modes' level row, without water: the quad-bike city has none.
    const int level = ui->LevelIndex;
    // Guards the first_vehicle lookup below. A level without a row keeps the root shown above but
    // gets no vehicle from here.
    if (!transport_levels::has_row(level)) return;
    engine::scene_object* vehicle = transport_setup::select_vehicle(
        vehicles, endPositions, transport_levels::first_vehicle[static_cast<std::size_t>(level)], owner);
    if (vehicle == nullptr) return; // the scene lacks an entry the table names: the set-up stops here
    switch_on(CarCamera, "CarCamera");
    switch_on(CarController, "CarController");
    switch_on(ui->Timer, "Timer");
    switch_on(ui->Pause, "Pause");
    engine::scene_object* holder = CarCamera.get();
    auto* camera = holder != nullptr ? holder->get_component_in_children<services::follow_camera>(true) : nullptr;
    if (camera != nullptr)
        camera->set_target(vehicle);
    else
        engine::log::warning(std::string(owner) + ": no follow camera on CarCamera");
    // Reached even when no camera was found. Other levels do not write a preset here, so whichever
    // one is in force stays.
    if (level == simulator_level) services::shared_settings::set_preset(services::handling_preset::simulator);
}

void GameController_QuardBike::VehicleSelection(int num) {
    transport_setup::select_vehicle(vehicles, endPositions, num, owner);
}

// Fetches the UI manager itself rather than taking a level, because it is also bound in the call
// table and can run apart from the first frame.
void GameController_QuardBike::LevelCheckForRotation() {
    UiManager_QuardBike* ui = UiManager_QuardBike::instance.get();
    if (ui == nullptr) return;
    transport_setup::show_level(Levels, ui->LevelIndex, ui->Timer, owner);
}

void GameController_QuardBike::CP() {
    if (engine::network_reachability::current().reachable()) engine::application::current().open_address(store_page);
}

const engine::call_table* GameController_QuardBike::calls() const {
    using C = GameController_QuardBike;
    static const engine::call_table table{nullptr,
                                          {engine::bind_call("VehicleSelection", &C::VehicleSelection),
                                           engine::bind_call("LevelCheckForRotation", &C::LevelCheckForRotation),
                                           engine::bind_call("CP", &C::CP)}};
    return &table;
}
