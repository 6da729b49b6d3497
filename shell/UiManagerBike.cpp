/*
 * Drives the motorbike mission's screens by switching panels, time scale, listener volume and the
 * controller's pause state together. on_create publishes instance and works out the level index;
 * on_first_frame then uses that index for the preset and the police-light image, so creation has
 * to come first. The button handlers move the scene between playing, paused and leaving, and the
 * end handlers put up a fail or win panel behind a guard. Controls and level objects are reached
 * through GameControllerBike::instance, while the parked count is a static that outlives the
 * scene.
 */
#include "shell/UiManagerBike.h"

#include <string>

#include "engine/app/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/store/active_store.h"
#include "engine/ui/ui_text.h"
#include "missions/GameControllerBike.h"
#include "missions/StaticVariable.h"
#include "services/motorbike_camera.h"
#include "shell/mission_keys.h"
#include "shell/mission_ui.h"
#include "shell/scene_names.h"
#include "shell/store_keys.h"

// Empty until on_create stores this component, then overwritten when the next motorbike scene
// creates its own manager.
engine::handle<UiManagerBike> UiManagerBike::instance;

namespace {

constexpr float paused_volume = 0;
constexpr int last_police_light_level = 4;     // the police-light image shows on levels 0..4
constexpr std::size_t police_marker_child = 3; // inside the motorbike model, levels 0..4
constexpr std::size_t other_marker_child = 2;  // inside the motorbike model, other levels

// Looked up on each use, not cached, so a controller that is gone gives null; the callers test for
// that and skip their step.
GameControllerBike* controller() { return GameControllerBike::instance.get(); }

void show_car_canvas(bool on) {
    if (auto* c = controller()) mission_ui::show(c->Car_Controls_Canvas, on, "Car_Controls_Canvas");
}

void set_paused(bool on) {
    if (auto* c = controller()) c->SetGamePaused(on);
}

// An empty handle counts as not shown, so show_marker can test objects that may be unassigned.
bool shown(const engine::handle<engine::scene_object>& o) {
    const engine::scene_object* p = o.get();
    return p != nullptr && p->active_self();
}

// The transform the motorbike camera follows, or null.
engine::transform* bike_camera_target() {
    // Each link (controller, camera holder, camera component) is tested before the next is
    // followed, so a break anywhere ends in null and the caller has to handle it.
    GameControllerBike* c = controller();
    engine::scene_object* holder = c != nullptr ? c->Mode_02_Bike_Camara.get() : nullptr;
    auto* camera = holder != nullptr ? holder->get_component_in_children<services::motorbike_camera>(true) : nullptr;
    return camera != nullptr ? camera->target() : nullptr;
}

} // namespace

void UiManagerBike::on_create() {
    instance = this;
    StaticVariable::count = 0; // a mission scene starts with no vehicle parked
    // Worked out once per scene. Stepping the stored key in NextLevelButton does not touch this
    // field, so it goes on naming the level being played.
    Mode_02_Index_Level =
        mission_keys::transport_level_index(engine::settings().get_int(store_keys::BikeTransfer, 0), false);
}

void UiManagerBike::on_first_frame() {
    mission_ui::set_listener_volume(1);
    mission_ui::play_music(mission_ui::gameplay_music);
    mission_keys::apply_preset(mission_keys::motorbike_preset(Mode_02_Index_Level));
    Mode_02_Police_Light();
}

// Level 4 shows the image, level 5 hides it. The result matters beyond the picture: show_marker
// reads this image's state to choose between the motorbike and the car camera.
void UiManagerBike::Mode_02_Police_Light() {
    mission_ui::show(Mode_02_Police_Light_Image, Mode_02_Index_Level <= last_police_light_level,
                     "Mode_02_Police_Light_Image");
}

// The police-light image is tested first, so the motorbike route wins when the car camera is shown
// too. With neither shown, nothing is switched.
void UiManagerBike::show_marker(bool on) {
    if (shown(Mode_02_Police_Light_Image)) {
        engine::transform* target = bike_camera_target();
        engine::scene_object* body = target != nullptr ? target->object().child(0) : nullptr;
        // Level 4 gives child 3. The marker is found by position, so reordering the children of
        // the motorbike model changes which object gets switched.
        const std::size_t index = Mode_02_Index_Level >= 0 && Mode_02_Index_Level <= last_police_light_level
                                      ? police_marker_child
                                      : other_marker_child;
        // A missing camera target, body or child arrives here as null. It is logged and the pause
        // or resume carries on without the marker.
        if (engine::scene_object* marker = body != nullptr ? body->child(index) : nullptr)
            marker->set_active(on);
        else
            engine::log::warning("UiManagerBike: no marker child " + std::to_string(index) + " on the motorbike");
    } else if (shown(Mode_02_Vehicle_Camera)) {
        mission_ui::show_vehicle_marker(Mode_02_Vehicle_Camera, on);
    }
}

void UiManagerBike::PauseButton() {
    show_marker(false);
    // The click is started before the listener volume drops to 0 further down.
    mission_ui::button_click();
    mission_ui::set_time_scale(0);
    // The parked-vehicle count stays: a vehicle parked before the pause still counts.
    mission_ui::show(Mode_02_Pause_Pannel, true, "Mode_02_Pause_Pannel");
    mission_ui::set_listener_volume(paused_volume);
    set_paused(true);
}

// Undoes PauseButton step for step: marker, time scale, panel, volume and controller state. A step
// added to one needs its opposite in the other.
void UiManagerBike::ResumeButton() {
    show_marker(true);
    mission_ui::button_click();
    mission_ui::set_time_scale(1);
    mission_ui::show(Mode_02_Pause_Pannel, false, "Mode_02_Pause_Pannel");
    mission_ui::set_listener_volume(1);
    set_paused(false);
}

// After a pause or a lost level the time scale is 0 and the volume or the car canvas may be off,
// so these are put back along with the load.
void UiManagerBike::RestartButton() {
    mission_ui::button_click();
    mission_ui::load_through(Loading_Pannel, mission_ui::active_scene());
    mission_ui::set_listener_volume(1);
    show_car_canvas(true);
    mission_ui::set_time_scale(1);
    // Loading a scene does not reset a static, so the count is cleared by hand here and again in
    // on_create.
    StaticVariable::count = 0;
    set_paused(false);
}

void UiManagerBike::HomeButton() {
    mission_ui::button_click();
    mission_ui::load_through(Loading_Pannel, scene_names::MainMenuDunmoor);
    mission_ui::set_listener_volume(1);
    StaticVariable::count = 0;
    set_paused(false);
}

void UiManagerBike::NextLevelButton() {
    mission_ui::button_click();
    mission_ui::show(Loading_Pannel, true, "Loading_Pannel");
    mission_ui::set_listener_volume(1);
    // The step comes before the load because its result picks the scene: the main menu when
    // to_menu is set, otherwise the motorbike city, where on_create reads the same key.
    const mission_keys::next_step step = mission_keys::step_level_key(store_keys::BikeTransfer, true);
    mission_ui::set_time_scale(1);
    StaticVariable::count = 0;
    mission_ui::load_through(Loading_Pannel,
                             step.to_menu ? scene_names::MainMenuDunmoor : scene_names::BikeTransportCity);
}

void UiManagerBike::ResetPosition() {
    mission_ui::button_click();
    mission_ui::reset_camera_vehicle(Mode_02_Police_Light_Image);
}

void UiManagerBike::OnTimesUp() {
    // A countdown running out after the level has closed must not raise the fail panel, so the
    // guard stands before the first change of state.
    if (end.closed(Loading_Pannel, "OnTimesUp")) return;
    StaticVariable::count = 0;
    mission_ui::show(Mode_02__Level_Fail_Pannel, true, "Mode_02__Level_Fail_Pannel");
    mission_ui::set_listener_volume(paused_volume);
    show_car_canvas(false);
    mission_ui::set_time_scale(0);
}

// Ends in the same fail panel as a timeout, but also hides the root object of the level being
// played.
void UiManagerBike::Mode_02_Level_Failed() {
    if (end.closed(Loading_Pannel, "Mode_02_Level_Failed")) return;
    StaticVariable::count = 0;
    show_car_canvas(false);
    mission_ui::set_time_scale(0);
    mission_ui::show(Mode_02__Level_Fail_Pannel, true, "Mode_02__Level_Fail_Pannel");
    if (auto* c = controller())
        mission_ui::show_level_root(c->Mode_02_Levels, Mode_02_Index_Level, false, "Mode_02_Levels");
}

void UiManagerBike::SuccessPannel() {
    // This guard asks about leaving the scene and does not consult end, which the park sensor
    // finishes at its last park; a finished level can therefore still show its win.
    if (mission_ui::leaving(Loading_Pannel, "SuccessPannel")) return;
    mission_ui::show(Mode_02_Level_Complete_Pannel, true, "Mode_02_Level_Complete_Pannel");
    if (auto* c = controller())
        mission_ui::show_level_root(c->Mode_02_Levels, Mode_02_Index_Level, false, "Mode_02_Levels");
    if (auto* t = Mode_02_Game_Bonus.get()) t->set_text(std::to_string(mission_ui::win_game_bonus));
    if (auto* t = Mode_02_TimeBonus.get()) t->set_text(std::to_string(mission_ui::win_time_bonus));
    // The total is a constant of its own, not a sum made here, so a change to either bonus has to
    // be matched in win_total for the panel to add up.
    total = mission_ui::win_total;
    if (auto* t = Mode_02_TotalBonus.get()) t->set_text(std::to_string(total));
    // Coins are paid when the panel opens, not by the next or home button, so the payment does not
    // depend on how the player leaves.
    mission_ui::add_currency(total);
    mission_ui::set_time_scale(0);
}

const engine::call_table* UiManagerBike::calls() const {
    using M = UiManagerBike;
    // Built on the first call and shared by later ones, so the returned pointer stays valid. The
    // strings are separate from the method names: renaming a method does not change the name it is
    // bound under.
    static const engine::call_table table{
        nullptr,
        {engine::bind_call("Mode_02_Police_Light", &M::Mode_02_Police_Light),
         engine::bind_call("PauseButton", &M::PauseButton), engine::bind_call("ResumeButton", &M::ResumeButton),
         engine::bind_call("RestartButton", &M::RestartButton), engine::bind_call("HomeButton", &M::HomeButton),
         engine::bind_call("NextLevelButton", &M::NextLevelButton),
         engine::bind_call("ResetPosition", &M::ResetPosition), engine::bind_call("OnTimesUp", &M::OnTimesUp),
         engine::bind_call("Mode_02_Level_Failed", &M::Mode_02_Level_Failed),
         engine::bind_call("SuccessPannel", &M::SuccessPannel)}};
    return &table;
}
