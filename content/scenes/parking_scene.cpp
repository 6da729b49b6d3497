#include "content/scenes/parking_scene.h"

#include <array>

#include "content/data/parking_courses.h"
#include "content/parts/parking_scene_kit.h"
#include "content/parts/vehicle_props.h"
#include "missions/Fail.h"
#include "missions/GameControllerParking.h"
#include "missions/ParkingPointColliderParking.h"
#include "services/car_controller.h"
#include "shell/UiManagerParking.h"

namespace {

// ---- The designers' numbers -------------------------------------------------------------------------------------
// The car-parking map plays every course of content/data/parking_courses.h, sized to the car.
constexpr float cell_spacing = 100; // metres between the levels' patches
// spot 3.2 m x 5.5 m, a 2 m car, 1.3 m either side in the bay, 3 m of lane before the spot, cones every 2 m
constexpr parking_kit::course_rules sizes = {{3.2f, parking_kit::spot_height, 5.5f}, 2.0f, 1.3f, 3, 2, 1};
constexpr float steer_degrees_per_metre = 9; // at full lock: a turn of about 6.4 m radius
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

    const parking_kit::built_map map = parking_kit::build_map(w, {parking_kit::parking_courses, cell_spacing, sizes});
    for (engine::scene_object* spot : map.levels.spots) spot->add_component<ParkingPointColliderParking>();

    // The car: children 0..6 the body (0 shown by the selection), 7 the marker.
    engine::scene_object& car = parking_kit::make_player_vehicle(w, "ParkingCar", map.starts.front(), car_body,
                                                                 car_clearance, hit_sound_seconds);
    car.get_component<services::car_controller>()->steer_degrees_per_metre = steer_degrees_per_metre;
    auto& fail = car.add_component<Fail>();
    content::add_parking_props(w, car);

    const parking_kit::built_views views = parking_kit::make_views(w);
    const parking_kit::built_ui u = parking_kit::build_ui(w, ui, {"Megaoffer", "starteffect", false});
    parking_kit::bind(game, ui, fail, car, map, views, u);
    ui.starteffect = u.start_effect;
}
