/*
 * Runs the mission screens of the monster transport mode: button presses and level events switch
 * panels, and with them the time scale, the listener volume and the controller's vehicle canvas.
 * The level index is fixed at creation; the first frame derives the handling preset from it and
 * the success step hides that level's root. Button-driven scene changes go through the loading
 * panel, while the delayed next loads directly. Paths that fail or leave the level set the shared
 * StaticVariable::count to 0, and a pause keeps it.
 */
#include "shell/UiManager_monster.h"

#include <string>

#include "engine/core/world.h"
#include "engine/store/active_store.h"
#include "engine/ui/ui_text.h"
#include "missions/GameController_monster.h"
#include "missions/StaticVariable.h"
#include "shell/mission_keys.h"
#include "shell/mission_ui.h"
#include "shell/scene_names.h"
#include "shell/store_keys.h"

engine::handle<UiManager_monster> UiManager_monster::instance;

namespace {

constexpr float paused_volume = 0;

GameController_monster* controller() { return GameController_monster::instance.get(); }

void show_canvas(bool on) {
    if (auto* c = controller()) mission_ui::show(c->Mode_03_Vehicle_Canvas, on, "Mode_03_Vehicle_Canvas");
}

void set_paused(bool on) {
    if (auto* c = controller()) c->SetGamePaused(on);
}

// Takes a handle rather than a raw pointer because the manager can be destroyed during the wait;
// the routine then ends with the key not advanced and no load made.
engine::routine delayed_next(engine::handle<UiManager_monster> self) {
    // Real time, so the wait also runs out while SuccessPannel holds the time scale at 0.
    co_await engine::wait_real_seconds{mission_ui::real_seconds_before_next};
    UiManager_monster* ui = self.get();
    if (ui == nullptr) co_return;
    mission_ui::play_click_audio(ui->Button_Click);
    mission_ui::set_listener_volume(1);
    // Without wrap a stored 9 becomes 10, which the next creation turns into a random level 0..8.
    // A stored 98 becomes 99 and leads to the menu.
    const mission_keys::next_step step = mission_keys::step_level_key(store_keys::MonsterTransport, false);
    mission_ui::set_time_scale(1);
    StaticVariable::count = 0;
    mission_ui::direct_load(step.to_menu ? scene_names::MainMenuDunmoor : scene_names::MonsterTransportCity);
}

} // namespace

void UiManager_monster::on_create() {
    instance = this;
    StaticVariable::count = 0; // a mission scene starts with no vehicle parked
    // Read once and kept: a key above 9 draws a random level, so a second call could give another
    // index than the level being played.
    LevelIndex = mission_keys::transport_level_index(engine::settings().get_int(store_keys::MonsterTransport, 0), true);
}

void UiManager_monster::on_first_frame() {
    mission_ui::set_listener_volume(1);
    mission_ui::play_music(mission_ui::gameplay_music);
    // The index is within 0..9 here, so levels 1, 3 and 7 get "Simulator" and the others "Fun".
    mission_keys::apply_preset(mission_keys::transport_preset(LevelIndex));
}

void UiManager_monster::PauseButton() {
    mission_ui::button_click();
    mission_ui::show_vehicle_marker(Mode_03_Vehicle_Camera, false);
    mission_ui::set_listener_volume(paused_volume);
    mission_ui::set_time_scale(0);
    // The parked-vehicle count stays: a vehicle parked before the pause still counts.
    mission_ui::show(Mode_03_Pause_Pannel, true, "Mode_03_Pause_Pannel");
    show_canvas(false);
    set_paused(true);
}

void UiManager_monster::ResumeButton() {
    mission_ui::button_click();
    mission_ui::show_vehicle_marker(Mode_03_Vehicle_Camera, true);
    mission_ui::set_listener_volume(1);
    mission_ui::set_time_scale(1);
    mission_ui::show(Mode_03_Pause_Pannel, false, "Mode_03_Pause_Pannel");
    show_canvas(true);
    set_paused(false);
}

void UiManager_monster::RestartButton() {
    mission_ui::button_click();
    // Once this puts the loading panel up, OnTimesUp, OnFail and SuccessPannel return early, so
    // the old scene cannot end its level during the load.
    mission_ui::load_through(Mode_03_Loading_Screen, mission_ui::active_scene());
    mission_ui::set_listener_volume(1);
    show_canvas(true);
    mission_ui::set_time_scale(1);
    StaticVariable::count = 0;
    set_paused(false);
}

void UiManager_monster::HomeButton() {
    mission_ui::button_click();
    mission_ui::load_through(Mode_03_Loading_Screen, scene_names::MainMenuDunmoor);
    mission_ui::set_listener_volume(1);
    StaticVariable::count = 0;
    set_paused(false);
}

void UiManager_monster::NextLevelButton() {
    mission_ui::button_click();
    mission_ui::show(Mode_03_Loading_Screen, true, "Mode_03_Loading_Screen");
    mission_ui::set_listener_volume(1);
    // With wrap a stored 9 steps to 10 and is saved as 0, so this path reaches the menu only from
    // a key outside 0..98.
    const mission_keys::next_step step = mission_keys::step_level_key(store_keys::MonsterTransport, true);
    mission_ui::set_time_scale(1);
    StaticVariable::count = 0;
    mission_ui::load_through(Mode_03_Loading_Screen,
                             step.to_menu ? scene_names::MainMenuDunmoor : scene_names::MonsterTransportCity);
}

void UiManager_monster::MegaOffer_btn() { start_routine(delayed_next(this)); }

void UiManager_monster::ResetPosition() {
    mission_ui::button_click();
    mission_ui::reset_camera_vehicle(Mode_03_Vehicle_Camera);
}

void UiManager_monster::OnTimesUp() {
    if (end.closed(Mode_03_Loading_Screen, "OnTimesUp")) return;
    StaticVariable::count = 0;
    mission_ui::show(Mode_03_Level_Failed, true, "Mode_03_Level_Failed");
    show_canvas(false);
    mission_ui::set_time_scale(0);
}

void UiManager_monster::OnFail() {
    if (end.closed(Mode_03_Loading_Screen, "OnFail")) return;
    StaticVariable::count = 0;
    show_canvas(false);
    mission_ui::set_time_scale(0);
    mission_ui::show(Mode_03_Level_Failed, true, "Mode_03_Level_Failed");
}

void UiManager_monster::SuccessPannel() {
    // Tests only for leaving, not end.closed: that is also true once the level is finished, which
    // would keep the completed panel from showing after a win.
    if (mission_ui::leaving(Mode_03_Loading_Screen, "SuccessPannel")) return;
    mission_ui::show(Mode_03_Level_Completed, true, "Mode_03_Level_Completed");
    mission_ui::set_listener_volume(1);
    if (auto* c = controller()) mission_ui::show_level_root(c->Mode_03_Levels, LevelIndex, false, "Mode_03_Levels");
    mission_ui::set_time_scale(0);
}

const engine::call_table* UiManager_monster::calls() const {
    using M = UiManager_monster;
    // Built at the first call and shared by all instances, so the returned pointer stays valid
    // after a manager is gone.
    static const engine::call_table table{
        nullptr,
        {engine::bind_call("PauseButton", &M::PauseButton), engine::bind_call("ResumeButton", &M::ResumeButton),
         engine::bind_call("RestartButton", &M::RestartButton), engine::bind_call("HomeButton", &M::HomeButton),
         engine::bind_call("NextLevelButton", &M::NextLevelButton),
         engine::bind_call("MegaOffer_btn", &M::MegaOffer_btn), engine::bind_call("ResetPosition", &M::ResetPosition),
         engine::bind_call("OnTimesUp", &M::OnTimesUp), engine::bind_call("OnFail", &M::OnFail),
         engine::bind_call("SuccessPannel", &M::SuccessPannel)}};
    return &table;
}
