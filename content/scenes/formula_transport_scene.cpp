/*
 * Builds the formula-car level scene by giving the shared transport kit this mode's names, level
 * count and components. The names go into build_world and build_ui, whose objects are gathered in
 * one `built` record; the builder then hangs the countdown and the park sensors' colliders on
 * those objects and hands the references to the controller and the UI manager. These two
 * components are created first but wired last, so their scene references are complete only when
 * the builder returns.
 */
#include "content/scenes/formula_transport_scene.h"

#include <array>

#include "content/data/city_vehicles.h"
#include "content/parts/transport_scene.h"
#include "content/parts/vehicle_props.h"
#include "engine/ui/ui_text.h"
#include "missions/GameController_formula.h"
#include "missions/ParkingPointCollider_formula.h"
#include "missions/TimeController_formula.h"
#include "shell/UiManager_formula.h"

namespace {

// Vehicles and park points: the car modes' shared layout in the city, content/data/city_vehicles.h.

constexpr int level_count = 20;
// Countdown limit per level slot (level % 10), seconds.
constexpr std::array<int, 10> time_limits = {90, 60, 60, 60, 90, 90, 90, 60, 90, 90};
constexpr bool instant_load = true; // offline the scene runs at 1e-27: a minimum in scaled time would never pass
constexpr float loading_time = 2;   // seconds of game time

// The win and failure panels take their names from formula_results, the constant published in the
// header, so a change there also renames the panels built here. The other names are literals of
// this function.
transport_scene::mode_names names() {
    transport_scene::mode_names n;
    n.prefix = "Formula";
    n.vehicle_canvas = "Mode_05_Vehicle_Canvas";
    n.vehicle_camera = "Mode_05_Vehicle_Camera";
    n.water_01 = "Mode_05_City_Water_01";
    n.water_02 = "Mode_05_City_Water_02";
    n.cam_rotate = "Mode_05_Cam_Rotate";
    n.pause_panel = "Mode_05_Pause_Pannel";
    n.completed_panel = formula_results.success;
    n.failed_panel = formula_results.failed;
    n.loading_panel = "Mode_05_Loading_Screen";
    n.parking_image = "Mode_05_Image_parking";
    n.timer = "Mode_05_Timer";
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

void build_formula_transport_scene(engine::world& w) {
    const transport_scene::mode_names n = names();
    // The manager first: its first-frame step runs before the controller's.
    auto& ui = w.create_object("UiManager").add_component<UiManager_formula>();
    auto& game = w.create_object("GameController").add_component<GameController_formula>();

    const auto vehicles = transport_scene::city_vehicles();
    transport_scene::built b = transport_scene::build_world(w, n, vehicles, level_count, transport_scene::car_body);
    content::add_city_sky(w);
    // The record b goes in here too, and the panels, buttons and bonus texts are read from it
    // further down, so this call has to stay between build_world and the wiring.
    transport_scene::build_ui(w, n, b, ui, instant_load, loading_time);
    for (engine::scene_object* sensor : b.sensors) sensor->add_component<ParkingPointCollider_formula>();

    auto& countdown = b.timer->add_component<TimeController_formula>();
    countdown.Mode_05_Counter_Time_Text = b.counter_text;
    countdown.Mode_05_Timer_Up = b.timer_up;
    // Ten limits serve twenty levels: by the slot rule, level 13 falls on entry 3 and gets 60
    // seconds.
    countdown.Mode_05_Level_Complete_Timers.assign(time_limits.begin(), time_limits.end());

    game.Mode_05_Vehicles = b.vehicles;
    game.Mode_05_Cam_Rotate = b.win_rigs;
    game.Mode_05_Levels = b.levels;
    game.Mode_05_Park_Positons = b.park_points;
    game.Mode_05_Vehicle_Canvas = b.vehicle_canvas;
    game.Mode_05_Vehicle_Camera = b.vehicle_camera;
    game.Mode_05_City_Water_01 = b.water_01;
    game.Mode_05_City_Water_02 = b.water_02;

    // The timer object handed over here is the one that carries the countdown component, and the
    // vehicle camera is the same object the controller received.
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
    ui.Mode_05_vehicle_Camera = b.vehicle_camera;
}
