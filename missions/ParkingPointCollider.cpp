/*
 * Turns a park point found under the vehicle into a counted park, a hand-over and, at the level's
 * total, a win. The total lives in StaticVariable::count, which the sensors share, so their parks
 * add up until a win resets it. on_frame does the counting and schedules NextCarSelection and
 * successFunction by name, so both have to stay in the call table. Progress is written at the win
 * itself, ahead of the delayed success call.
 */
#include "missions/ParkingPointCollider.h"

#include <string>

#include "engine/app/log.h"
#include "engine/core/scene_object.h"
#include "engine/store/active_store.h"
#include "missions/GameController.h"
#include "missions/StaticVariable.h"
#include "missions/hand_over.h"
#include "missions/park_test.h"
#include "missions/transport_setup.h"
#include "shell/UiManager.h"
#include "shell/mission_ui.h"
#include "shell/scene_names.h"
#include "shell/store_keys.h"

engine::handle<ParkingPointCollider> ParkingPointCollider::instance;

namespace {

constexpr const char* owner = "ParkingPointCollider";
constexpr int log_unlock_fallback = 1;

} // namespace

void ParkingPointCollider::on_create() {
    CanonScene = true;
    // This replaces the total for all sensors, not just this one, so creating such a sensor in
    // mid-level discards the parks counted so far.
    if (SetValueStatic) StaticVariable::count = Value;
    instance = this;
}

// on_frame passes the flag to the park test afresh each time, so clearing it takes effect at the
// next frame's test.
void ParkingPointCollider::EndCutScene() { WaitForEndCutScene = false; }

void ParkingPointCollider::on_frame() {
    UiManager* ui = UiManager::instance.get();
    GameController* game = GameController::instance.get();
    if (ui == nullptr || game == nullptr) return;
    // Without this return, a park during loading would still be counted and would schedule its
    // delayed calls.
    if (mission_ui::panel_up(ui->Loading_Screen_Pannel)) return; // the scene is being left
    engine::scene_object& self = object();
    // A hit on anything but a park point changes nothing here.
    engine::collider* hit = park_test::reach_park_point(*this, {WaitForEndCutScene, CanonScene, CutScene}, nullptr);
    if (hit == nullptr) return;
    const int level = ui->Current_Level_number;
    engine::log::info("Enter Collider");
    park_test::set_parking_fill(ui->Parking_Loading_Screen, 0);
    park_test::make_kinematic(self);
    park_test::stop_car(self);
    park_test::disable_collider(*hit); // the park point cannot count twice
    StaticVariable::add_park();
    engine::log::info("count= " + std::to_string(StaticVariable::count));
    // Placed before the win test, so the winning park schedules a hand-over as well.
    if (StaticVariable::count >= 1) invoke(park_test::next_car_call, park_test::next_car_delay);
    if (park_test::level_won(StaticVariable::count, level)) {
        park_test::raise_level_mark(store_keys::Unlocked_Levels_Car, level);
        park_test::raise_completed(store_keys::Mode01LevelComplted, level);
        if (engine::scene_object* rig = transport_setup::entry(game->Vehicle_Cam_Rots, level, "win camera rigs"))
            rig->set_active(true);
        invoke(park_test::success_call, park_test::success_delay);
        ui->finish_reached();
        // The jeep reads its counter with the level as default on every read.
        const int unlocked =
            park_test::raise_unlock(store_keys::UnlockedLevels, store_keys::PradoTransport, level, level);
        // Back to 0 so that the next level starts its own total. This has to follow level_won,
        // which is given the count.
        StaticVariable::count = 0;
        if (level == 0) engine::log::info("Level Index = " + std::to_string(unlocked));
        if (level == 1)
            engine::log::info(
                "lock: " + std::to_string(engine::settings().get_int(store_keys::UnlockedLevels, log_unlock_fallback)));
    }
    // Logged on every park, won or not; with nothing stored it reports the current level.
    engine::log::info("Unlocked Level : " +
                      std::to_string(engine::settings().get_int(store_keys::UnlockedLevels, level)));
}

void ParkingPointCollider::NextCarSelection() {
    UiManager* ui = UiManager::instance.get();
    GameController* game = GameController::instance.get();
    if (ui == nullptr || game == nullptr) return;
    // The callback below keeps this handle and resolves it when called, so a controller that is
    // gone by then is skipped.
    engine::handle<GameController> controller(game);
    // The shared hand-over gets the current level's row, the park points, the vehicles and this
    // sensor's object. It reports a vehicle number through the callback, and the switch itself is
    // left to GameController.
    hand_over::run<ParkingPointCollider>(
        hand_over::car_row(ui->Current_Level_number, last_jeep_level), game->Mode_01_Vehicle_Parking_Points,
        game->Mode_01_Vehicles, object(),
        [controller](int num) {
            if (auto* c = controller.get()) c->GameController_Select_Vehicle(num);
        },
        owner);
}

void ParkingPointCollider::successFunction() {
    // The flag limits this sensor to one panel request, even if the entry is called by name again.
    if (!onlysuccess)
        if (auto* ui = UiManager::instance.get()) ui->SuccessPannel();
    onlysuccess = true;
}

void ParkingPointCollider::ZelmoGifs() { mission_ui::direct_load(scene_names::MainMenuDunmoor); }

void ParkingPointCollider::OrlanGifs() { mission_ui::direct_load(scene_names::MainMenuDunmoorOrlanGifs); }

const engine::call_table* ParkingPointCollider::calls() const {
    using S = ParkingPointCollider;
    static const engine::call_table table{
        nullptr,
        {engine::bind_call("EndCutScene", &S::EndCutScene), engine::bind_call("NextCarSelection", &S::NextCarSelection),
         engine::bind_call("successFunction", &S::successFunction), engine::bind_call("ZelmoGifs", &S::ZelmoGifs),
         engine::bind_call("OrlanGifs", &S::OrlanGifs)}};
    return &table;
}
