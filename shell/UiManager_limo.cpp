/*
 * Runs the limousine mission's screens, with two ways to the next level: NextLevelButton loads at
 * once through the loading screen, and MegaOffer_Btn starts a routine that waits and then loads
 * directly. on_create sets the level index that the first frame, the win handler and the preset
 * depend on. Pause and resume switch sound, time, canvas and controller state as a pair. Timeout,
 * failure and win record the end in level_ended_, which OnTimesUp reads so that a countdown cannot
 * end a level twice.
 */
#include "shell/UiManager_limo.h"

#include <string>

#include "engine/app/log.h"
#include "engine/core/world.h"
#include "engine/store/active_store.h"
#include "engine/ui/ui_text.h"
#include "missions/GameController_limo.h"
#include "missions/StaticVariable.h"
#include "shell/mission_keys.h"
#include "shell/mission_ui.h"
#include "shell/scene_names.h"
#include "shell/store_keys.h"

engine::handle<UiManager_limo> UiManager_limo::instance;

namespace {

constexpr float paused_volume = 0;

// Fetched anew on each use; null when no controller is present, in which case the canvas, pause
// and level-root steps are skipped.
GameController_limo* controller() { return GameController_limo::instance.get(); }

void show_canvas(bool on) {
    if (auto* c = controller()) mission_ui::show(c->Mode_03_Vehicle_Canvas, on, "Mode_03_Vehicle_Canvas");
}

void set_paused(bool on) {
    if (auto* c = controller()) c->SetGamePaused(on);
}

// The handle is copied into the routine and resolved after the wait, so a manager destroyed in the
// meantime ends it quietly.
engine::routine delayed_next(engine::handle<UiManager_limo> self) {
    // Counted in real time because the win panel leaves the time scale at 0, which would hold up a
    // wait in game time.
    co_await engine::wait_real_seconds{mission_ui::real_seconds_before_next};
    UiManager_limo* ui = self.get();
    if (ui == nullptr) co_return;
    mission_ui::play_click_audio(ui->Mode_03_Button_Click);
    mission_ui::set_listener_volume(1);
    // Stepped before the load, since the result chooses between the main menu and the limousine
    // city.
    const mission_keys::next_step step = mission_keys::step_level_key(store_keys::LimoTransport, false);
    mission_ui::set_time_scale(1);
    StaticVariable::count = 0;
    mission_ui::direct_load(step.to_menu ? scene_names::MainMenuDunmoor : scene_names::LimoTransportCity);
}

} // namespace

void UiManager_limo::on_create() {
    instance = this;
    // Runs before play starts, so a count left over from an earlier mission cannot count towards
    // this one.
    StaticVariable::count = 0; // a mission scene starts with no vehicle parked
    LevelIndex = mission_keys::transport_level_index(engine::settings().get_int(store_keys::LimoTransport, 0), true);
}

void UiManager_limo::on_first_frame() {
    // RestartButton does not touch the volume, so after a restart from pause this line is what
    // brings the sound back from 0. It comes before the music is started.
    mission_ui::set_listener_volume(1);
    mission_ui::play_music(mission_ui::gameplay_music);
    mission_keys::apply_preset(mission_keys::transport_preset(LevelIndex));
}

void UiManager_limo::PauseButton() {
    // Started before the volume is set to 0 two steps later.
    mission_ui::button_click();
    mission_ui::show_vehicle_marker(Mode_03_Scene_Camera, false);
    mission_ui::set_listener_volume(paused_volume);
    mission_ui::set_time_scale(0);
    // The parked-vehicle count stays: a vehicle parked before the pause still counts.
    mission_ui::show(Mode_03_Pause_Panel, true, "Mode_03_Pause_Panel");
    show_canvas(false);
    // The controller is told separately from the time scale, so ResumeButton has to reset both.
    set_paused(true);
}

// Reverses PauseButton in the same order. Leaving out a step here would keep that part paused, for
// example the canvas hidden or the volume at 0.
void UiManager_limo::ResumeButton() {
    mission_ui::button_click();
    mission_ui::show_vehicle_marker(Mode_03_Scene_Camera, true);
    mission_ui::set_listener_volume(1);
    mission_ui::set_time_scale(1);
    mission_ui::show(Mode_03_Pause_Panel, false, "Mode_03_Pause_Panel");
    show_canvas(true);
    set_paused(false);
}

// Asks for the scene being played, then clears what a pause or a lost level left behind: the
// stopped time, the parked count and the controller's pause state.
void UiManager_limo::RestartButton() {
    mission_ui::button_click();
    mission_ui::load_through(Mode_03_Loading_Screen, mission_ui::active_scene());
    mission_ui::set_time_scale(1);
    StaticVariable::count = 0;
    set_paused(false);
}

void UiManager_limo::HomeButton() {
    mission_ui::button_click();
    mission_ui::load_through(Mode_03_Loading_Screen, scene_names::MainMenuDunmoor);
    mission_ui::set_listener_volume(1);
    // The count is static and would otherwise still hold its value in the main menu.
    StaticVariable::count = 0;
    set_paused(false);
}

void UiManager_limo::NextLevelButton() {
    mission_ui::button_click();
    // Shown before the key is stepped, and used again below to carry the load.
    mission_ui::show(Mode_03_Loading_Screen, true, "Mode_03_Loading_Screen");
    mission_ui::set_listener_volume(1);
    // With to_menu set the player goes to the main menu. Otherwise the same scene loads again, and
    // its on_create reads the key anew to find the level.
    const mission_keys::next_step step = mission_keys::step_level_key(store_keys::LimoTransport, true);
    mission_ui::set_time_scale(1);
    StaticVariable::count = 0;
    // The limousine's next reloads the scene being played.
    const std::string scene = step.to_menu ? std::string(scene_names::MainMenuDunmoor) : mission_ui::active_scene();
    mission_ui::load_through(Mode_03_Loading_Screen, scene);
}

// Returns at once; the click sound, the key step and the load follow in delayed_next.
void UiManager_limo::MegaOffer_Btn() { start_routine(delayed_next(this)); }

void UiManager_limo::ResetPosition() {
    mission_ui::button_click();
    mission_ui::reset_camera_vehicle(Mode_03_Scene_Camera);
}

void UiManager_limo::OnTimesUp() {
    // Two guards in turn: end covers a level that is closed, level_ended_ one that was already
    // failed or won here. After OnFail, for example, a countdown reaching zero is logged and
    // dropped.
    if (end.closed(Mode_03_Loading_Screen, "OnTimesUp")) return;
    if (level_ended_) {
        engine::log::info("UiManager_limo: OnTimesUp ignored, the level has ended");
        return;
    }
    level_ended_ = true;
    StaticVariable::count = 0;
    mission_ui::show(Mode_03_Level_Failed, true, "Mode_03_Level_Failed");
    show_canvas(false);
    mission_ui::set_time_scale(0);
}

void UiManager_limo::OnFail() {
    if (end.closed(Mode_03_Loading_Screen, "OnFail")) return;
    // Set so that a countdown still running cannot fail the level a second time.
    level_ended_ = true;
    StaticVariable::count = 0;
    show_canvas(false);
    mission_ui::set_time_scale(0);
    mission_ui::show(Mode_03_Level_Failed, true, "Mode_03_Level_Failed");
}

void UiManager_limo::Mode_03_Level_Win() {
    // Tests for leaving the scene and does not ask end, because the win is reported on a level
    // that may already be finished.
    if (mission_ui::leaving(Mode_03_Loading_Screen, "Mode_03_Level_Win")) return;
    level_ended_ = true;
    mission_ui::show(Mode_03_Level_Completed, true, "Mode_03_Level_Completed");
    // Uses the index from on_create, so it hides the level just played whatever the stored key
    // says by now.
    if (auto* c = controller()) mission_ui::show_level_root(c->Mode_03_Levels, LevelIndex, false, "Mode_03_Levels");
    if (auto* t = Mode_03_Game_Bonus_Text.get()) t->set_text(std::to_string(mission_ui::win_game_bonus));
    if (auto* t = Mode_03_Time_Bonus_Text.get()) t->set_text(std::to_string(mission_ui::win_time_bonus));
    total = mission_ui::win_total;
    if (auto* t = Mode_03_Total_Bonus_Text.get()) t->set_text(std::to_string(total));
    // Pays the same value that was just written to the total text, so panel and balance agree.
    // Neither the next nor the home button pays anything.
    mission_ui::add_currency(total);
    mission_ui::set_time_scale(0);
}

const engine::call_table* UiManager_limo::calls() const {
    using M = UiManager_limo;
    // Built on first use and kept for the life of the program. A handler missing from this list
    // has no name to be called by through the table.
    static const engine::call_table table{
        nullptr,
        {engine::bind_call("PauseButton", &M::PauseButton), engine::bind_call("ResumeButton", &M::ResumeButton),
         engine::bind_call("RestartButton", &M::RestartButton), engine::bind_call("HomeButton", &M::HomeButton),
         engine::bind_call("NextLevelButton", &M::NextLevelButton),
         engine::bind_call("MegaOffer_Btn", &M::MegaOffer_Btn), engine::bind_call("ResetPosition", &M::ResetPosition),
         engine::bind_call("OnTimesUp", &M::OnTimesUp), engine::bind_call("OnFail", &M::OnFail),
         engine::bind_call("Mode_03_Level_Win", &M::Mode_03_Level_Win)}};
    return &table;
}
