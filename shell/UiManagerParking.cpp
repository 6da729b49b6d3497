/*
 * Runs the car-parking mission's start effect, its pause and end panels, and the ways out of it.
 * The first frame shows the effect and schedules effectfalse by name, which ties that method to
 * its entry in calls(). Pause, timeout, failure and win set the time scale to 0, and resume sets
 * it back to 1. Restart, home and Megaoffer only start parking_ui routines, which carry out the
 * scene change after a delay.
 */
#include "shell/UiManagerParking.h"

#include "missions/GameControllerParking.h"
#include "missions/StaticVariable.h"
#include "services/handling_preset.h"
#include "services/shared_settings.h"
#include "shell/mission_ui.h"
#include "shell/parking_ui.h"
#include "shell/scene_names.h"
#include "shell/store_keys.h"

engine::handle<UiManagerParking> UiManagerParking::instance;

namespace {

constexpr float start_effect_seconds = 3; // game time

// Used directly by pause, resume and the failure paths, and passed to delayed_restart so the
// shared routine can reach this mode's own controller.
void show_car_controller(bool on) {
    if (auto* c = GameControllerParking::instance.get()) mission_ui::show(c->CarController, on, "CarController");
}

} // namespace

void UiManagerParking::on_create() {
    instance = this;
    StaticVariable::count = 0; // a mission scene starts with no vehicle parked
    LevelIndexParking = parking_ui::level_index(store_keys::CarParking);
}

void UiManagerParking::on_first_frame() {
    mission_ui::show(starteffect, true, "starteffect");
    // The same preset is set for every level, so LevelIndexParking plays no part in the handling.
    services::shared_settings::set_preset(services::handling_preset::fun);
    // The string must match the name bound in calls(). Because the delay runs on game time,
    // pausing after 2 seconds leaves 1 second of the effect to play after resuming.
    invoke("effectfalse", start_effect_seconds);
}

void UiManagerParking::effectfalse() { mission_ui::show(starteffect, false, "starteffect"); }

void UiManagerParking::PauseButton() {
    mission_ui::play_click_audio(audio);
    mission_ui::set_time_scale(0);
    // The parked-vehicle count stays (as in every mission manager).
    mission_ui::show(PausePannel, true, "PausePannel");
    show_car_controller(false);
}

void UiManagerParking::ResumeButton() {
    mission_ui::play_click_audio(audio);
    // Also lets the pending effectfalse call run on if the pause came during the start effect.
    mission_ui::set_time_scale(1);
    mission_ui::show(PausePannel, false, "PausePannel");
    show_car_controller(true);
}

void UiManagerParking::RestartButton() {
    mission_ui::show(Quality_loading, true, "Quality_loading");
    // The routine waits in real time, since the panel holding this button may have left the time
    // scale at 0 and a game-time wait would then never finish.
    start_routine(parking_ui::delayed_restart(audio, show_car_controller));
}

void UiManagerParking::HomeButton() {
    mission_ui::show(Quality_loading, true, "Quality_loading");
    start_routine(parking_ui::delayed_home(audio));
}

void UiManagerParking::NextLevelButton() {
    // No routine starts here; the advance waits for Megaoffer, which is bound on the second panel.
    mission_ui::show(Quality_loading, true, "Quality_loading");
    mission_ui::show(MegaOffer_loading, true, "MegaOffer_loading");
}

void UiManagerParking::Megaoffer() {
    start_routine(parking_ui::delayed_advance(audio, store_keys::CarParking, scene_names::ParkingMode));
}

void UiManagerParking::ResetPosition() { mission_ui::reset_camera_vehicle(cam); }

void UiManagerParking::OnTimesUp() {
    // Must come before the count is cleared and time is stopped, or a countdown running out during
    // the restart delay would open the fail panel over the loading panel.
    if (mission_ui::leaving(Quality_loading, "OnTimesUp")) return;
    StaticVariable::count = 0;
    mission_ui::show(FailPannel, true, "FailPannel");
    show_car_controller(false);
    mission_ui::set_time_scale(0);
}

void UiManagerParking::OnFail() {
    if (mission_ui::leaving(Quality_loading, "OnFail")) return;
    StaticVariable::count = 0;
    // Same steps as in OnTimesUp in a different order; both end with the controller hidden, the
    // fail panel open and time stopped.
    show_car_controller(false);
    mission_ui::set_time_scale(0);
    mission_ui::show(FailPannel, true, "FailPannel");
}

void UiManagerParking::SuccessPannel() {
    if (mission_ui::leaving(Quality_loading, "SuccessPannel")) return;
    mission_ui::show(CompletePannel, true, "CompletePannel");
    // Without a controller the level stays visible, but the win is still paid and time still
    // stops.
    if (auto* c = GameControllerParking::instance.get())
        mission_ui::show_level_root(c->Levels, LevelIndexParking, false, "Levels");
    total = parking_ui::pay_win(GameBonus, TimeBonus, TotalBonus);
    mission_ui::set_time_scale(0);
}

const engine::call_table* UiManagerParking::calls() const {
    using M = UiManagerParking;
    // Holds effectfalse as well as the button handlers, because invoke finds it by name.
    static const engine::call_table table{
        nullptr,
        {engine::bind_call("effectfalse", &M::effectfalse), engine::bind_call("PauseButton", &M::PauseButton),
         engine::bind_call("ResumeButton", &M::ResumeButton), engine::bind_call("RestartButton", &M::RestartButton),
         engine::bind_call("HomeButton", &M::HomeButton), engine::bind_call("NextLevelButton", &M::NextLevelButton),
         engine::bind_call("Megaoffer", &M::Megaoffer), engine::bind_call("ResetPosition", &M::ResetPosition),
         engine::bind_call("OnTimesUp", &M::OnTimesUp), engine::bind_call("OnFail", &M::OnFail),
         engine::bind_call("SuccessPannel", &M::SuccessPannel)}};
    return &table;
}
