/*
 * Assembles the monster truck mode from the shared transport scene parts and connects it to this
 * mode's own components. The shared builders create the world and the UI and collect the resulting
 * objects in one struct, whose handles are then copied into the controller, the manager and the
 * countdown. Those copies must come after both builders have run. The names given to the builders
 * are this mode's own, while layout and vehicles are common to the car modes.
 */
#include "content/scenes/monster_transport_scene.h"

#include <array>

#include "content/data/city_vehicles.h"
#include "content/parts/transport_scene.h"
#include "content/parts/vehicle_props.h"
#include "engine/ui/ui_text.h"
#include "missions/GameController_monster.h"
#include "missions/ParkingPointCollider_monster.h"
#include "missions/TimeController_monster.h"
#include "shell/UiManager_monster.h"

namespace {

// Vehicles and park points: the car modes' shared layout in the city, content/data/city_vehicles.h.

constexpr int level_count = 20;
// Countdown limit per level slot (level % 10), seconds.
constexpr std::array<int, 10> time_limits = {120, 75, 90, 75, 120, 120, 120, 75, 120, 125};
// Passed to build_ui together with loading_time.
constexpr bool instant_load = true; // offline the scene runs at 1e-27: a minimum in scaled time would never pass
constexpr float loading_time = 2;   // seconds of game time

// Fills the name table that build_world and build_ui both receive, so the two agree on what each
// object is called. The result panels take their names from monster_results instead of literals,
// which keeps them equal to those used elsewhere for this mode.
transport_scene::mode_names names() {
    transport_scene::mode_names n;
    n.prefix = "MonsterTruck";
    n.vehicle_canvas = "Mode_03_Vehicle_Canvas";
    n.vehicle_camera = "Mode_03_Car_Camera";
    n.water_01 = "Mode_03_City_Water_01";
    n.water_02 = "Mode_03_City_Water_02";
    n.cam_rotate = "Mode_03_Cam_Rotate";
    n.pause_panel = "Mode_03_Pause_Pannel";
    n.completed_panel = monster_results.success;
    n.failed_panel = monster_results.failed;
    n.loading_panel = "Mode_03_Loading_Screen";
    n.parking_image = "Mode_03_Image_Parking";
    n.timer = "Mode_03_Timer";
    n.click_audio = "Button_Click";
    n.game_bonus = "Mode_03_Game_Bonus";
    n.time_bonus = "Mode_03_Time_Bonus";
    n.total_bonus = "Mode_03_Total_Bonus";
    n.counter_text = "Mode_03_Counter_Time_Text";
    n.timer_up = "Mode_03_Timer_Up";
    // This is a method name, not an object name; being text, it has to be changed by hand if the
    // method is renamed.
    n.delayed_next_method = "MegaOffer_btn";
    return n;
}

} // namespace

void build_monster_transport_scene(engine::world& w) {
    const transport_scene::mode_names n = names();
    // The manager first: its first-frame step runs before the controller's.
    auto& ui = w.create_object("UiManager").add_component<UiManager_monster>();
    auto& game = w.create_object("GameController").add_component<GameController_monster>();

    const auto vehicles = transport_scene::city_vehicles();
    // The same level_count of 20 sizes the world, whereas the countdown table has 10 entries.
    transport_scene::built b = transport_scene::build_world(w, n, vehicles, level_count, transport_scene::car_body);
    content::add_city_sky(w);
    // Takes the struct from build_world, so it cannot run earlier, and the manager, so that has to
    // exist already.
    transport_scene::build_ui(w, n, b, ui, instant_load, loading_time);
    // The shared builder leaves the sensors without this mode's logic; each one gets its own
    // parking component here.
    for (engine::scene_object* sensor : b.sensors) sensor->add_component<ParkingPointCollider_monster>();
    // The ramp is built for the first vehicle only, and front() requires the list not to be empty.
    content::add_truck_ramp(w, *b.vehicles.front());

    // The countdown lives on the timer object itself, so it belongs to that object's lifetime.
    auto& countdown = b.timer->add_component<TimeController_monster>();
    countdown.Mode_03_Counter_Time_Text = b.counter_text;
    countdown.Mode_03_Timer_Up = b.timer_up;
    // Two levels share each limit: levels 3 and 13 both use slot 3 and get 75 seconds, and level
    // 19 uses slot 9 with 125.
    countdown.Mode_03_Level_Complete_Times.assign(time_limits.begin(), time_limits.end());

    // Vehicles, win rigs, levels and park points are handed over as whole lists in the builder's
    // order; sorting or filtering one of them alone could break the match between their indexes.
    game.Mode_03_Vehicles = b.vehicles;
    game.Mode_03_Cam_Rotate = b.win_rigs;
    game.Mode_03_Levels = b.levels;
    game.Mode_03_Park_Positions = b.park_points;
    game.Mode_03_Vehicle_Canvas = b.vehicle_canvas;
    game.Mode_03_Car_Camera = b.vehicle_camera;
    game.Mode_03_City_Water_01 = b.water_01;
    game.Mode_03_City_Water_02 = b.water_02;

    ui.Mode_03_Game_Bonus = b.game_bonus;
    ui.Mode_03_Time_Bonus = b.time_bonus;
    ui.Mode_03_Total_Bonus = b.total_bonus;
    ui.Mode_03_Pause_Button = b.pause_button;
    ui.Mode_03_Reset_Button = b.reset_button;
    ui.Mode_03_Pause_Pannel = b.pause_panel;
    ui.Mode_03_Level_Completed = b.completed_panel;
    ui.Mode_03_Level_Failed = b.failed_panel;
    ui.Mode_03_Loading_Screen = b.loading_panel;
    ui.Mode_03_Image_Parking = b.parking_image;
    ui.Mode_03_Timer = b.timer;
    ui.Button_Click = b.click_audio;
    // The controller above received this same camera, so both components act on one object and a
    // change made by either is seen by the other.
    ui.Mode_03_Vehicle_Camera = b.vehicle_camera;
}
