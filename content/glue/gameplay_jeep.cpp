/*
 * Gathers the objects a jeep level needs, some from the level controller and UI manager singletons
 * and the rest from its own handles, and passes them as one rig to the shared transport set-up.
 * Designer events reach Begin() by name through the call table.
 */
#include "content/glue/gameplay_jeep.h"

#include "engine/app/log.h"
#include "missions/GameController.h"
#include "missions/transport_setup.h"
#include "shell/UiManager.h"

void jeep_level::Begin() {
    UiManager* ui = UiManager::instance.get();
    GameController* game = GameController::instance.get();
    // Both singletons must exist, since the rig reads from each; otherwise the level is left
    // untouched.
    if (ui == nullptr || game == nullptr) {
        engine::log::warning("jeep_level: no UI manager or level controller");
        return;
    }
    ui->Current_Level_number = level;
    const transport_setup::level_rig rig{game->Mode_01_Vehicles,
                                         game->Mode_01_Vehicle_Parking_Points,
                                         water_01,
                                         water_02,
                                         vehicle_camera,
                                         controls,
                                         ui->Parking_Timer_Object,
                                         pause_button};
    transport_setup::set_up_level(rig, level, "GamePlay jeep");
}

const engine::call_table* jeep_level::calls() const {
    // Built at the first call and shared by all instances.
    static const engine::call_table table{nullptr, {engine::bind_call("Begin", &jeep_level::Begin)}};
    return &table;
}
