/*
 * Handles pausing, ending and leaving a motorbike-parking mission, mostly by toggling panels and
 * the car controller and by setting the time scale. Restart and home show the loading panel at
 * once and leave the rest to a delayed parking_ui routine. Moving to the next level takes two
 * steps: NextLevelButton only opens the loading panels, and MegaOffer starts the routine that
 * advances. The timeout, failure and win methods check the loading panel first, so they do nothing
 * once the mission is being left.
 */
#include "shell/UiManagerBikeParking.h"

#include "missions/GameControllerBikeParking.h"
#include "missions/StaticVariable.h"
#include "shell/mission_ui.h"
#include "shell/parking_ui.h"
#include "shell/scene_names.h"
#include "shell/store_keys.h"

engine::handle<UiManagerBikeParking> UiManagerBikeParking::instance;

namespace {

// Also handed to delayed_restart as a callback, so its signature has to stay a single bool.
// Without a controller it does nothing.
void show_car_controller(bool on) {
    if (auto* c = GameControllerBikeParking::instance.get()) mission_ui::show(c->CarController, on, "CarController");
}

} // namespace

void UiManagerBikeParking::on_create() {
    instance = this;
    StaticVariable::count = 0; // a mission scene starts with no vehicle parked
    LevelIndexBikeParking = parking_ui::level_index(store_keys::BikeParking);
}

void UiManagerBikeParking::startfalse() { mission_ui::show(start_effect, false, "start_effect"); }

void UiManagerBikeParking::PauseButton() {
    mission_ui::play_click_audio(audio);
    mission_ui::set_time_scale(0);
    // The parked-vehicle count stays (as in every mission manager).
    mission_ui::show(PausePannel, true, "PausePannel");
    // Hidden along with the time stop; ResumeButton has to undo both.
    show_car_controller(false);
}

void UiManagerBikeParking::ResumeButton() {
    mission_ui::play_click_audio(audio);
    mission_ui::set_time_scale(1);
    mission_ui::show(PausePannel, false, "PausePannel");
    show_car_controller(true);
}

void UiManagerBikeParking::RestartButton() {
    // The panel goes up before the delay begins, so the player sees a response at once and the end
    // methods can tell that the mission is being left.
    mission_ui::show(Quality_loading, true, "Quality_loading");
    start_routine(parking_ui::delayed_restart(audio, show_car_controller));
}

void UiManagerBikeParking::HomeButton() {
    mission_ui::show(Quality_loading, true, "Quality_loading");
    start_routine(parking_ui::delayed_home(audio));
}

void UiManagerBikeParking::NextLevelButton() {
    mission_ui::show(Quality_loading, true, "Quality_loading");
    mission_ui::show(MegaOffer_loading, true, "MegaOffer_loading");
}

void UiManagerBikeParking::MegaOffer() {
    // Names the same key that on_create reads, so the advance and the next mission agree on where
    // the level is kept.
    start_routine(parking_ui::delayed_advance(audio, store_keys::BikeParking, scene_names::BikeParkingMode));
}

void UiManagerBikeParking::ResetPosition() { mission_ui::reset_camera_vehicle(cam); }

void UiManagerBikeParking::OnTimesUp() {
    if (mission_ui::leaving(Quality_loading, "OnTimesUp")) return;
    StaticVariable::count = 0;
    mission_ui::show(FailPannel, true, "FailPannel");
    show_car_controller(false);
    mission_ui::set_time_scale(0);
}

void UiManagerBikeParking::OnFail() {
    // An obstacle hit or a fall during the restart or home delay ends here, before it can touch
    // the panels or the time scale.
    if (mission_ui::leaving(Quality_loading, "OnFail")) return;
    StaticVariable::count = 0;
    show_car_controller(false);
    mission_ui::set_time_scale(0);
    mission_ui::show(FailPannel, true, "FailPannel");
}

void UiManagerBikeParking::SuccessPannel() {
    if (mission_ui::leaving(Quality_loading, "SuccessPannel")) return;
    mission_ui::show(CompletePannel, true, "CompletePannel");
    if (auto* c = GameControllerBikeParking::instance.get())
        mission_ui::show_level_root(c->Levels, LevelIndexBikeParking, false, "Levels");
    // Reached only after the leaving check, so a win reported during loading pays nothing.
    total = parking_ui::pay_win(GameBonus, TimeBonus, TotalBonus);
    mission_ui::set_time_scale(0);
}

const engine::call_table* UiManagerBikeParking::calls() const {
    using M = UiManagerBikeParking;
    // One table serves every instance; a method missing from it cannot be called by name through
    // it.
    static const engine::call_table table{
        nullptr,
        {engine::bind_call("startfalse", &M::startfalse), engine::bind_call("PauseButton", &M::PauseButton),
         engine::bind_call("ResumeButton", &M::ResumeButton), engine::bind_call("RestartButton", &M::RestartButton),
         engine::bind_call("HomeButton", &M::HomeButton), engine::bind_call("NextLevelButton", &M::NextLevelButton),
         engine::bind_call("MegaOffer", &M::MegaOffer), engine::bind_call("ResetPosition", &M::ResetPosition),
         engine::bind_call("OnTimesUp", &M::OnTimesUp), engine::bind_call("OnFail", &M::OnFail),
         engine::bind_call("SuccessPannel", &M::SuccessPannel)}};
    return &table;
}
