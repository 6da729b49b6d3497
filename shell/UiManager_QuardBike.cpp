/*
 * Handles the quad-bike mission's panels and splits leaving the scene into two stages: a button
 * press starts a routine, and the routine waits before it loads anything. The level index set in
 * on_create feeds the preset at the first frame and the level root hidden on a win. Pause and
 * resume act at once and mirror each other, and the two fail handlers share one guard, one panel
 * and a time scale of 0. The controller is looked up through its own instance handle, and steps
 * that need it are skipped when it is absent.
 */
#include "shell/UiManager_QuardBike.h"

#include <memory>

#include "engine/app/log.h"
#include "engine/core/world.h"
#include "engine/scene/scene_manager.h"
#include "engine/store/active_store.h"
#include "missions/GameController_QuardBike.h"
#include "missions/StaticVariable.h"
#include "shell/mission_keys.h"
#include "shell/mission_ui.h"
#include "shell/scene_names.h"
#include "shell/store_keys.h"

engine::handle<UiManager_QuardBike> UiManager_QuardBike::instance;

namespace {

GameController_QuardBike* controller() { return GameController_QuardBike::instance.get(); }

void show_car_controller(bool on) {
    if (auto* c = controller()) mission_ui::show(c->CarController, on, "CarController");
}

// Takes a handle by value because the component may be destroyed during the wait. The handle is
// resolved again afterwards, and an empty one ends the routine without touching the scene.
engine::routine delayed_restart(engine::handle<UiManager_QuardBike> self) {
    // Real time is needed here: pause and the fail panels set the time scale to 0, and a wait in
    // game time would not run out.
    co_await engine::wait_real_seconds{mission_ui::real_seconds_before_next};
    UiManager_QuardBike* ui = self.get();
    if (ui == nullptr) co_return;
    mission_ui::play_click_audio(ui->audio);
    // Reloads by the active scene's index. Without a scene manager the error is logged, and the
    // controls, time scale and count below are still restored.
    if (engine::scene_manager* scenes = engine::scene_manager::current())
        scenes->load_async(scenes->active_index());
    else
        engine::log::error("UiManager_QuardBike: no scene manager to restart the scene");
    // Pausing and failing both hide the car controls, so they are shown again together with the
    // time scale.
    show_car_controller(true);
    mission_ui::set_time_scale(1);
    StaticVariable::count = 0;
}

// Same pattern as delayed_restart, with the main menu as a fixed destination.
engine::routine delayed_home(engine::handle<UiManager_QuardBike> self) {
    co_await engine::wait_real_seconds{mission_ui::real_seconds_before_next};
    UiManager_QuardBike* ui = self.get();
    if (ui == nullptr) co_return;
    mission_ui::play_click_audio(ui->audio);
    mission_ui::direct_load(scene_names::MainMenuDunmoor);
    StaticVariable::count = 0;
}

engine::routine delayed_next(engine::handle<UiManager_QuardBike> self) {
    co_await engine::wait_real_seconds{mission_ui::real_seconds_before_next};
    UiManager_QuardBike* ui = self.get();
    if (ui == nullptr) co_return;
    mission_ui::play_click_audio(ui->audio);
    // The step has to come before the load, since to_menu decides between the main menu and
    // another quad-bike level.
    const mission_keys::next_step step = mission_keys::step_level_key(store_keys::SelectedLevelIndex_QuardBike, false);
    mission_ui::set_time_scale(1);
    StaticVariable::count = 0;
    mission_ui::direct_load(step.to_menu ? scene_names::MainMenuDunmoor : scene_names::QuardBikeTransfer);
}

} // namespace

void UiManager_QuardBike::on_create() {
    instance = this;
    StaticVariable::count = 0; // a mission scene starts with no vehicle parked
    // Reads the same key that delayed_next steps, which is how the next scene learns its level.
    LevelIndex = mission_keys::transport_level_index(
        engine::settings().get_int(store_keys::SelectedLevelIndex_QuardBike, 0), true);
}

// Relies on LevelIndex from on_create; run earlier, it would pick the preset for the default level
// 0.
void UiManager_QuardBike::on_first_frame() { mission_keys::apply_preset(mission_keys::transport_preset(LevelIndex)); }

void UiManager_QuardBike::TutorailStart() { mission_ui::show(Tutorial, true, "Tutorial"); }

// Marker, time scale, panel and car controls are changed here and put back by ResumeButton, so the
// two have to be kept in step.
void UiManager_QuardBike::PauseButton() {
    mission_ui::show_vehicle_marker(cam, false);
    mission_ui::play_click_audio(audio);
    mission_ui::set_time_scale(0);
    // The parked-vehicle count stays: a vehicle parked before the pause still counts.
    mission_ui::show(PausePannel, true, "PausePannel");
    show_car_controller(false);
}

void UiManager_QuardBike::ResumeButton() {
    mission_ui::show_vehicle_marker(cam, true);
    mission_ui::play_click_audio(audio);
    mission_ui::set_time_scale(1);
    mission_ui::show(PausePannel, false, "PausePannel");
    show_car_controller(true);
}

void UiManager_QuardBike::RestartButton() {
    // The panel goes up at once, while the load waits for the routine. It is also the object that
    // the end handlers pass to their guards.
    mission_ui::show(Quality_loading, true, "Quality_loading");
    start_routine(delayed_restart(this));
}

void UiManager_QuardBike::HomeButton() {
    mission_ui::show(Quality_loading, true, "Quality_loading");
    start_routine(delayed_home(this));
}

// The press itself changes no stored progress; the key step, the resets and the load happen in
// delayed_next after the wait.
void UiManager_QuardBike::NextLevelButton() { start_routine(delayed_next(this)); }

void UiManager_QuardBike::ResetPosition() { mission_ui::reset_camera_vehicle(cam); }

void UiManager_QuardBike::OnTimesUp() {
    // Checked before anything changes, so a late timeout leaves the count, the panels and the time
    // scale as they are.
    if (end.closed(Quality_loading, "OnTimesUp")) return;
    StaticVariable::count = 0;
    mission_ui::show(FailPannel, true, "FailPannel");
    show_car_controller(false);
    mission_ui::set_time_scale(0);
}

// Reaches the same end state as OnTimesUp: count at 0, controls hidden, time stopped and the fail
// panel up.
void UiManager_QuardBike::OnFail() {
    if (end.closed(Quality_loading, "OnFail")) return;
    StaticVariable::count = 0;
    show_car_controller(false);
    mission_ui::set_time_scale(0);
    mission_ui::show(FailPannel, true, "FailPannel");
}

// Shows the panel and hides the level root. No coins are paid here and the time scale is left
// alone, unlike the motorbike and limousine wins.
void UiManager_QuardBike::SuccessPannel() {
    if (mission_ui::leaving(Quality_loading, "SuccessPannel")) return;
    mission_ui::show(CompletePannel, true, "CompletePannel");
    if (auto* c = controller()) mission_ui::show_level_root(c->Levels, LevelIndex, false, "Levels");
}

const engine::call_table* UiManager_QuardBike::calls() const {
    using M = UiManager_QuardBike;
    // A function-local static, so the table is built once and the returned pointer stays valid for
    // later callers.
    static const engine::call_table table{
        nullptr,
        {engine::bind_call("TutorailStart", &M::TutorailStart), engine::bind_call("PauseButton", &M::PauseButton),
         engine::bind_call("ResumeButton", &M::ResumeButton), engine::bind_call("RestartButton", &M::RestartButton),
         engine::bind_call("HomeButton", &M::HomeButton), engine::bind_call("NextLevelButton", &M::NextLevelButton),
         engine::bind_call("ResetPosition", &M::ResetPosition), engine::bind_call("OnTimesUp", &M::OnTimesUp),
         engine::bind_call("OnFail", &M::OnFail), engine::bind_call("SuccessPannel", &M::SuccessPannel)}};
    return &table;
}
