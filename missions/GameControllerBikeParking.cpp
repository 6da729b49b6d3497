/*
 * Starts a bike-parking level by gathering the scene's lists and the UI manager's timer and pause
 * objects into one rig, which parking_setup then works through. UiManagerBikeParking must have set
 * its instance before the first frame; otherwise a warning is logged and no level is set up.
 */
#include "missions/GameControllerBikeParking.h"

#include "engine/app/application.h"
#include "engine/app/log.h"
#include "engine/app/network_reachability.h"
#include "missions/parking_setup.h"
#include "shell/UiManagerBikeParking.h"

engine::handle<GameControllerBikeParking> GameControllerBikeParking::instance;

namespace {
constexpr const char* owner = "GameControllerBikeParking";
}

void GameControllerBikeParking::on_create() { instance = this; }

void GameControllerBikeParking::on_first_frame() {
    UiManagerBikeParking* ui = UiManagerBikeParking::instance.get();
    if (ui == nullptr) {
        engine::log::warning("GameControllerBikeParking: no UiManagerBikeParking");
        return;
    }
    // The rig is filled by position, so the order here must follow the fields of level_rig.
    const parking_setup::level_rig rig{vehicles, Levels, Startposition, CarController, CarCamera, ui->Timer, ui->Pause};
    parking_setup::set_up_level(rig, ui->LevelIndexBikeParking, false, owner);
}

void GameControllerBikeParking::VehicleSelection(int num) { parking_setup::select_vehicle(vehicles, num, owner); }

void GameControllerBikeParking::CP() {
    if (engine::network_reachability::current().reachable()) engine::application::current().open_address(store_page);
}

const engine::call_table* GameControllerBikeParking::calls() const {
    using C = GameControllerBikeParking;
    static const engine::call_table table{
        nullptr, {engine::bind_call("VehicleSelection", &C::VehicleSelection), engine::bind_call("CP", &C::CP)}};
    return &table;
}
