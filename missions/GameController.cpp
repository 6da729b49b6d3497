#include "missions/GameController.h"

#include "engine/core/world.h"
#include "missions/transport_setup.h"

engine::handle<GameController> GameController::instance;

namespace {
constexpr const char* owner = "GameController";
} // namespace

void GameController::on_create() {
    isGamePaused = false;
    instance = this;
}

void GameController::on_first_frame() {
    transport_setup::keep_screen_on();
    engine::the_world().set_time_scale(1);
}

void GameController::on_frame() { transport_setup::write_time_scale(isGamePaused); }

void GameController::SetGamePaused(bool Toggle) { isGamePaused = Toggle; }

void GameController::GameController_Select_Vehicle(int num) {
    transport_setup::select_vehicle(Mode_01_Vehicles, Mode_01_Vehicle_Parking_Points, num, owner);
}

const engine::call_table* GameController::calls() const {
    using C = GameController;
    static const engine::call_table table{
        nullptr,
        {engine::bind_call("SetGamePaused", &C::SetGamePaused),
         engine::bind_call("GameController_Select_Vehicle", &C::GameController_Select_Vehicle)}};
    return &table;
}
