#pragma once
// The parts every car transport scene (formula, limousine, monster truck) shares, built from the scene's own
// layout table: ground, vehicles with their park points and sensor holders, level roots, win camera rigs, water,
// the vehicle camera, the driving-controls canvas and the UI canvas with its panels and buttons. The scene's
// builder then adds its own components (controller, UI manager, sensors, countdown) and fills their fields.
#include <span>
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/math/vec3.h"

namespace engine {
class ui_text;
}
class SceneLoader;

namespace transport_scene {

using object_list = std::vector<engine::handle<engine::scene_object>>;

// One vehicle number: where the vehicle starts (facing +z, heading in degrees) and where its park point lies.
// A vehicle with `pre_parked_level` >= 0 belongs to that level's root and stands on its park point from the
// start (the second park of a level without a hand-over).
struct vehicle_row {
    engine::vec3 start;
    float heading;
    engine::vec3 park;
    int pre_parked_level = -1;
};

// Object names of one mode (its field names) and the methods its buttons call.
struct mode_names {
    std::string prefix; // vehicle and level object names, "Formula" ...
    std::string vehicle_canvas, vehicle_camera, water_01, water_02, cam_rotate;
    std::string pause_panel, completed_panel, failed_panel, loading_panel, parking_image, timer, click_audio;
    std::string game_bonus, time_bonus, total_bonus, counter_text, timer_up;
    std::string delayed_next_method; // bound to "MegaOfferButton"
};

struct built {
    object_list vehicles, park_points, levels, win_rigs;
    std::vector<engine::scene_object*> sensors; // sensor holder per vehicle number
    engine::scene_object* vehicle_canvas = nullptr;
    engine::scene_object* vehicle_camera = nullptr;
    engine::scene_object* water_01 = nullptr;
    engine::scene_object* water_02 = nullptr;
    engine::scene_object* ui_root = nullptr; // the UI canvas
    engine::scene_object* pause_button = nullptr;
    engine::scene_object* reset_button = nullptr;
    engine::scene_object* pause_panel = nullptr;
    engine::scene_object* completed_panel = nullptr;
    engine::scene_object* failed_panel = nullptr;
    engine::scene_object* loading_panel = nullptr;
    engine::scene_object* parking_image = nullptr;
    engine::scene_object* timer = nullptr; // under the driving controls: a win, pause or end panel stops it
    engine::scene_object* click_audio = nullptr;
    engine::ui_text* game_bonus = nullptr;
    engine::ui_text* time_bonus = nullptr;
    engine::ui_text* total_bonus = nullptr;
    engine::ui_text* counter_text = nullptr;
    engine::ui_text* timer_up = nullptr; // its parent "TimeUpPanel" is switched on at time-up
};

// The world part: everything but the UI, in the city (content/data/city_layout.h). Every vehicle gets a body box of
// `body` (width, height, length, metres).
built build_world(engine::world& w, const mode_names& names, std::span<const vehicle_row> vehicles, int level_count,
                  engine::vec3 body);

// A vehicle number's row from the city's routes; with pre_parked_level >= 0 it stands parked in that level.
vehicle_row city_row(std::size_t number, int pre_parked_level = -1);

// The UI canvas; its buttons call `manager`'s methods by name.
void build_ui(engine::world& w, const mode_names& names, built& b, engine::component& manager, bool instant_load,
              float loading_time);

} // namespace transport_scene
