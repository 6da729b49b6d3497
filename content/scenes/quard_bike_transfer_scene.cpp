#include "content/scenes/quard_bike_transfer_scene.h"

#include <array>
#include <string>

#include "content/parts/scene_objects.h"
#include "content/parts/transport_scene.h"
#include "content/parts/vehicle_props.h"
#include "content/parts/transport_scene_kit.h"
#include "content/ui/ui_kit.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "missions/GameController_QuardBike.h"
#include "missions/ParkingPointCollider_QuardBike.h"
#include "missions/TimeController_QuardBike.h"
#include "missions/levelobjects.h"
#include "shell/SceneLoader.h"
#include "shell/UiManager_QuardBike.h"

namespace {

using transport_scene::vehicle_row;

// Quad bikes by number take their places from the city's routes (content/data/city_layout.h). Each level's quad
// bikes, from the controller's and the sensor's tables: 0: 0 then 1; 1: 2; 2: 3 then 4; 3: 5; 4: 6 then 7; 5: 7 then
// 9 (the hand-over finishes 8, which never drives); 6: 10 then 11; 7: 11; 8: 12 then 13; 9: 14 then 15; 10..19: 16,
// 17, 19, 21, 23, 24, 26, 27, 29, 30 (set up, never handed out by the UI manager).
constexpr std::size_t quad_count = 31;
// A quad bike's body box: width, height, length, metres.
constexpr engine::vec3 quad_body{1.2f, 1.2f, 2.2f};

constexpr int level_count = 20;
// Countdown limit per level slot (level % 10), seconds.
constexpr std::array<int, 10> time_limits = {90, 60, 90, 60, 90, 90, 90, 60, 90, 90};
constexpr float loading_time = 3; // seconds: the panel covers the 3 s before a restart, home or next
// The planks swapped by the hand-over of levels 0 and 2: a closed ramp, then an open one.
constexpr engine::vec3 plank_position{-145, 0, 20};

transport_scene::mode_names names() {
    transport_scene::mode_names n;
    n.prefix = "QuardBike";
    n.vehicle_canvas = "CarController";
    n.vehicle_camera = "CarCamera";
    n.water_01 = "Unused_Water_01"; // the quad-bike city has no water objects
    n.water_02 = "Unused_Water_02";
    n.cam_rotate = "rotatingCameras";
    n.timer = "Timer";
    return n;
}

// The plank pair the hand-over of levels 0 and 2 swaps.
void add_planks(engine::world& w) {
    engine::scene_object& planks = content::make_object(w, nullptr, "Planks");
    auto& swap = planks.add_component<levelobjects>();
    engine::scene_object& plank1 = content::make_object(w, &planks, "plank1");
    plank1.transform().set_position(plank_position);
    engine::scene_object& plank2 = content::make_object(w, &planks, "plank2", false);
    plank2.transform().set_position(plank_position);
    swap.plank1 = plank1;
    swap.plank2 = plank2;
}

// The UI canvas: buttons (the tutorial's and the store's too), the three panels, the parking image, the countdown's
// texts, the tutorial, the loading panel.
struct built_ui {
    engine::scene_object* pause_button = nullptr;
    engine::scene_object* reset_button = nullptr;
    engine::scene_object* pause_panel = nullptr;
    engine::scene_object* complete_panel = nullptr;
    engine::scene_object* fail_panel = nullptr;
    engine::scene_object* parking_image = nullptr;
    engine::ui_text* counter_text = nullptr;
    engine::ui_text* time_up_text = nullptr;
    engine::scene_object* click_audio = nullptr;
    engine::scene_object* tutorial = nullptr;
    engine::ui_text* tutorial_text = nullptr;
    engine::scene_object* num_container = nullptr;
    engine::scene_object* loading = nullptr;
};

built_ui build_ui(engine::world& w, UiManager_QuardBike& manager, GameController_QuardBike& game,
                  engine::scene_object& timer) {
    using ui_kit::make_button;
    using ui_kit::make_object;
    using ui_kit::make_text;
    built_ui u;
    engine::scene_object& canvas = make_object(w, nullptr, "Canvas");
    canvas.add_component<engine::canvas>();
    u.pause_button = &make_button(w, &canvas, "PauseButton", manager, "PauseButton").object();
    u.pause_button->set_active(false); // the controller shows it at its first frame
    u.reset_button = &make_button(w, &canvas, "ResetButton", manager, "ResetPosition").object();
    make_button(w, &canvas, "TutorialButton", manager, "TutorailStart");
    make_button(w, &canvas, "CPButton", game, "CP");

    u.pause_panel = &transport_kit::make_pause_panel(w, canvas, "PausePannel", manager);

    u.complete_panel = &make_object(w, &canvas, std::string(quad_results.success), false);
    make_button(w, u.complete_panel, "NextButton", manager, "NextLevelButton");
    transport_kit::add_restart_and_home(w, *u.complete_panel, manager);

    u.fail_panel = &make_object(w, &canvas, std::string(quad_results.failed), false);
    transport_kit::add_restart_and_home(w, *u.fail_panel, manager);

    engine::ui_image& parking_image = ui_kit::make_image(w, &canvas, "ParkingImage", false);
    parking_image.set_fill_amount(0);
    u.parking_image = &parking_image.object();
    u.counter_text = &make_text(w, &timer, "timecounterText", "00:00");
    engine::scene_object& time_up_panel = make_object(w, &canvas, std::string(quad_results.time_up), false);
    u.time_up_text = &make_text(w, &time_up_panel, "TimeUptext");
    u.click_audio = &ui_kit::make_click_audio(w, &canvas, "audio");
    u.tutorial = &make_object(w, &canvas, "Tutorial", false);
    u.tutorial_text = &make_text(w, u.tutorial, "TutorialText", "Drive the quad bike onto the marker");
    u.num_container = &make_object(w, &canvas, "NumContainer", false);
    // Last, so that it draws over the rest.
    u.loading = &ui_kit::make_loading_panel(w, &canvas, "Quality_loading", false, loading_time).object();
    return u;
}

// The countdown sits under the driving controls: the win, pause and end panels switch them off, which stops it.
void add_countdown(engine::scene_object& timer, const built_ui& u) {
    auto& countdown = timer.add_component<TimeController_QuardBike>();
    countdown.timecounterText = u.counter_text;
    countdown.TimeUptext = u.time_up_text;
    countdown.timeToCompleteLevels.assign(time_limits.begin(), time_limits.end());
}

void bind(GameController_QuardBike& game, UiManager_QuardBike& ui, const transport_scene::built& b, const built_ui& u) {
    game.vehicles = b.vehicles;
    game.rotatingCameras = b.win_rigs;
    game.Levels = b.levels;
    game.endPositions = b.park_points;
    game.CarController = b.vehicle_canvas;
    game.CarCamera = b.vehicle_camera;

    ui.Pause = u.pause_button;
    ui.Reset = u.reset_button;
    ui.PausePannel = u.pause_panel;
    ui.CompletePannel = u.complete_panel;
    ui.FailPannel = u.fail_panel;
    ui.Quality_loading = u.loading;
    ui.ParkingImage = u.parking_image;
    ui.Timer = b.timer;
    ui.audio = u.click_audio;
    ui.cam = b.vehicle_camera;
    ui.TutorialText = u.tutorial_text;
    ui.Tutorial = u.tutorial;
    ui.NumContainer = u.num_container;
}

} // namespace

void build_quard_bike_transfer_scene(engine::world& w) {
    // The manager first: its first-frame step runs before the controller's.
    auto& ui = w.create_object("UiManager").add_component<UiManager_QuardBike>();
    auto& game = w.create_object("GameController").add_component<GameController_QuardBike>();

    std::array<vehicle_row, quad_count> vehicles{};
    for (std::size_t v = 0; v < vehicles.size(); ++v) vehicles[v] = transport_scene::city_row(v);
    const transport_scene::built b = transport_scene::build_world(w, names(), vehicles, level_count, quad_body);
    content::add_city_sky(w);
    for (engine::scene_object* sensor : b.sensors) sensor->add_component<ParkingPointCollider_QuardBike>();
    add_planks(w);
    const built_ui u = build_ui(w, ui, game, *b.timer);
    add_countdown(*b.timer, u);
    bind(game, ui, b, u);
}
