#include "content/parking_scene.h"

#include <array>

#include "content/parking_scene_kit.h"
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
constexpr std::array<parking_kit::course_row, parking_kit::course_count> courses = {{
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

} // namespace

void build_parking_scene(engine::world& w) {
    // The manager first: its first-frame step runs before the controller's.
    auto& ui = w.create_object("UiManager").add_component<UiManagerParking>();
    auto& game = w.create_object("GameController").add_component<GameControllerParking>();

    const parking_kit::built_map map = parking_kit::build_map(w, {courses, narrowing_per_block, cell_spacing, lane});
    for (engine::scene_object* spot : map.levels.spots) spot->add_component<ParkingPointColliderParking>();

    // The car: children 0..6 the body (0 shown by the selection), 7 the marker.
    engine::scene_object& car = parking_kit::make_player_vehicle(w, "ParkingCar", map.layouts.front(), car_body,
                                                                 car_clearance, hit_sound_seconds);
    auto& fail = car.add_component<Fail>();

    const parking_kit::built_views views = parking_kit::make_views(w);
    const parking_kit::built_ui u = parking_kit::build_ui(w, ui, {"Megaoffer", "starteffect", false});
    parking_kit::bind(game, ui, fail, car, map, views, u);
    ui.starteffect = u.start_effect;
}
