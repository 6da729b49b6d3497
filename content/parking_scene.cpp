#include "content/parking_scene.h"

#include <array>
#include <memory>
#include <vector>

#include "content/parking_scene_kit.h"
#include "content/transport_scene_kit.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "missions/Fail.h"
#include "missions/GameControllerParking.h"
#include "missions/ParkingPointColliderParking.h"
#include "shell/UiManagerParking.h"

namespace {

// ---- The designers' numbers -------------------------------------------------------------------------------------
// The ten courses of the car-parking map. Level L plays course L % 10 in block L / 10 (five blocks); every block
// narrows each lane by `narrowing_per_block`. Level L's start marker stands in the cell at column L % 10 and row
// L / 10 of a grid with `cell_spacing` metres between cells. heading: degrees the marker faces (0 is +z); length:
// metres from the marker to the parking spot's centre, straight ahead; lane: metres from the lane's centre line to
// its cones; barrier: a swinging barrier beside the spot.
struct course_row {
    float heading;
    float length;
    float lane;
    bool barrier;
};
constexpr std::array<course_row, 10> courses = {{
    {0, 20, 3.0f, false},    // 0
    {90, 24, 3.0f, false},   // 1
    {180, 28, 2.9f, true},   // 2
    {-90, 22, 2.9f, false},  // 3
    {45, 30, 2.8f, true},    // 4
    {-45, 26, 2.8f, false},  // 5
    {135, 34, 2.7f, true},   // 6
    {-135, 32, 2.7f, false}, // 7
    {30, 38, 2.6f, true},    // 8
    {-150, 40, 2.6f, true},  // 9
}};
constexpr float narrowing_per_block = 0.1f; // metres; block 4 (levels 40..49) is 0.4 m narrower than block 0
constexpr float cell_spacing = 100;         // metres
constexpr parking_kit::lane_rules lane = {
    {3.2f, parking_kit::spot_height, 5.5f}, // the spot: width, height, depth
    4,                                      // first cones this far ahead of the marker
    4,                                      // metres between cones
    2,                                      // the barrier stands this far beside the lane
    {0.4f, 1.2f, 3.0f},                     // the barrier's box
};
// The car: its body box and the gap under it, metres.
constexpr engine::vec3 car_body{2.0f, 1.4f, 4.2f};
constexpr float car_clearance = 0.1f;
constexpr float hit_sound_seconds = 0.3f;
// -----------------------------------------------------------------------------------------------------------------

constexpr int level_count = 50;
constexpr int columns = 10;
constexpr float ground_half_size = 600;

std::vector<parking_kit::level_layout> layouts() {
    std::vector<parking_kit::level_layout> out;
    for (int l = 0; l < level_count; ++l) {
        const course_row& c = courses[static_cast<std::size_t>(l % columns)];
        const int block = l / columns;
        const engine::vec3 cell{(static_cast<float>(l % columns) - 4.5f) * cell_spacing, 0,
                                (static_cast<float>(block) - 2.0f) * cell_spacing};
        out.push_back({cell, c.heading, c.length, c.lane - narrowing_per_block * static_cast<float>(block), c.barrier});
    }
    return out;
}

} // namespace

void build_parking_scene(engine::world& w) {
    using transport_kit::make_object;

    // The manager first: its first-frame step runs before the controller's.
    auto& ui = w.create_object("UiManager").add_component<UiManagerParking>();
    auto& game = w.create_object("GameController").add_component<GameControllerParking>();

    transport_kit::make_ground(w, ground_half_size);
    const parking_kit::obstacle_looks looks = parking_kit::make_looks();
    const std::vector<parking_kit::level_layout> levels = layouts();
    parking_kit::built_levels b = parking_kit::build_levels(w, levels, lane, looks);
    for (engine::scene_object* spot : b.spots) spot->add_component<ParkingPointColliderParking>();

    // The car: children 0..6 the body (0 shown by the selection), 7 the marker; switched on by the controller.
    engine::scene_object* unused_sensor = nullptr;
    engine::scene_object& car =
        transport_kit::make_vehicle(w, nullptr, "ParkingCar", levels[0].start, levels[0].heading, unused_sensor);
    car.set_tag("Player");
    parking_kit::add_body_box(car, car_body, car_clearance);
    car.add_component<engine::audio_source>().set_clip(std::make_shared<engine::audio_clip>("Hit", hit_sound_seconds));
    auto& fail = car.add_component<Fail>();

    engine::scene_object& camera = transport_kit::make_vehicle_camera(w, "CarCamera");
    engine::scene_object& controls = transport_kit::make_controls_canvas(w, "CarController");
    engine::scene_object& orbit = make_object(w, nullptr, "camrotate", false);

    parking_kit::built_ui u = parking_kit::build_ui(w, ui, {"Megaoffer", "starteffect", false});

    fail.override_material = looks.warning;
    fail.image_stars = u.stars;
    fail.hit_effects = u.hit_effect;
    fail.fail_effects = u.fail_effect;

    game.vehicles = {engine::handle<engine::scene_object>(car)};
    game.Levels = b.levels;
    game.Startposition = b.start_positions;
    game.CarController = controls;
    game.CarCamera = camera;
    game.camrotate = orbit;

    ui.GameBonus = u.game_bonus;
    ui.TimeBonus = u.time_bonus;
    ui.TotalBonus = u.total_bonus;
    ui.Pause = u.pause_button;
    ui.Reset = u.reset_button;
    ui.PausePannel = u.pause_panel;
    ui.CompletePannel = u.complete_panel;
    ui.FailPannel = u.fail_panel;
    ui.Quality_loading = u.loading;
    ui.MegaOffer_loading = u.mega_offer;
    ui.ParkingImage = u.parking_image;
    ui.Timer = u.timer;
    ui.audio = u.click_audio;
    ui.cam = camera;
    ui.starteffect = u.start_effect;
}
