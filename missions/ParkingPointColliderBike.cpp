/*
 * Turns a vehicle standing on a park point into progress through a motorbike-mode level. on_frame
 * does the detecting: it freezes the body, adds to the static count the sensors share, queues the
 * hand-over and, on the winning park, stores progress and queues the success call.
 * NextCarSelection then applies the level's bike_hand_over row, switching one vehicle's sensor off
 * and another's on, so the watching passes from vehicle to vehicle. Both delayed methods are bound
 * by name in calls() and fetch the UI manager again when they run.
 */
#include "missions/ParkingPointColliderBike.h"

#include <string>

#include "engine/app/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/store/active_store.h"
#include "missions/GameControllerBike.h"
#include "missions/StaticVariable.h"
#include "missions/park_test.h"
#include "missions/transport_setup.h"
#include "services/car_controller.h"
#include "services/flashing_light.h"
#include "services/motorbike_camera.h"
#include "services/vehicle_light.h"
#include "shell/UiManagerBike.h"
#include "shell/mission_ui.h"
#include "shell/store_keys.h"

engine::handle<ParkingPointColliderBike> ParkingPointColliderBike::instance;

namespace {

constexpr const char* owner = "ParkingPointColliderBike";
constexpr float full_fill = 1;
// Also the highest index on_frame uses into level_rows, so that table needs an entry for each
// level from 0 to 9.
constexpr int last_won_level = 9; // the levels the sensor's level check can win
constexpr int log_unlock_fallback = 1;

// An empty handle is ignored, so callers need not test theirs first.
void hide(const engine::handle<engine::scene_object>& o) {
    if (engine::scene_object* p = o.get()) p->set_active(false);
}

template <class T>
T* in_vehicle(engine::scene_object& vehicle) {
    return vehicle.get_component_in_children<T>(true);
}

void set_light(engine::scene_object& vehicle, bool on) {
    if (auto* light = in_vehicle<services::vehicle_light>(vehicle)) {
        if (on)
            light->switch_on();
        else
            light->switch_off();
    }
}

} // namespace

void ParkingPointColliderBike::on_create() {
    CanonScene = true;
    // The count is static: when several sensors are created, the last one with SetValueStatic set
    // decides the starting value.
    if (SetValueStatic) StaticVariable::count = Value;
    instance = this;
}

void ParkingPointColliderBike::EndCutScene() { WaitForEndCutScene = false; }

void ParkingPointColliderBike::on_frame() {
    UiManagerBike* ui = UiManagerBike::instance.get();
    GameControllerBike* game = GameControllerBike::instance.get();
    if (ui == nullptr || game == nullptr) return;
    if (mission_ui::panel_up(ui->Loading_Pannel)) return; // the scene is being left
    engine::scene_object& self = object();
    // A hit on anything but a park point changes nothing here.
    engine::collider* hit = park_test::reach_park_point(*this, {WaitForEndCutScene, CanonScene, CutScene}, nullptr);
    if (hit == nullptr) return;
    const int level = ui->Mode_02_Index_Level;
    engine::log::info("Enter Collider");
    park_test::set_parking_fill(ui->Mode_02_Image_Parking, full_fill);
    // The car controller stays on: the kinematic body alone holds the vehicle.
    park_test::make_kinematic(self);
    park_test::disable_collider(*hit); // the park point cannot count twice
    StaticVariable::add_park();
    engine::log::info("count= " + std::to_string(StaticVariable::count));
    // Queued before the win test, so the early return below cannot skip it and a winning park gets
    // its hand-over call too.
    if (StaticVariable::count >= 1) invoke(park_test::next_car_call, park_test::next_car_delay);
    if (!park_test::level_won(StaticVariable::count, level)) return;

    park_test::raise_level_mark(store_keys::Unlocked_Levels_Bike, level);
    park_test::raise_completed(store_keys::Mode02LevelComplted, level);
    if (engine::scene_object* rig = transport_setup::entry(game->Mode_02_Vehicle_Cam_Rots, level, "win camera rigs"))
        rig->set_active(true);
    invoke(park_test::success_call, park_test::success_delay);
    ui->end.finish();
    // The win hides the controls the level is driven with; the countdown sits under them, so it stops at the win.
    // (Hiding the car controls on the motorbike levels 4, 5 and 9 left the motorbike's controls and countdown
    // running, and a level won within 5 s of its limit ended as time-up.)
    if (level >= 0 && level <= last_won_level) {
        // The range check has to come first because level is an index here: cast to size_t, -1
        // would become a huge number and read far outside level_rows.
        const bool on_bike = GameControllerBike::level_rows[static_cast<std::size_t>(level)].kind ==
                             GameControllerBike::vehicle_kind::bike;
        hide(on_bike ? game->Bike_Controls_Canvas : game->Car_Controls_Canvas);
    }
    const int unlocked = park_test::raise_unlock_always(store_keys::UnlockedLevelsBike, level);
    // Cleared only after level_won has used it. The count outlives this sensor, so a leftover
    // value would carry into the next level's parks unless a new sensor overwrote it.
    StaticVariable::count = 0;
    if (level == 0) engine::log::info("Level Index = " + std::to_string(unlocked));
    if (level == 1)
        engine::log::info(
            "lock: " + std::to_string(engine::settings().get_int(store_keys::UnlockedLevelsBike, log_unlock_fallback)));
}

// Works through the level's row in two halves, finish then select, each skipped when its index is
// none. Level 0 switches off point 0 and vehicle 0's sensor and lights, then selects vehicle 1,
// switches on point 1 with that vehicle's sensor and light, and gives it the motorbike camera.
// Level 2 has neither half and only hides the parking image; level 6 has an empty row and changes
// nothing. The level is read when the call runs, not remembered from the park.
void ParkingPointColliderBike::NextCarSelection() {
    UiManagerBike* ui = UiManagerBike::instance.get();
    GameControllerBike* game = GameControllerBike::instance.get();
    if (ui == nullptr || game == nullptr) return;
    const bike_hand_over::row row = bike_hand_over::for_level(ui->Mode_02_Index_Level);
    const std::string who(owner);
    if (row.finish != bike_hand_over::none) {
        if (engine::scene_object* point =
                transport_setup::entry(game->Mode_02_Vehicle_Parking_Points, row.finish, who + " park points"))
            point->set_active(false);
        if (engine::scene_object* v = transport_setup::entry(game->Mode_02_Vehicles, row.finish, who + " vehicles")) {
            if (auto* sensor = in_vehicle<ParkingPointColliderBike>(*v)) sensor->set_enabled(false);
            if (row.finish_light_off) set_light(*v, false);
            if (row.finish_flashing_off)
                if (auto* flashing = in_vehicle<services::flashing_light>(*v)) flashing->switch_off();
        }
    }
    if (row.select != bike_hand_over::none) {
        game->Mode_02_Set_Vehicles(row.select);
        if (engine::scene_object* point =
                transport_setup::entry(game->Mode_02_Vehicle_Parking_Points, row.select, who + " park points"))
            point->set_active(true);
        if (engine::scene_object* v = transport_setup::entry(game->Mode_02_Vehicles, row.select, who + " vehicles")) {
            if (auto* sensor = in_vehicle<ParkingPointColliderBike>(*v)) sensor->set_enabled(true);
            // Looked up on the vehicle object itself, unlike the sensor and lights, which are
            // searched for among its children. Only levels 1, 7 and 8 ask for it, for vehicles 2,
            // 12 and 14.
            if (row.enable_selected_car)
                if (auto* car = v->get_component<services::car_controller>()) car->set_enabled(true);
            if (row.selected_light_on) set_light(*v, true);
            if (row.bike_view) {
                engine::scene_object* holder = game->Mode_02_Bike_Camara.get();
                // An empty camera holder and a holder without a motorbike camera both end as null,
                // so one warning covers the two cases and the parking image is hidden either way.
                auto* camera =
                    holder != nullptr ? holder->get_component_in_children<services::motorbike_camera>(true) : nullptr;
                if (camera != nullptr) {
                    camera->set_target(&v->transform());
                    camera->switch_camera();
                } else {
                    engine::log::warning(who + ": no motorbike camera");
                }
                hide(ui->Mode_02_Image_Parking);
            }
        }
    }
    if (row.hide_parking_image) hide(ui->Mode_02_Image_Parking);
}

// bikesuccess works as a latch: a second queued call finds it set and does not open the success
// panel again.
void ParkingPointColliderBike::successFunction() {
    if (!bikesuccess)
        if (auto* ui = UiManagerBike::instance.get()) ui->SuccessPannel();
    bikesuccess = true;
}

void ParkingPointColliderBike::Set_DeActive_Image() {
    if (auto* ui = UiManagerBike::instance.get()) hide(ui->Mode_02_Image_Parking);
}

const engine::call_table* ParkingPointColliderBike::calls() const {
    using S = ParkingPointColliderBike;
    // Built on the first call and shared by all sensors of this class; being static, it stays
    // valid after the pointer is returned.
    static const engine::call_table table{nullptr,
                                          {engine::bind_call("EndCutScene", &S::EndCutScene),
                                           engine::bind_call("NextCarSelection", &S::NextCarSelection),
                                           engine::bind_call("successFunction", &S::successFunction),
                                           engine::bind_call("Set_DeActive_Image", &S::Set_DeActive_Image)}};
    return &table;
}
