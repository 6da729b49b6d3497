/*
 * Assembles the formula transport scene from a shared kit and this mode's own tables and
 * components. The kit builds the world and then the UI, and the objects it makes come back in one
 * bundle of handles. The rest of the work is wiring: sensors and the timer get their components,
 * and the controller and UI manager receive the handles they work on. Nothing here runs per frame.
 */
#include "content/formula_transport_scene.h"

#include <array>

#include "content/transport_scene.h"
#include "engine/ui/ui_text.h"
#include "missions/GameController_formula.h"
#include "missions/ParkingPointCollider_formula.h"
#include "missions/TimeController_formula.h"
#include "shell/UiManager_formula.h"

namespace {

using transport_scene::vehicle_row;

// Vehicles by number (start, heading in degrees, park point). Each level's vehicles, from the controller's and
// the sensors' tables: 0: 0 then 1; 1: 2; 2: 3, with 4 already parked; 3: 5; 4: 6 then 7; 5: 7 then 9; 6: 10 then
// 11; 7: 11; 8: 12 then 13; 9: 14 then 15; 10..19: 16, 17, 19, 21, 23, 24, 26, 27, 29, 30 (set up, never won).
constexpr std::array<vehicle_row, 31> vehicles = {{
    {{-150, 0, 0}, 0, {-150, 0, 40}},    // 0
    {{-140, 0, 0}, 0, {-136, 0, 40}},    // 1
    {{-130, 0, 0}, 0, {-130, 0, 45}},    // 2
    {{-120, 0, 0}, 0, {-117, 0, 40}},    // 3
    {{-110, 0, 0}, 0, {-110, 0, 40}, 2}, // 4: parked from the start in level 2
    {{-100, 0, 0}, 0, {-100, 0, 50}},    // 5
    {{-90, 0, 0}, 0, {-90, 0, 40}},      // 6
    {{-80, 0, 0}, 0, {-84, 0, 40}},      // 7
    {{-70, 0, 0}, 0, {-70, 0, 40}},      // 8
    {{-60, 0, 0}, 0, {-60, 0, 35}},      // 9
    {{-50, 0, 0}, 0, {-50, 0, 40}},      // 10
    {{-40, 0, 0}, 0, {-43, 0, 40}},      // 11
    {{-30, 0, 0}, 0, {-30, 0, 40}},      // 12
    {{-20, 0, 0}, 0, {-20, 0, 30}},      // 13
    {{-10, 0, 0}, 0, {-10, 0, 40}},      // 14
    {{0, 0, 0}, 0, {3, 0, 40}},          // 15
    {{10, 0, 0}, 0, {10, 0, 40}},        // 16
    {{20, 0, 0}, 0, {20, 0, 40}},        // 17
    {{30, 0, 0}, 0, {30, 0, 40}},        // 18
    {{40, 0, 0}, 0, {40, 0, 40}},        // 19
    {{50, 0, 0}, 0, {50, 0, 40}},        // 20
    {{60, 0, 0}, 0, {60, 0, 40}},        // 21
    {{70, 0, 0}, 0, {70, 0, 40}},        // 22
    {{80, 0, 0}, 0, {80, 0, 40}},        // 23
    {{90, 0, 0}, 0, {90, 0, 40}},        // 24
    {{100, 0, 0}, 0, {100, 0, 40}},      // 25
    {{110, 0, 0}, 0, {110, 0, 40}},      // 26
    {{120, 0, 0}, 0, {120, 0, 40}},      // 27
    {{130, 0, 0}, 0, {130, 0, 40}},      // 28
    {{140, 0, 0}, 0, {140, 0, 40}},      // 29
    {{150, 0, 0}, 0, {150, 0, 40}},      // 30
}};

// Twice the number of time slots, so levels 10 to 19 share the limits of 0 to 9: level 14 falls in
// slot 4 and gets 90 seconds, level 13 in slot 3 and gets 60.
constexpr int level_count = 20;
// Countdown limit per level slot (level % 10), seconds.
constexpr std::array<int, 10> time_limits = {90, 60, 60, 60, 90, 90, 90, 60, 90, 90};
constexpr bool instant_load = false; // the loading panel stays up at least loading_time
constexpr float loading_time = 2;    // seconds of game time

// Collects the object names in one value, so that the world and the UI are built from the same
// set. They are plain text the compiler cannot check: a mistyped name still builds. Fields not
// assigned here keep whatever mode_names gives them by default.
transport_scene::mode_names names() {
    transport_scene::mode_names n;
    n.prefix = "Formula";
    n.vehicle_canvas = "Mode_05_Vehicle_Canvas";
    n.vehicle_camera = "Mode_05_Vehicle_Camera";
    n.water_01 = "Mode_05_City_Water_01";
    n.water_02 = "Mode_05_City_Water_02";
    n.cam_rotate = "Mode_05_Cam_Rotate";
    n.pause_panel = "Mode_05_Pause_Pannel";
    n.completed_panel = "Mode_05_Level_Completed";
    n.failed_panel = "Mode_05_Level_Failed";
    n.loading_panel = "Mode_05_Loading_Screen";
    n.parking_image = "Mode_05_Image_parking";
    n.timer = "Mode_05_Timer";
    // Unlike its neighbours, this name carries no mode prefix.
    n.click_audio = "Button_Click";
    n.game_bonus = "Mode_05_Game_Bonus";
    n.time_bonus = "Mode_05_Time_Bonus";
    n.total_bonus = "Mode_05_Total_Bonus";
    n.counter_text = "Mode_05_Counter_Time_Text";
    n.timer_up = "Mode_05_Timer_Up";
    n.delayed_next_method = "megaaoffer_panel";
    return n;
}

} // namespace

// Expects to fill a scene once per call, since each call creates a fresh manager and controller.
// Both are held by reference while many more objects are added, so a component's address must not
// move as the world grows.
void build_formula_transport_scene(engine::world& w) {
    const transport_scene::mode_names n = names();
    // The manager first: its first-frame step runs before the controller's.
    auto& ui = w.create_object("UiManager").add_component<UiManager_formula>();
    auto& game = w.create_object("GameController").add_component<GameController_formula>();

    // The bundle starts here and is passed on to the UI step, so these two calls cannot be
    // swapped, and the wiring below has to follow both.
    transport_scene::built b = transport_scene::build_world(w, n, vehicles, level_count);
    transport_scene::build_ui(w, n, b, ui, instant_load, loading_time);
    for (engine::scene_object* sensor : b.sensors) sensor->add_component<ParkingPointCollider_formula>();

    // The countdown sits on the timer object itself, the same one the manager receives further
    // down as its timer. That object must exist by now, as it is dereferenced directly.
    auto& countdown = b.timer->add_component<TimeController_formula>();
    countdown.Mode_05_Counter_Time_Text = b.counter_text;
    countdown.Mode_05_Timer_Up = b.timer_up;
    // Copies the limits into the component's own container, so later changes there leave the
    // constant table untouched.
    countdown.Mode_05_Level_Complete_Timers.assign(time_limits.begin(), time_limits.end());

    // The controller gets the playing side: vehicles, levels, park points, cameras and water. The
    // kit's win rigs go in under the name Cam_Rotate.
    game.Mode_05_Vehicles = b.vehicles;
    game.Mode_05_Cam_Rotate = b.win_rigs;
    game.Mode_05_Levels = b.levels;
    game.Mode_05_Park_Positons = b.park_points;
    game.Mode_05_Vehicle_Canvas = b.vehicle_canvas;
    game.Mode_05_Vehicle_Camera = b.vehicle_camera;
    game.Mode_05_City_Water_01 = b.water_01;
    game.Mode_05_City_Water_02 = b.water_02;

    // The manager gets the panels, buttons and bonus displays.
    ui.Mode_05_Game_Bonus = b.game_bonus;
    ui.Mode_05_Time_Bonus = b.time_bonus;
    ui.Mode_05_Total_Bonus = b.total_bonus;
    ui.Mode_05_Pause_Button = b.pause_button;
    ui.Mode_05_Reset_Button = b.reset_button;
    ui.Mode_05_Pause_Pannel = b.pause_panel;
    ui.Mode_05_Level_Completed = b.completed_panel;
    ui.Mode_05_Level_Failed = b.failed_panel;
    ui.Mode_05_Loading_Screen = b.loading_panel;
    ui.Mode_05_Image_parking = b.parking_image;
    ui.Mode_05_Timer = b.timer;
    ui.Button_Click = b.click_audio;
    // The controller holds this same camera object, so a change made through either one is seen by
    // both.
    ui.Mode_05_vehicle_Camera = b.vehicle_camera;
}
