/*
 * Drives the first-person menu by showing and hiding panels. The main path stores the chosen level
 * in SelectLevel, swaps the open level grid for the gun picker, and PlayLevel, called back by that
 * picker, loads the gameplay scene through the loading panel. The static Instance, set on
 * creation, is how the gun picker reaches the menu for sound and for starting the level. Rewards
 * and mode unlocks enter through small methods that pass them on.
 */
#include "shell/MainMenuHandler.h"

#include <string>

#include "engine/app/application.h"
#include "engine/app/log.h"
#include "engine/audio/audio_listener.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/math/scalar.h"
#include "engine/store/active_store.h"
#include "shell/FireBasseInit.h"
#include "shell/GunSelection.h"
#include "shell/Mode_Selection_Police.h"
#include "shell/PlayerPrefsHandler.h"
#include "shell/mission_ui.h"
#include "shell/scene_names.h"
#include "shell/store_keys.h"

engine::handle<MainMenuHandler> MainMenuHandler::Instance;

namespace {

void show(const engine::handle<engine::scene_object>& o, bool on) {
    if (engine::scene_object* p = o.get()) p->set_active(on);
}

bool shown(const engine::handle<engine::scene_object>& o) {
    const engine::scene_object* p = o.get();
    return p != nullptr && p->active_self();
}

} // namespace

void MainMenuHandler::on_create() {
    Instance = this;
    engine::application& app = engine::application::current();
    app.set_sleep_timeout(engine::application::never_sleep);
    // Time scale and audio are settings outside this component, so values left by a paused or
    // muted scene are put back to normal here.
    engine::the_world().set_time_scale(1);
    engine::audio_listener::set_volume(1);
    engine::audio_listener::set_paused(false);
    app.set_target_frame_rate(target_frame_rate);
}

void MainMenuHandler::on_first_frame() { mission_ui::play_music("MainMenu"); }

// Static so that a picker can call it without holding a menu; with Instance empty it stays silent.
void MainMenuHandler::click() {
    if (MainMenuHandler* m = Instance.get()) m->buttonaudio();
}

void MainMenuHandler::buttonaudio() { mission_ui::button_click(); }
void MainMenuHandler::buttonaudio2() { mission_ui::button_click(); }

// The menu's own forwarding sends whether a driver exists or not (the sending uses none of its state).
void MainMenuHandler::FireBaseEvent(std::string Eventname) { FireBasseInit::FireBaseEvent(Eventname); }

void MainMenuHandler::TutorialSet() {
    // Just the value 1 counts as ended, and the two lists are switched in opposite directions, so
    // one set shows at a time.
    const bool ended = PlayerPrefsHandler::Tutorial() == 1;
    for (const auto& o : TutoiralObjects) show(o, !ended);
    for (const auto& o : OtherPanelsAndObjects) show(o, ended);
}

void MainMenuHandler::EndTutorial() {
    FireBaseEvent("Tut_Ended");
    // Stores the flag without touching the objects; they change when TutorialSet runs next.
    PlayerPrefsHandler::Tutorial(1);
}

void MainMenuHandler::Play_Button_Click() {
    FireBaseEvent("Play_Button_Clicked");
    show(Modes_Pannel, true);
    buttonaudio();
}

void MainMenuHandler::Delay_Play_button() { start_routine(delay_play()); }

engine::routine MainMenuHandler::delay_play() {
    // Waits in real time, so a time scale of 0 does not hold the panel back.
    co_await engine::wait_real_seconds{play_delay};
    show(Modes_Pannel, true);
}

void MainMenuHandler::Set_Active_Menu_Panel(engine::handle<engine::scene_object> panel) {
    // A second call for the shown panel closes it and leaves the others as they are.
    if (shown(panel)) {
        show(panel, false);
        return;
    }
    for (const auto& p : Panels) show(p, false);
    show(loading_Panel_Real, false);
    // Comes after the loop because the panel may itself be in Panels and would be hidden again.
    show(panel, true);
}

void MainMenuHandler::SelectLevel(int level) {
    PlayerPrefsHandler::CurrentLevel(level);
    // The picker's own component, also before it was first shown (its static instance comes with its creation).
    engine::scene_object* picker = GunSelectioPaneln.get();
    GunSelection* guns = picker != nullptr ? picker->get_component<GunSelection>() : nullptr;
    for (const engine::handle<engine::scene_object>* grid : {&LevelsBeast, &LevelsJungle}) {
        // The visible grid tells which group the level was picked from; GunSelection::BackButton
        // reopens it, so it is recorded in PreviousPanel. With neither grid shown, PreviousPanel
        // keeps its earlier value.
        if (!shown(*grid)) continue;
        if (guns != nullptr) guns->PreviousPanel = *grid;
        show(*grid, false);
    }
    show(GunSelectioPaneln, true);
    buttonaudio();
}

// The level is not passed along here: SelectLevel has stored it before the gun picker leads to
// this call.
void MainMenuHandler::PlayLevel() { mission_ui::load_through(loading_Panel_Real, scene_names::GamePlay); }

void MainMenuHandler::Quit_Button_Pressed() {
    buttonaudio();
    show(Quit_Pannel, true);
}

void MainMenuHandler::QuitGame() { engine::application::current().quit(); }

void MainMenuHandler::show_level_panel(std::size_t mode) {
    if (mode < Level_Selection_Panels.size())
        show(Level_Selection_Panels[mode], true);
    else
        engine::log::warning("MainMenuHandler: no level panel for vehicle mode " + std::to_string(mode));
    buttonaudio();
}

// The numbers index Level_Selection_Panels and follow the order of
// Level_Selection_Police::Mode_Name, from 0 for cars to 4 for formula.
void MainMenuHandler::Police_Car_Transport_Mode() { show_level_panel(0); }
void MainMenuHandler::Police_Moter_Bike_Transport_Mode() { show_level_panel(1); }
void MainMenuHandler::LimoTransfer_Mod() { show_level_panel(2); }
void MainMenuHandler::Police_Monster_Truck() { show_level_panel(3); }
void MainMenuHandler::CFormulaTransfer_Mod() { show_level_panel(4); }

void MainMenuHandler::BikeModeUnlocked() {
    if (Mode_Selection_Police* m = Mode_Selection.get()) m->BikeModeUnlocked();
}
void MainMenuHandler::VanModeUnlocked() {
    if (Mode_Selection_Police* m = Mode_Selection.get()) m->VanModeUnlocked();
}
void MainMenuHandler::MonsterModeUnlocked() {
    if (Mode_Selection_Police* m = Mode_Selection.get()) m->MonsterModeUnlocked();
}
void MainMenuHandler::QuadBikeModeUnlocked() {
    if (Mode_Selection_Police* m = Mode_Selection.get()) m->QuadBikeModeUnlocked();
}

void MainMenuHandler::Set_Coins_Free() { mission_ui::add_currency(free_currency); }

void MainMenuHandler::WatchAdToGet300() {
    // Saturating: a balance of 2147483600 plus 300 would pass the int limit, so it stops at
    // 2147483647 instead of overflowing.
    PlayerPrefsHandler::Coins(engine::mathf::saturating_add(PlayerPrefsHandler::Coins(), coin_offer));
    show(WatchAdsPanel, false);
    if (FireBasseInit::Instance() != nullptr) FireBaseEvent("300_Coins_Ad");
    // BuyGun hides the models when the coins fall short; this brings the shown gun back after the
    // offer is paid.
    if (GunSelection* guns = GunSelection::instance.get()) guns->CheckDisplay();
}

const engine::call_table* MainMenuHandler::calls() const {
    using M = MainMenuHandler;
    // Built once, on the first call, and shared by later calls. A method that is to be called by
    // name needs an entry here, and its string must stay in step with the name the caller uses.
    static const engine::call_table table{
        nullptr,
        {engine::bind_call("buttonaudio", &M::buttonaudio),
         engine::bind_call("buttonaudio2", &M::buttonaudio2),
         engine::bind_call("FireBaseEvent", &M::FireBaseEvent),
         engine::bind_call("TutorialSet", &M::TutorialSet),
         engine::bind_call("EndTutorial", &M::EndTutorial),
         engine::bind_call("Play_Button_Click", &M::Play_Button_Click),
         engine::bind_call("Delay_Play_button", &M::Delay_Play_button),
         engine::bind_call("Set_Active_Menu_Panel", &M::Set_Active_Menu_Panel),
         engine::bind_call("SelectLevel", &M::SelectLevel),
         engine::bind_call("PlayLevel", &M::PlayLevel),
         engine::bind_call("Quit_Button_Pressed", &M::Quit_Button_Pressed),
         engine::bind_call("QuitGame", &M::QuitGame),
         engine::bind_call("Police_Car_Transport_Mode", &M::Police_Car_Transport_Mode),
         engine::bind_call("Police_Moter_Bike_Transport_Mode", &M::Police_Moter_Bike_Transport_Mode),
         engine::bind_call("LimoTransfer_Mod", &M::LimoTransfer_Mod),
         engine::bind_call("Police_Monster_Truck", &M::Police_Monster_Truck),
         engine::bind_call("CFormulaTransfer_Mod", &M::CFormulaTransfer_Mod),
         engine::bind_call("BikeModeUnlocked", &M::BikeModeUnlocked),
         engine::bind_call("VanModeUnlocked", &M::VanModeUnlocked),
         engine::bind_call("MonsterModeUnlocked", &M::MonsterModeUnlocked),
         engine::bind_call("QuadBikeModeUnlocked", &M::QuadBikeModeUnlocked),
         engine::bind_call("Set_Coins_Free", &M::Set_Coins_Free),
         engine::bind_call("WatchAdToGet300", &M::WatchAdToGet300)}};
    return &table;
}
