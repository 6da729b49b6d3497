/*
 * Finishes a motorbike-parking level when the player's collider enters the spot. on_trigger_enter
 * does the whole finish at once: it shuts off the entering box, swaps control for the orbit
 * camera, freezes the vehicle, schedules Successfunc and raises the unlock counter. on_frame keeps
 * the image's fill moving until Successfunc opens the panel and stops game time.
 */
#include "missions/ParkingPointColliderBikeParking.h"

#include <string>

#include "engine/app/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/math/scalar.h"
#include "engine/physics/box_collider.h"
#include "engine/store/active_store.h"
#include "missions/GameControllerBikeParking.h"
#include "missions/parking_trigger.h"
#include "shell/UiManagerBikeParking.h"
#include "shell/mission_ui.h"
#include "shell/store_keys.h"

engine::handle<ParkingPointColliderBikeParking> ParkingPointColliderBikeParking::instance;

namespace {
// Counted from 0, so this is the third child.
constexpr std::size_t bike_marker_child = 2; // of the motorbike's first child
}

void ParkingPointColliderBikeParking::on_create() { instance = this; }

void ParkingPointColliderBikeParking::on_frame() {
    if (UiManagerBikeParking* ui = UiManagerBikeParking::instance.get()) parking_trigger::grow_fill(ui->ParkingImage);
}

void ParkingPointColliderBikeParking::on_trigger_enter(engine::collider& other) {
    engine::scene_object& entering = other.object();
    if (!entering.compare_tag(parking_trigger::player_tag)) return;
    GameControllerBikeParking* game = GameControllerBikeParking::instance.get();
    UiManagerBikeParking* ui = UiManagerBikeParking::instance.get();
    if (game == nullptr || ui == nullptr) {
        engine::log::warning("ParkingPointColliderBikeParking: no controller or UI manager in the scene");
        return;
    }
    // Tested before anything is changed, so an entry while the scene is being left neither raises
    // the counter nor schedules a success.
    if (mission_ui::leaving(ui->Quality_loading, "parking spot")) return;
    // With its box off, the motorbike cannot enter by it again, which would raise the counter a
    // second time. A missing box costs only a warning, and the finish goes on.
    if (auto* box = entering.get_component<engine::box_collider>())
        box->set_enabled(false);
    else
        engine::log::warning("ParkingPointColliderBikeParking: '" + entering.name() + "' has no box collider");
    engine::log::info("col is   " + entering.name());
    parking_trigger::show(ui->ParkingImage, true, "ParkingImage");
    // The marker and the freeze apply to the controller's first vehicle, not to the object that
    // entered.
    engine::scene_object* vehicle = parking_trigger::first_vehicle(game->vehicles);
    parking_trigger::hide(parking_trigger::child_path(vehicle, {0, bike_marker_child}, "marker child 2 of child 0"),
                          "marker child 2 of child 0");
    parking_trigger::to_orbit_camera(game->camrotate, game->CarCamera, game->CarController);
    parking_trigger::freeze(vehicle);
    invoke(parking_trigger::success_call, parking_trigger::success_delay);
    engine::key_value_store& store = engine::settings();
    engine::log::info("unlocklevelbike== " + std::to_string(store.get_int(store_keys::UnlockedLevelsBikeParking, 0)));
    // The motorbike counter rises on every finished level, whatever it holds.
    const int level = ui->LevelIndexBikeParking;
    // With 5 stored, finishing level 2 writes 6; with nothing stored it writes 3. The sum
    // saturates, so a counter at the int maximum stays there. A level out of range writes nothing.
    if (level >= 0 && level < parking_trigger::level_count)
        store.set_int(store_keys::UnlockedLevelsBikeParking,
                      engine::mathf::saturating_add(store.get_int(store_keys::UnlockedLevelsBikeParking, level), 1));
}

void ParkingPointColliderBikeParking::Successfunc() {
    if (BikeParking) return;
    if (UiManagerBikeParking* ui = UiManagerBikeParking::instance.get()) {
        ui->SuccessPannel();
        // Stops everything that runs on game time; this class does not set the scale back.
        engine::the_world().set_time_scale(0);
        parking_trigger::show(ui->ParkingImage, false, "ParkingImage");
    }
    BikeParking = true;
}

const engine::call_table* ParkingPointColliderBikeParking::calls() const {
    static const engine::call_table table{
        nullptr,
        {engine::bind_call(std::string(parking_trigger::success_call), &ParkingPointColliderBikeParking::Successfunc)}};
    return &table;
}
