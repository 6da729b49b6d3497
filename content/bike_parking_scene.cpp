#include "content/bike_parking_scene.h"

#include <array>

#include "content/parking_scene_kit.h"
#include "content/transport_scene_kit.h"
#include "missions/FailBikeParking.h"
#include "missions/GameControllerBikeParking.h"
#include "missions/ParkingPointColliderBikeParking.h"
#include "missions/rider_fall_handler.h"
#include "services/car_controller.h"
#include "services/follow_camera.h"
#include "services/rider_animation.h"
#include "shell/UiManagerBikeParking.h"

namespace {

// ---- The designers' numbers -------------------------------------------------------------------------------------
// The ten courses of the motorbike-parking map. Level L plays course L % 10 in block L / 10 (five blocks); every
// block narrows each lane by `narrowing_per_block`. Level L's start marker stands in the cell at column L % 10 and
// row L / 10 of a grid with `cell_spacing` metres between cells. heading: degrees the marker faces (0 is +z);
// length: metres from the marker to the parking spot's centre, straight ahead; lane: metres from the lane's centre
// line to its cones; barrier: a swinging barrier beside the spot.
constexpr std::array<parking_kit::course_row, parking_kit::course_count> courses = {{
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

// Under the motorbike's first child: child 2 is the marker the trigger and the hit counter switch off.
constexpr std::array<const char*, 3> body_parts = {"Frame", "Rider", "Marker"};
constexpr const char* store_button = "CPButton";

} // namespace

void build_bike_parking_scene(engine::world& w) {
    // The manager first: its steps run before the controller's.
    auto& ui = w.create_object("UiManager").add_component<UiManagerBikeParking>();
    auto& game = w.create_object("GameController").add_component<GameControllerBikeParking>();

    const parking_kit::built_map map = parking_kit::build_map(w, {courses, narrowing_per_block, cell_spacing, lane});
    for (engine::scene_object* spot : map.levels.spots) spot->add_component<ParkingPointColliderBikeParking>();

    // The motorbike: children 0..6 the body (0 shown by the selection, holding the marker as its child 2), 7 a
    // marker the car scene uses.
    engine::scene_object& bike = parking_kit::make_player_vehicle(w, "ParkingBike", map.layouts.front(), bike_body,
                                                                  bike_clearance, hit_sound_seconds);
    for (const char* part : body_parts) transport_kit::make_object(w, bike.child(0), part);
    bike.get_component<services::car_controller>()->max_speed_kmh = bike_top_speed;
    bike.add_component<services::rider_animation>();
    bike.add_component<rider_fall_handler>();
    auto& fail = bike.add_component<FailBikeParking>();

    const parking_kit::built_views views = parking_kit::make_views(w);
    // The controller points no camera here: the camera follows the motorbike from the start, so that the reset
    // button (which works through it) finds the bike.
    views.camera->get_component<services::follow_camera>()->set_target(&bike);
    const parking_kit::built_ui u = parking_kit::build_ui(w, ui, {"MegaOffer", "start_effect", true});
    transport_kit::make_button(w, u.canvas, store_button, game, "CP");
    parking_kit::bind(game, ui, fail, bike, map, views, u);
    ui.start_effect = u.start_effect;
}
