/*
 * Starts a car-parking level through the same parking_setup helper as the bike-parking controller,
 * with the level index, timer and pause objects taken from UiManagerParking. Without that manager
 * it logs a warning and sets nothing up.
 */
#include "missions/GameControllerParking.h"

#include "engine/app/log.h"
#include "missions/parking_setup.h"
#include "shell/UiManagerParking.h"

engine::handle<GameControllerParking> GameControllerParking::instance;

namespace {
constexpr const char* owner = "GameControllerParking";
}

void GameControllerParking::on_create() { instance = this; }

void GameControllerParking::on_first_frame() {
    UiManagerParking* ui = UiManagerParking::instance.get();
    if (ui == nullptr) {
        engine::log::warning("GameControllerParking: no UiManagerParking");
        return;
    }
    const parking_setup::level_rig rig{vehicles, Levels, Startposition, CarController, CarCamera, ui->Timer, ui->Pause};
    // The true is where this call differs from the bike-parking one, which passes false and sets
    // no camera target.
    parking_setup::set_up_level(rig, ui->LevelIndexParking, true, owner);
}

void GameControllerParking::VehicleSelection(int num) { parking_setup::select_vehicle(vehicles, num, owner); }

const engine::call_table* GameControllerParking::calls() const {
    static const engine::call_table table{
        nullptr, {engine::bind_call("VehicleSelection", &GameControllerParking::VehicleSelection)}};
    return &table;
}
