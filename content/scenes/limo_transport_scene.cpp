#include "content/scenes/limo_transport_scene.h"

#include <array>

#include "content/data/city_vehicles.h"
#include "content/glue/end_reason.h"
#include "content/parts/transport_scene.h"
#include "content/parts/vehicle_props.h"
#include "engine/ui/ui_text.h"
#include "missions/GameController_limo.h"
#include "missions/LevelManager.h"
#include "missions/ParkingPointCollider_limo.h"
#include "missions/TimeUpScript.h"
#include "shell/UiManager_limo.h"

namespace {

// Vehicles and park points: the car modes' shared layout in the city, content/data/city_vehicles.h.

constexpr int level_count = 20;
// Level time per level slot (level % 10), seconds: each level root hands its time to the level countdown.
constexpr std::array<float, 10> level_times = {120, 75, 75, 75, 120, 120, 120, 75, 120, 120};
constexpr bool instant_load = true; // offline the scene runs at 1e-27: a minimum in scaled time would never pass
constexpr float loading_time = 2;   // seconds of game time

transport_scene::mode_names names() {
    transport_scene::mode_names n;
    n.prefix = "Limo";
    n.vehicle_canvas = "Mode_03_Vehicle_Canvas";
    n.vehicle_camera = "Mode_03_vehicle_Camera";
    n.water_01 = "Mode_03_City_Water_01";
    n.water_02 = "Mode_03_City_Water_02";
    n.cam_rotate = "Mode_03_Rotate_Cam";
    n.pause_panel = "Mode_03_Pause_Panel";
    n.completed_panel = limo_results.success;
    n.failed_panel = limo_results.failed;
    n.loading_panel = "Mode_03_Loading_Screen";
    n.parking_image = "Mode_03_Parking_Image";
    n.timer = "Mode_03_Timer_Object";
    n.click_audio = "Mode_03_Button_Click";
    n.game_bonus = "Mode_03_Game_Bonus_Text";
    n.time_bonus = "Mode_03_Time_Bonus_Text";
    n.total_bonus = "Mode_03_Total_Bonus_Text";
    n.counter_text = "Mode_03_Counter_Time_Text";
    n.timer_up = "Mode_03_Timer_Up";
    n.delayed_next_method = "MegaOffer_Btn";
    return n;
}

// The level countdown on Mode_03_Timer_Object, under the driving controls as the other modes' countdowns: the last
// park, pause and the end panels hide them, so a won level's countdown stops at the win. Each level root's
// LevelManager hands over the level time through its level event, a call by name that reaches the countdown before
// its first activation (the controller switches the level on before the countdown object, and the countdown's
// `instance` exists only from then on); its own LevelTime stays 0 so that it does not look for that `instance`.
void add_level_countdown(transport_scene::built& b) {
    auto& countdown = b.timer->add_component<TimeUpScript>();
    countdown.MainObject = b.counter_text->object();
    countdown.Mode_02_Counter_Time = b.counter_text;
    for (std::size_t l = 0; l < b.levels.size(); ++l) {
        auto& level = b.levels[l]->add_component<LevelManager>();
        level.LevelEvents.bind(countdown, "SetLevelTime", level_times[l % level_times.size()]);
    }
    // The failed panel shows its "time's up" line when the countdown ran out.
    b.failed_panel->add_component<end_reason>().time_up_line = b.timer_up->object().parent();
}

} // namespace

void build_limo_transport_scene(engine::world& w) {
    const transport_scene::mode_names n = names();
    // The manager first: its first-frame step runs before the controller's.
    auto& ui = w.create_object("UiManager").add_component<UiManager_limo>();
    auto& game = w.create_object("GameController").add_component<GameController_limo>();

    const auto vehicles = transport_scene::city_vehicles();
    transport_scene::built b = transport_scene::build_world(w, n, vehicles, level_count, transport_scene::car_body);
    content::add_city_sky(w);
    transport_scene::build_ui(w, n, b, ui, instant_load, loading_time);
    add_level_countdown(b);
    for (engine::scene_object* sensor : b.sensors) sensor->add_component<ParkingPointCollider_limo>();

    game.Mode_03_Vehicles = b.vehicles;
    game.Mode_03_Rotate_Cam = b.win_rigs;
    game.Mode_03_Levels = b.levels;
    game.Mode_03_Park_Points = b.park_points;
    game.Mode_03_Vehicle_Canvas = b.vehicle_canvas;
    game.Mode_03_vehicle_Camera = b.vehicle_camera;
    game.Mode_03_City_Water_01 = b.water_01;
    game.Mode_03_City_Water_02 = b.water_02;

    ui.Mode_03_Game_Bonus_Text = b.game_bonus;
    ui.Mode_03_Time_Bonus_Text = b.time_bonus;
    ui.Mode_03_Total_Bonus_Text = b.total_bonus;
    ui.Mode_03_Pause_Button = b.pause_button;
    ui.Mode_03_Reset_Button = b.reset_button;
    ui.Mode_03_Pause_Panel = b.pause_panel;
    ui.Mode_03_Level_Completed = b.completed_panel;
    ui.Mode_03_Level_Failed = b.failed_panel;
    ui.Mode_03_Loading_Screen = b.loading_panel;
    ui.Mode_03_Parking_Image = b.parking_image;
    ui.Mode_03_Timer_Object = b.timer;
    ui.Mode_03_Button_Click = b.click_audio;
    ui.Mode_03_Scene_Camera = b.vehicle_camera;
}
