#include "content/bike_parking_scene.h"

#include <array>
#include <memory>
#include <vector>

#include "content/parking_scene_kit.h"
#include "content/transport_scene_kit.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "missions/FailBikeParking.h"
#include "missions/GameControllerBikeParking.h"
#include "missions/ParkingPointColliderBikeParking.h"
#include "missions/rider_fall_handler.h"
#include "services/car_controller.h"
#include "services/rider_animation.h"
#include "shell/UiManagerBikeParking.h"

namespace {

// ---- The designers' numbers -------------------------------------------------------------------------------------
// The ten courses of the motorbike-parking map. Level L plays course L % 10 in block L / 10 (five blocks); every
// block narrows each lane by `narrowing_per_block`. Level L's start marker stands in the cell at column L % 10 and
// row L / 10 of a grid with `cell_spacing` metres between cells. heading: degrees the marker faces (0 is +z);
// length: metres from the marker to the parking spot's centre, straight ahead; lane: metres from the lane's centre
// line to its cones; barrier: a swinging barrier beside the spot.
struct course_row {
    float heading;
    float length;
    float lane;
    bool barrier;
};
constexpr std::array<course_row, 10> courses = {{
    {0, 18, 1.8f, false},   // 0
    {-90, 22, 1.8f, false}, // 1
    {90, 20, 1.7f, true},   // 2
    {180, 26, 1.7f, false}, // 3
    {-45, 24, 1.6f, true},  // 4
    {45, 28, 1.6f, false},  // 5
    {-135, 30, 1.6f, true}, // 6
    {135, 32, 1.5f, false}, // 7
    {-30, 36, 1.5f, true},  // 8
    {150, 38, 1.5f, true},  // 9
}};
constexpr float narrowing_per_block = 0.05f; // metres; block 4 (levels 40..49) is 0.2 m narrower than block 0
constexpr float cell_spacing = 100;          // metres
constexpr parking_kit::lane_rules lane = {
    {1.8f, parking_kit::spot_height, 3.0f}, // the spot: width, height, depth
    3,                                      // first cones this far ahead of the marker
    3,                                      // metres between cones
    1.5f,                                   // the barrier stands this far beside the lane
    {0.3f, 1.2f, 2.0f},                     // the barrier's box
};
// The motorbike: its body box and the gap under it, metres; its top speed, km/h.
constexpr engine::vec3 bike_body{0.8f, 1.4f, 2.0f};
constexpr float bike_clearance = 0.1f;
constexpr float bike_top_speed = 90;
constexpr float hit_sound_seconds = 0.3f;
// -----------------------------------------------------------------------------------------------------------------

constexpr int level_count = 50;
constexpr int columns = 10;
constexpr float ground_half_size = 600;
// Under the motorbike's first child: child 2 is the marker the trigger and the hit counter switch off.
constexpr std::array<const char*, 3> body_parts = {"Frame", "Rider", "Marker"};
constexpr const char* store_button = "CPButton";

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

void build_bike_parking_scene(engine::world& w) {
    using transport_kit::make_object;

    // The manager first: its steps run before the controller's.
    auto& ui = w.create_object("UiManager").add_component<UiManagerBikeParking>();
    auto& game = w.create_object("GameController").add_component<GameControllerBikeParking>();

    transport_kit::make_ground(w, ground_half_size);
    const parking_kit::obstacle_looks looks = parking_kit::make_looks();
    const std::vector<parking_kit::level_layout> levels = layouts();
    parking_kit::built_levels b = parking_kit::build_levels(w, levels, lane, looks);
    for (engine::scene_object* spot : b.spots) spot->add_component<ParkingPointColliderBikeParking>();

    // The motorbike: children 0..6 the body (0 shown by the selection, holding the marker as its child 2), 7 a
    // marker the car scene uses; switched on by the controller.
    engine::scene_object* unused_sensor = nullptr;
    engine::scene_object& bike =
        transport_kit::make_vehicle(w, nullptr, "ParkingBike", levels[0].start, levels[0].heading, unused_sensor);
    bike.set_tag("Player");
    for (const char* part : body_parts) make_object(w, bike.child(0), part);
    bike.get_component<services::car_controller>()->max_speed_kmh = bike_top_speed;
    parking_kit::add_body_box(bike, bike_body, bike_clearance);
    bike.add_component<engine::audio_source>().set_clip(std::make_shared<engine::audio_clip>("Hit", hit_sound_seconds));
    bike.add_component<services::rider_animation>();
    bike.add_component<rider_fall_handler>();
    auto& fail = bike.add_component<FailBikeParking>();

    engine::scene_object& camera = transport_kit::make_vehicle_camera(w, "CarCamera");
    engine::scene_object& controls = transport_kit::make_controls_canvas(w, "CarController");
    engine::scene_object& orbit = make_object(w, nullptr, "camrotate", false);

    parking_kit::built_ui u = parking_kit::build_ui(w, ui, {"MegaOffer", "start_effect", true});
    transport_kit::make_button(w, u.canvas, store_button, game, "CP");

    fail.override_material = looks.warning;
    fail.image_stars = u.stars;
    fail.hit_effects = u.hit_effect;
    fail.fail_effects = u.fail_effect;

    game.vehicles = {engine::handle<engine::scene_object>(bike)};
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
    ui.start_effect = u.start_effect;
}
