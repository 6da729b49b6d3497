/*
 * Turns button presses, kills and end-of-level calls into panels, time scale, listener volume,
 * scene loads and stored level progress. The member ended_ takes a level from playing, in some
 * cases through finishing, to one shown result, and the end entries test it before they act. The
 * kill that reaches the target records its level through goal_reached before the stored level
 * moves on, because the success panel comes later and still has to name the level that was won.
 */
#include "shell/UiManager.h"

#include "engine/app/log.h"
#include "engine/audio/audio_source.h"
#include "engine/math/scalar.h"
#include "engine/render/camera.h"
#include "missions/GameController.h"
#include "missions/StaticVariable.h"
#include "services/handling_preset.h"
#include "services/shared_settings.h"
#include "shell/FireBasseInit.h"
#include "shell/PlayerPrefsHandler.h"
#include "shell/hunt_modes.h"
#include "shell/mission_ui.h"
#include "shell/scene_names.h"

engine::handle<UiManager> UiManager::instance;

namespace {

constexpr float paused_volume = 0;
constexpr float success_delay = 3; // seconds of game time from the kill that reaches the target
// Has to stay the same as the name bound in calls(), since goal_reached books the success entry by
// this text.
constexpr const char* success_call = "SuccessPannel";

void set_paused(bool on) {
    if (GameController* c = GameController::instance.get()) c->SetGamePaused(on);
}

} // namespace

void UiManager::on_create() { instance = this; }

void UiManager::on_first_frame() {
    services::shared_settings::set_preset(services::handling_preset::fun);
    mission_ui::play_music(mission_ui::gameplay_music);
    // Pausing and running out of time set the listener to 0, so a scene that starts raises it
    // again whatever the one before it left.
    mission_ui::set_listener_volume(1);
}

void UiManager::FireBaseEvent(std::string Eventname) {
    if (FireBasseInit::Instance() != nullptr) FireBasseInit::FireBaseEvent(Eventname);
}

std::string UiManager::level_event_name(int mode, int level, std::string_view result) {
    const hunt_modes::hunt h = hunt_modes::hunt_of(mode);
    if (h == hunt_modes::hunt::none) return {};
    const std::string prefix = h == hunt_modes::hunt::beast ? "Beast_Lvl_" : "Jungle_Lvl_";
    // Stored levels count from 0 and event names from 1: level 0 won in a beast mode gives
    // "Beast_Lvl_1_Won".
    return prefix + std::to_string(level + 1) + std::string(result);
}

void UiManager::level_event(const char* result, int level) {
    if (FireBasseInit::Instance() == nullptr) return;
    const std::string name = level_event_name(PlayerPrefsHandler::GetCurrentMode(), level, result);
    if (!name.empty()) FireBaseEvent(name);
}

void UiManager::FEventsWin() {
    // After a kill target the stored level is already the next one, so the captured level goes
    // first. The stored one serves a win that captured none.
    level_event("_Won", finished_level_ >= 0 ? finished_level_ : PlayerPrefsHandler::CurrentLevel());
}
void UiManager::FEventsFail() { level_event("_Failed", PlayerPrefsHandler::CurrentLevel()); }

void UiManager::ClickSound() { mission_ui::button_click(); }

void UiManager::PauseButton() {
    FireBaseEvent("Pause_Click");
    mission_ui::button_click();
    if (engine::audio_source* click = Button_Click_Sound.get()) click->stop();
    mission_ui::set_listener_volume(paused_volume);
    // The delayed success call counts game time, so a pause during those seconds holds it too.
    mission_ui::set_time_scale(0);
    // The parked-vehicle count stays: a vehicle parked before the pause still counts.
    mission_ui::show(Mode_01_Pause_Menu, true, "Mode_01_Pause_Menu");
    set_paused(true);
}

void UiManager::ResumeButton() {
    FireBaseEvent("Resume_Click");
    mission_ui::button_click();
    mission_ui::set_time_scale(1);
    mission_ui::set_listener_volume(1);
    mission_ui::show(Mode_01_Pause_Menu, false, "Mode_01_Pause_Menu");
    set_paused(false);
}

void UiManager::RestartButton() {
    RestartButtonLevelFail();
    // A restart from the pause menu takes back one sub-level of the level; the count never goes below 0.
    const int level = PlayerPrefsHandler::CurrentLevel();
    const int sub_level = PlayerPrefsHandler::GetCurrentSublevel(level);
    // Sub-level 2 is stored as 1, and 0 stays 0.
    PlayerPrefsHandler::SetCurrentSubLevel(level, sub_level > 0 ? sub_level - 1 : 0);
}

// Reloads the active scene and leaves the stored sub-level alone; RestartButton calls this and
// then adds the step back.
void UiManager::RestartButtonLevelFail() {
    FireBaseEvent("Restart_Click");
    mission_ui::button_click();
    mission_ui::load_through(Loading_Screen_Pannel, mission_ui::active_scene());
    set_paused(false);
}

void UiManager::HomeButton() {
    FireBaseEvent("Home_Click");
    mission_ui::button_click();
    mission_ui::load_through(Loading_Screen_Pannel, scene_names::MainMenu);
    set_paused(false);
}

void UiManager::NextLevelButton() {
    FireBaseEvent("Next_Click");
    // The kill target and the finish triggers advance the stored level when the level is won; a level won
    // otherwise (the jeep's park sensor) has not, and "next" would replay it. Past the mode's last level the
    // controller starts again at level 0.
    if (ended_ == end_state::won && finished_level_ < 0)
        PlayerPrefsHandler::CurrentLevel(engine::mathf::saturating_add(PlayerPrefsHandler::CurrentLevel(), 1));
    // The stored level has to be advanced before this load, because the scene plays the level it
    // finds stored.
    mission_ui::load_through(Loading_Screen_Pannel, scene_names::GamePlay);
    mission_ui::button_click();
}

void UiManager::ResetPosition() {
    mission_ui::button_click();
    mission_ui::reset_camera_vehicle(Mode_01_Vehicle_Camera);
}

bool UiManager::level_closed(std::string_view step) const {
    // The ended test comes first, so the loading panel is asked about, with its log line, only
    // while the level is still open.
    return level_ended() || mission_ui::leaving(Loading_Screen_Pannel, step);
}

// Shows the same panel as OnFail but sends no level event, and it also mutes the listener.
void UiManager::OnTimesUp() {
    if (level_closed("OnTimesUp")) return;
    // Set before the panel is shown, so a fail, a success or a further kill that comes later finds
    // the level closed.
    ended_ = end_state::timed_up;
    StaticVariable::count = 0;
    mission_ui::show(Level_Failed_Pannel, true, "Level_Failed_Pannel");
    mission_ui::set_listener_volume(paused_volume);
    mission_ui::set_time_scale(0);
}

void UiManager::OnFail() {
    if (level_closed("OnFail")) return;
    ended_ = end_state::failed;
    // The stored level is still the one being played: a finished level, whose number may have
    // moved on, does not get past the test above.
    FEventsFail();
    StaticVariable::count = 0;
    mission_ui::set_time_scale(0);
    mission_ui::show(Level_Failed_Pannel, true, "Level_Failed_Pannel");
}

void UiManager::SuccessPannel() {
    // Tests for a shown panel and not level_closed, because a level that is finishing counts as
    // ended there and its own delayed success would be turned away.
    if (panel_shown() || mission_ui::leaving(Loading_Screen_Pannel, "SuccessPannel")) return;
    ended_ = end_state::won;
    FEventsWin();
    mission_ui::show(Level_Complete_Pannel, true, "Level_Complete_Pannel");
    // If level 4 reached its kill target, the stored level is 5 by now; the captured 4 picks the
    // object that was really played.
    const int level = finished_level_ >= 0 ? finished_level_ : PlayerPrefsHandler::CurrentLevel();
    if (GameController* game = GameController::instance.get())
        if (engine::scene_object* o = game->level_object(PlayerPrefsHandler::GetCurrentMode(), level))
            o->set_active(false);
    mission_ui::set_time_scale(0);
}

void UiManager::level_finished(int level) {
    // The first finish keeps its number, and a later call with another level does not replace it.
    // The test is for a negative value because level 0 is a real level.
    if (finished_level_ < 0) finished_level_ = level;
    finish_reached();
}

// Each call books another success entry, and SuccessPannel drops those that come after its panel
// is up. OnEnemyKill calls this at most once, by target_reached_.
void UiManager::goal_reached(int level) {
    invoke(success_call, success_delay);
    level_finished(level);
}

void UiManager::finish_reached() {
    // Only a level in play can become finishing, so a finish that arrives after a fail or time-up
    // panel does not reopen the result.
    if (ended_ == end_state::playing) ended_ = end_state::finishing;
}

bool UiManager::countdown_stands() const {
    return ended_ == end_state::finishing || ended_ == end_state::won || mission_ui::panel_up(Loading_Screen_Pannel);
}

void UiManager::OnEnemyKill() {
    GameController* game = GameController::instance.get();
    if (game == nullptr) {
        engine::log::warning("UiManager: a kill without a level controller");
        return;
    }
    // Counted before any test, so the number goes on rising after the level has ended. With a
    // target of 5, the fourth kill returns at the next line, the fifth finishes the level and the
    // sixth stops at target_reached_.
    game->CurrentKills += 1;
    if (game->CurrentKills < game->TotalKills) return;
    // Only the kill that reaches the target finishes the level, and only while it is being played.
    if (target_reached_ || level_closed("OnEnemyKill")) return;
    target_reached_ = true;
    // Read once, before the keys below change, so that the capture, both comparisons and the final
    // store work from the same level.
    const int level = PlayerPrefsHandler::CurrentLevel();
    goal_reached(level);
    // The same name reads without an argument and writes with one. The counter grows only at the
    // edge of what is open: level 4 with 5 unlocked gives 6, while replaying level 2 leaves it at
    // 5.
    if (level + 1 >= PlayerPrefsHandler::GetCurrentLevelUnlocked())
        PlayerPrefsHandler::GetCurrentLevelUnlocked(PlayerPrefsHandler::GetCurrentLevelUnlocked() + 1);
    // Level 4 with 4 completed gives 5; a replay of level 2 then adds nothing, so no level is
    // counted twice.
    if (level >= PlayerPrefsHandler::CurrentLevelCompleted())
        PlayerPrefsHandler::CurrentLevelCompleted(PlayerPrefsHandler::CurrentLevelCompleted() + 1);
    PlayerPrefsHandler::CurrentLevel(level + 1);
}

// Switches off the camera and canvas of every control set and turns none on, so a caller that
// wants one set activates it afterwards. Empty handles are skipped.
void UiManager::NoCameras() {
    for (const ControlsData& set : Controls) {
        if (engine::scene_object* o = set.CameraObject.get()) o->set_active(false);
        if (engine::scene_object* o = set.CanvasObject.get()) o->set_active(false);
    }
}

void UiManager::SetCameraOff(bool Value) {
    GameController* game = GameController::instance.get();
    engine::camera* cam = game != nullptr ? game->MainCamera.get() : nullptr;
    if (cam == nullptr) {
        engine::log::warning("UiManager: no main camera to switch");
        return;
    }
    // Value is the state the camera gets: false switches it off and true on. Only the camera
    // component changes, not its object.
    cam->set_enabled(Value);
}

const engine::call_table* UiManager::calls() const {
    using M = UiManager;
    // Built once, at the first call, and shared by all copies. Methods that are not listed, such
    // as level_finished and goal_reached, are called directly from code.
    static const engine::call_table table{
        nullptr,
        {engine::bind_call("FireBaseEvent", &M::FireBaseEvent), engine::bind_call("ClickSound", &M::ClickSound),
         engine::bind_call("PauseButton", &M::PauseButton), engine::bind_call("ResumeButton", &M::ResumeButton),
         engine::bind_call("RestartButton", &M::RestartButton),
         engine::bind_call("RestartButtonLevelFail", &M::RestartButtonLevelFail),
         engine::bind_call("HomeButton", &M::HomeButton), engine::bind_call("NextLevelButton", &M::NextLevelButton),
         engine::bind_call("ResetPosition", &M::ResetPosition), engine::bind_call("OnTimesUp", &M::OnTimesUp),
         engine::bind_call("OnFail", &M::OnFail), engine::bind_call("SuccessPannel", &M::SuccessPannel),
         engine::bind_call("OnEnemyKill", &M::OnEnemyKill), engine::bind_call("NoCameras", &M::NoCameras),
         engine::bind_call("SetCameraOff", &M::SetCameraOff), engine::bind_call("FEventsWin", &M::FEventsWin),
         engine::bind_call("FEventsFail", &M::FEventsFail)}};
    return &table;
}
