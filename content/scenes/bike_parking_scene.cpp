#include "content/scenes/bike_parking_scene.h"

#include <array>

#include "content/data/parking_courses.h"
#include "content/parts/parking_scene_kit.h"
#include "content/parts/scene_objects.h"
#include "content/parts/transport_scene_kit.h"
#include "content/ui/ui_kit.h"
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
// The motorbike-parking map plays every course of content/data/parking_courses.h, sized to the motorbike.
constexpr float cell_spacing = 100; // metres between the levels' patches
// spot 1.8 m x 3 m, a 0.8 m motorbike, 1 m either side in the bay, 2 m of lane before the spot, cones every
// 1.6 m, the courses at 0.8 of their size
constexpr parking_kit::course_rules sizes = {{1.8f, parking_kit::spot_height, 3.0f}, 0.8f, 1.0f, 2, 1.6f, 0.8f};
constexpr float steer_degrees_per_metre = 12; // at full lock: a turn of about 4.8 m radius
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

    const parking_kit::built_map map = parking_kit::build_map(w, {parking_kit::parking_courses, cell_spacing, sizes});
    for (engine::scene_object* spot : map.levels.spots) spot->add_component<ParkingPointColliderBikeParking>();

    // The motorbike: children 0..6 the body (0 shown by the selection, holding the marker as its child 2), 7 a
    // marker the car scene uses.
    engine::scene_object& bike = parking_kit::make_player_vehicle(w, "ParkingBike", map.starts.front(), bike_body,
                                                                  bike_clearance, hit_sound_seconds);
    for (const char* part : body_parts) content::make_object(w, bike.child(0), part);
    bike.get_component<services::car_controller>()->max_speed_kmh = bike_top_speed;
    bike.get_component<services::car_controller>()->steer_degrees_per_metre = steer_degrees_per_metre;
    bike.add_component<services::rider_animation>();
    bike.add_component<rider_fall_handler>();
    auto& fail = bike.add_component<FailBikeParking>();

    const parking_kit::built_views views = parking_kit::make_views(w);
    // The controller points no camera here: the camera follows the motorbike from the start, so that the reset
    // button (which works through it) finds the bike.
    views.camera->get_component<services::follow_camera>()->set_target(&bike);
    const parking_kit::built_ui u = parking_kit::build_ui(w, ui, {"MegaOffer", "start_effect", true});
    ui_kit::make_button(w, u.canvas, store_button, game, "CP");
    parking_kit::bind(game, ui, fail, bike, map, views, u);
    ui.start_effect = u.start_effect;
}
