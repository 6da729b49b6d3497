/*
 * Finishes a car-parking level when the player's collider enters the spot. on_trigger_enter hides
 * the marker, disables the collider that came in, gives the view to the orbit camera, freezes the
 * car and schedules Successfunc by name, while on_frame advances the image's fill. Progress is
 * stored at entry, so it does not wait for the panel that Successfunc opens later.
 */
#include "missions/ParkingPointColliderParking.h"

#include <string>

#include "engine/app/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/store/active_store.h"
#include "missions/GameControllerParking.h"
#include "missions/parking_trigger.h"
#include "shell/UiManagerParking.h"
#include "shell/mission_ui.h"
#include "shell/store_keys.h"

engine::handle<ParkingPointColliderParking> ParkingPointColliderParking::instance;

void ParkingPointColliderParking::on_create() { instance = this; }

void ParkingPointColliderParking::on_frame() {
    if (UiManagerParking* ui = UiManagerParking::instance.get()) parking_trigger::grow_fill(ui->ParkingImage);
}

void ParkingPointColliderParking::on_trigger_enter(engine::collider& other) {
    engine::scene_object& entering = other.object();
    // Anything without the player tag leaves here silently, before the singletons are looked up.
    if (!entering.compare_tag(parking_trigger::player_tag)) return;
    GameControllerParking* game = GameControllerParking::instance.get();
    UiManagerParking* ui = UiManagerParking::instance.get();
    if (game == nullptr || ui == nullptr) {
        engine::log::warning("ParkingPointColliderParking: no controller or UI manager in the scene");
        return;
    }
    // Must precede the changes below: a scene on its way out should not save progress or start the
    // delayed call.
    if (mission_ui::leaving(ui->Quality_loading, "parking spot")) return;
    engine::scene_object* vehicle = parking_trigger::first_vehicle(game->vehicles);
    parking_trigger::hide(parking_trigger::child_path(vehicle, {mission_ui::marker_child}, "marker child 7"),
                          "marker child 7");
    // The engine has no mesh collider: the collider that entered is the car body's own.
    other.set_enabled(false);
    engine::log::info("col is   " + entering.name());
    parking_trigger::show(ui->ParkingImage, true, "ParkingImage");
    parking_trigger::to_orbit_camera(game->camrotate, game->CarCamera, game->CarController);
    engine::key_value_store& store = engine::settings();
    engine::log::info("unlocked level11==" + std::to_string(store.get_int(store_keys::UnlockedLevelsParking, 0)));
    parking_trigger::freeze(vehicle);
    invoke(parking_trigger::success_call, parking_trigger::success_delay);
    // The car counter rises only when the finished level is at or beyond it.
    const int unlocked = store.get_int(store_keys::UnlockedLevelsParking, 0);
    // With 3 stored, finishing level 3 writes 4 and replaying level 1 writes nothing. Finishing
    // level 5 also writes 4, since the step is one from the stored value, not from the level.
    if (ui->LevelIndexParking >= unlocked) store.set_int(store_keys::UnlockedLevelsParking, unlocked + 1);
}

void ParkingPointColliderParking::Successfunc() {
    if (forsuccessfunc) return;
    if (UiManagerParking* ui = UiManagerParking::instance.get()) {
        ui->SuccessPannel();
        // Game time stands still from here on, so whatever the success panel animates has to use
        // real time.
        engine::the_world().set_time_scale(0);
        parking_trigger::show(ui->ParkingImage, false, "ParkingImage");
    }
    // Set on the first call even if no UI manager was there, so later calls return at the top.
    forsuccessfunc = true;
}

const engine::call_table* ParkingPointColliderParking::calls() const {
    // Bound under the same constant that on_trigger_enter passes to invoke, so the two names
    // cannot drift apart.
    static const engine::call_table table{
        nullptr,
        {engine::bind_call(std::string(parking_trigger::success_call), &ParkingPointColliderParking::Successfunc)}};
    return &table;
}
