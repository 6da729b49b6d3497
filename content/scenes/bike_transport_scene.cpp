#include "content/scenes/bike_transport_scene.h"

#include <array>
#include <string>

#include "content/data/city_layout.h"
#include "content/parts/city_builder.h"
#include "content/parts/scene_objects.h"
#include "content/parts/vehicle_props.h"
#include "content/parts/transport_physics.h"
#include "content/parts/transport_scene_kit.h"
#include "content/ui/ui_kit.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "missions/GameControllerBike.h"
#include "missions/ParkingPointColliderBike.h"
#include "missions/TimeControllerBike.h"
#include "missions/park_test.h"
#include "missions/rider_fall_handler.h"
#include "services/flashing_light.h"
#include "services/follow_camera.h"
#include "services/motorbike_camera.h"
#include "services/rider_animation.h"
#include "services/vehicle_light.h"
#include "shell/SceneLoader.h"
#include "shell/UiManagerBike.h"

namespace {

using content::make_object;
using content::numbered;
using kind = GameControllerBike::vehicle_kind;
constexpr kind bike = kind::bike;
constexpr kind car = kind::car;

// One vehicle number: its kind, the level whose root it stands parked in from the start (the second park of a
// level without a hand-over), or -1. Light: whether its light is on from the start (the hand-over lights the
// motorbikes it hands over to); police: whether it carries flashing lights. Where it starts and parks comes from
// the city's routes (content/data/city_layout.h).
struct vehicle_row {
    kind type;
    int pre_parked_level;
    bool light;
    bool police;
};

// Each level's vehicles, from the controller's and the sensors' tables: 0: motorbike 0 then motorbike 1; 1: car
// 2; 2: car 3, with car 4 already parked; 3: car 5; 4: motorbike 6 then 7; 5: motorbike 8 then 9; 6: car 10,
// with car 11 already parked; 7: car 12; 8: car 13 then car 14; 9: motorbike 15 then 16; 10..19: 17, 18, 20, 22,
// 24, 25, 27, 28, 30, 31 (set up, never handed out by the UI manager).
constexpr auto vehicles = std::to_array<vehicle_row>({
    {.type = bike, .pre_parked_level = -1, .light = true, .police = true},   // 0
    {.type = bike, .pre_parked_level = -1, .light = false, .police = false}, // 1
    {.type = car, .pre_parked_level = -1, .light = true, .police = false},   // 2
    {.type = car, .pre_parked_level = -1, .light = true, .police = false},   // 3
    {.type = car, .pre_parked_level = 2, .light = true, .police = false},    // 4: parked from the start in level 2
    {.type = car, .pre_parked_level = -1, .light = true, .police = false},   // 5
    {.type = bike, .pre_parked_level = -1, .light = true, .police = true},   // 6
    {.type = bike, .pre_parked_level = -1, .light = false, .police = false}, // 7
    {.type = bike, .pre_parked_level = -1, .light = true, .police = false},  // 8
    {.type = bike, .pre_parked_level = -1, .light = false, .police = false}, // 9
    {.type = car, .pre_parked_level = -1, .light = true, .police = false},   // 10
    {.type = car, .pre_parked_level = 6, .light = true, .police = false},    // 11: parked from the start in level 6
    {.type = car, .pre_parked_level = -1, .light = true, .police = false},   // 12
    {.type = car, .pre_parked_level = -1, .light = true, .police = false},   // 13
    {.type = car, .pre_parked_level = -1, .light = true, .police = false},   // 14
    {.type = bike, .pre_parked_level = -1, .light = true, .police = false},  // 15
    {.type = bike, .pre_parked_level = -1, .light = false, .police = false}, // 16
    {.type = car, .pre_parked_level = -1, .light = true, .police = false},   // 17
    {.type = bike, .pre_parked_level = -1, .light = true, .police = false},  // 18
    {.type = car, .pre_parked_level = -1, .light = true, .police = false},   // 19
    {.type = bike, .pre_parked_level = -1, .light = true, .police = false},  // 20
    {.type = car, .pre_parked_level = -1, .light = true, .police = false},   // 21
    {.type = bike, .pre_parked_level = -1, .light = true, .police = false},  // 22
    {.type = car, .pre_parked_level = -1, .light = true, .police = false},   // 23
    {.type = car, .pre_parked_level = -1, .light = true, .police = false},   // 24
    {.type = bike, .pre_parked_level = -1, .light = true, .police = false},  // 25
    {.type = car, .pre_parked_level = -1, .light = true, .police = false},   // 26
    {.type = car, .pre_parked_level = -1, .light = true, .police = false},   // 27
    {.type = car, .pre_parked_level = -1, .light = true, .police = false},   // 28
    {.type = car, .pre_parked_level = -1, .light = true, .police = false},   // 29
    {.type = car, .pre_parked_level = -1, .light = true, .police = false},   // 30
    {.type = car, .pre_parked_level = -1, .light = true, .police = false},   // 31
});
// Body boxes: width, height, length, metres; the gap under them.
constexpr engine::vec3 bike_body{0.8f, 1.4f, 2.0f};
constexpr engine::vec3 car_body{2.0f, 1.4f, 4.4f};
constexpr float body_clearance = 0.2f;

constexpr int level_count = 20;
// Countdown limit per level slot (level % 10), seconds.
constexpr std::array<int, 10> time_limits = {90, 60, 90, 60, 90, 90, 60, 60, 90, 90};
constexpr bool instant_load = true; // offline the scene runs at 1e-27: a minimum in scaled time would never pass
constexpr float loading_time = 2;   // seconds of game time
// Children of a motorbike's body (child 0): the pause hides child 3 on levels 0..4, child 2 on the others.
constexpr std::array<const char*, 4> bike_body_parts = {"Frame", "Rider", "Headlight", "PoliceLight"};

struct built_world {
    std::vector<engine::handle<engine::scene_object>> vehicles, park_points, levels, win_rigs;
    std::vector<engine::scene_object*> sensors;
};

built_world build_world(engine::world& w) {
    built_world b;
    city_layout::build(w);
    content::add_jump_ramp(w);
    content::add_city_sky(w);

    engine::scene_object& level_holder = make_object(w, nullptr, "Levels");
    for (int l = 0; l < level_count; ++l) {
        const auto i = static_cast<std::size_t>(l);
        engine::scene_object& root = make_object(w, &level_holder, numbered("Bike_Level", i), false);
        make_object(w, &root, "Props");
        b.levels.emplace_back(root);
        b.win_rigs.emplace_back(make_object(w, nullptr, numbered("Mode_02_Vehicle_Cam_Rots", i), false));
    }

    engine::scene_object& vehicle_holder = make_object(w, nullptr, "Vehicles");
    engine::scene_object& point_holder = make_object(w, nullptr, "ParkPoints");
    for (std::size_t v = 0; v < vehicles.size(); ++v) {
        const vehicle_row& row = vehicles[v];
        const city_layout::route& place = city_layout::routes[v];
        const bool pre_parked = row.pre_parked_level >= 0;
        engine::scene_object* parent =
            pre_parked ? b.levels[static_cast<std::size_t>(row.pre_parked_level)].get() : &vehicle_holder;
        engine::scene_object* sensor = nullptr;
        engine::scene_object& vehicle =
            transport_kit::make_vehicle(w, parent, numbered(row.type == bike ? "Motorbike" : "Car", v),
                                        pre_parked ? place.park : place.start, place.heading, sensor, pre_parked);
        if (pre_parked) vehicle.child(0)->set_active(true);
        transport_physics::add_body_box(vehicle, row.type == bike ? bike_body : car_body, body_clearance);
        vehicle.add_component<services::vehicle_light>().set_enabled(row.light);
        if (row.police) vehicle.add_component<services::flashing_light>();
        if (row.type == bike) {
            vehicle.add_component<services::rider_animation>();
            vehicle.add_component<rider_fall_handler>(); // a fall fails the level
            for (const char* part : bike_body_parts) make_object(w, vehicle.child(0), part);
        }
        engine::scene_object& point = transport_kit::make_park_point(
            w, pre_parked ? parent : &point_holder, numbered(park_test::park_point_tag, v), place.park, pre_parked);
        b.vehicles.emplace_back(vehicle);
        b.park_points.emplace_back(point);
        b.sensors.push_back(sensor);
    }
    return b;
}

// The cameras, the water and the two sets of driving controls.
struct built_views {
    engine::scene_object* water = nullptr;
    engine::scene_object* water_02 = nullptr;
    engine::scene_object* car_camera = nullptr;
    engine::scene_object* bike_camera = nullptr;
    engine::scene_object* car_controls = nullptr;
    engine::scene_object* bike_controls = nullptr;
};

built_views build_views(engine::world& w) {
    built_views v;
    v.water = &make_object(w, nullptr, "Mode_02_City_Water", false);
    v.water_02 = &make_object(w, nullptr, "Mode_02_City_Water_02", false);
    v.car_camera = &transport_kit::make_vehicle_camera(w, "Mode_02_Vehicle_Camera");
    v.bike_camera = &make_object(w, nullptr, "Mode_02_Bike_Camara", false);
    v.bike_camera->add_component<services::motorbike_camera>();
    v.car_controls = &transport_kit::make_controls_canvas(w, "Car_Controls_Canvas");
    v.bike_controls = &transport_kit::make_controls_canvas(w, "Bike_Controls_Canvas");
    return v;
}

// The UI canvas: buttons, the three panels, the parking image, the countdown's texts, the loading panel.
struct built_ui {
    engine::scene_object* pause_button = nullptr;
    engine::scene_object* reset_button = nullptr;
    engine::scene_object* pause_panel = nullptr;
    engine::scene_object* complete_panel = nullptr;
    engine::scene_object* fail_panel = nullptr;
    engine::ui_text* game_bonus = nullptr;
    engine::ui_text* time_bonus = nullptr;
    engine::ui_text* total_bonus = nullptr;
    engine::scene_object* parking_image = nullptr;
    engine::scene_object* police_light = nullptr;
    engine::scene_object* time_panel = nullptr;
    engine::ui_text* counter_text = nullptr;
    engine::ui_text* time_up_text = nullptr;
    engine::scene_object* click_audio = nullptr;
    engine::scene_object* loading_panel = nullptr;
};

built_ui build_ui(engine::world& w, UiManagerBike& manager) {
    using ui_kit::make_button;
    using ui_kit::make_object;
    using ui_kit::make_text;
    built_ui u;
    engine::scene_object& canvas = make_object(w, nullptr, "Canvas");
    canvas.add_component<engine::canvas>();
    u.pause_button = &make_button(w, &canvas, "PauseButton", manager, "PauseButton").object();
    u.pause_button->set_active(false); // the controller shows it at its first frame
    u.reset_button = &make_button(w, &canvas, "ResetButton", manager, "ResetPosition").object();

    u.pause_panel = &transport_kit::make_pause_panel(w, canvas, "Mode_02_Pause_Pannel", manager);

    const transport_kit::success_panel done =
        transport_kit::make_success_panel(w, canvas, std::string(bike_transport_results.success),
                                          {"Mode_02_Game_Bonus", "Mode_02_TimeBonus", "Mode_02_TotalBonus"}, manager);
    u.complete_panel = done.panel;
    u.game_bonus = done.game_bonus;
    u.time_bonus = done.time_bonus;
    u.total_bonus = done.total_bonus;
    transport_kit::add_restart_and_home(w, *u.complete_panel, manager);

    u.fail_panel = &make_object(w, &canvas, std::string(bike_transport_results.failed), false);
    transport_kit::add_restart_and_home(w, *u.fail_panel, manager);

    engine::ui_image& parking_image = ui_kit::make_image(w, &canvas, "Mode_02_Image_Parking");
    parking_image.set_fill_amount(0);
    u.parking_image = &parking_image.object();
    u.police_light = &ui_kit::make_image(w, &canvas, "Mode_02_Police_Light_Image").object();
    // The package camera the reset button works through: it follows whichever vehicle the player drives.
    content::make_object(w, u.police_light, "ResetCamera")
        .add_component<services::follow_camera>()
        .follow_active_vehicle = true;
    u.time_panel = &make_object(w, &canvas, "Mode_02_parking_Time_text", false);
    u.counter_text = &make_text(w, u.time_panel, "Mode_02_Counter_Time", "00:00");
    engine::scene_object& time_up_panel = make_object(w, &canvas, std::string(bike_transport_results.time_up), false);
    u.time_up_text = &make_text(w, &time_up_panel, "Mode_02_Time_Up_text");
    u.click_audio = &ui_kit::make_click_audio(w, &canvas, "Button_Click_Sound");
    // Last, so that it draws over the rest.
    u.loading_panel = &ui_kit::make_loading_panel(w, &canvas, "Loading_Pannel", instant_load, loading_time).object();
    return u;
}

// One countdown under each set of driving controls: only the one the level drives with runs, and the win, which
// hides those controls, stops it.
void add_countdowns(engine::world& w, const built_views& v, const built_ui& u) {
    for (engine::scene_object* controls : {v.car_controls, v.bike_controls}) {
        auto& countdown = make_object(w, controls, "Countdown").add_component<TimeControllerBike>();
        countdown.Mode_02_Counter_Time = u.counter_text;
        countdown.Mode_02_Time_Up_text = u.time_up_text;
        countdown.Mode_02_Time_To_Complete_level.assign(time_limits.begin(), time_limits.end());
    }
}

void bind(GameControllerBike& game, UiManagerBike& ui, const built_world& b, const built_views& v, const built_ui& u) {
    game.Mode_02_Vehicles = b.vehicles;
    game.Mode_02_Vehicle_Cam_Rots = b.win_rigs;
    game.Mode_02_Levels = b.levels;
    game.Mode_02_Vehicle_Parking_Points = b.park_points;
    game.Car_Controls_Canvas = v.car_controls;
    game.Bike_Controls_Canvas = v.bike_controls;
    game.Mode_02_Vehicle_Camera = v.car_camera;
    game.Mode_02_Bike_Camara = v.bike_camera;
    game.Mode_02_City_Water = v.water;
    game.Mode_02_City_Water_02 = v.water_02;

    ui.Mode_02_Game_Bonus = u.game_bonus;
    ui.Mode_02_TimeBonus = u.time_bonus;
    ui.Mode_02_TotalBonus = u.total_bonus;
    ui.Mode_02_Pause_Button = u.pause_button;
    ui.Mode_02_Reset_Button = u.reset_button;
    ui.Mode_02_Pause_Pannel = u.pause_panel;
    ui.Mode_02_Level_Complete_Pannel = u.complete_panel;
    ui.Mode_02__Level_Fail_Pannel = u.fail_panel;
    ui.Loading_Pannel = u.loading_panel;
    ui.Mode_02_Image_Parking = u.parking_image;
    ui.Mode_02_parking_Time_text = u.time_panel;
    ui.Button_Click_Sound = u.click_audio;
    ui.Mode_02_Police_Light_Image = u.police_light;
    ui.Mode_02_Motor_Bike_Camera = v.bike_camera;
    ui.Mode_02_Vehicle_Camera = v.car_camera;
}

} // namespace

void build_bike_transport_scene(engine::world& w) {
    // The manager first: its first-frame step runs before the controller's.
    auto& ui = w.create_object("UiManager").add_component<UiManagerBike>();
    auto& game = w.create_object("GameController").add_component<GameControllerBike>();

    const built_world b = build_world(w);
    for (engine::scene_object* sensor : b.sensors) sensor->add_component<ParkingPointColliderBike>();
    const built_views v = build_views(w);
    const built_ui u = build_ui(w, ui);
    add_countdowns(w, v, u);
    bind(game, ui, b, v, u);
}
