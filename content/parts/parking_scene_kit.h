#pragma once
// Building blocks of the two parking scenes: the level roots (one per course) with their parking spot (the finish
// trigger), the cones and the swinging barrier, the start markers, the player's vehicle, the cameras and the UI canvas
// with its panels and buttons. Objects are named after the fields they fill. The scene's builder supplies the layout
// (its own table) and adds its mode's components.
#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "content/data/parking_courses.h"
#include "content/scenes/level_results.h"
#include "engine/core/handle.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/math/vec3.h"
#include "engine/ui/ui_text.h"
#include "missions/obstacle_failure.h"

namespace engine {
class material;
} // namespace engine

namespace parking_kit {

using object_list = std::vector<engine::handle<engine::scene_object>>;
using material_list = std::vector<std::shared_ptr<engine::material>>;

inline constexpr engine::vec3 cone_size{0.5f, 1.0f, 0.5f};
inline constexpr float spot_height = 1.5f; // the finish trigger reaches this high above the ground
inline constexpr std::size_t level_count = parking_courses.size();
// Both parking scenes end their levels on these panels; they have no countdown panel.
inline constexpr content::level_results results{.success = "CompletePannel", .failed = "FailPannel", .time_up = {}};

// How a scene sizes the shared courses (content/data/parking_courses.h) to its vehicle.
struct course_rules {
    engine::vec3 spot_size; // the finish trigger: width, height, depth (metres)
    float vehicle_width;    // metres: a gap opens this wide plus its room
    float bay_room;         // metres between the vehicle's side and a bay cone, the vehicle centred in the bay
    float bay_entry;        // metres of cone lane before the spot
    float cone_spacing;     // metres between cones along the bay
    float scale;            // the courses' metres (positions, lengths, fences) times this
};

// A parking map of a level per course: level L plays course L on its own patch, in the cell at column L % 10 and row
// L / 10 of a grid with `cell_spacing` metres between cells, centred on the origin; the patch is turned by a
// quarter turn per level (L % 4), so the start markers face every way.
struct map_rules {
    std::span<const course, level_count> courses;
    float cell_spacing;
    course_rules sizes;
};

// Where a level's vehicle starts: the start marker's place and heading (degrees about the up axis).
struct start_pose {
    engine::vec3 position;
    float heading;
};

struct obstacle_looks {
    material_list cone;    // a cone's own materials
    material_list wall;    // a concrete block's own materials
    material_list barrier; // a barrier's own materials
    material_list warning; // the warning set shown on a touched obstacle
};

// The designers' materials of both scenes (each call makes a fresh set).
obstacle_looks make_looks();

struct built_levels {
    object_list levels;                       // "Level_<i>", switched off
    object_list start_positions;              // "StartPosition_<i>"
    std::vector<engine::scene_object*> spots; // the finish trigger of each level ("ParkingSpot", tagged "ParkPoint")
};

struct built_map {
    std::vector<start_pose> starts;
    obstacle_looks looks;
    built_levels levels;
};
// The ground under the whole grid and the levels of the map: the level roots under "Levels" (each with its
// fence, bay of cones "Cone_<n>" in pairs across the bay, spot, walls "Wall_<n>" and barriers "Barrier",
// "Barrier_<n>") and the start markers under "StartPositions".
built_map build_map(engine::world& w, const map_rules& rules);

// A box collider with its bottom `clearance` metres above the object's origin (so a vehicle's body does not
// scrape the ground).
void add_body_box(engine::scene_object& vehicle, engine::vec3 size, float clearance);

// The player's vehicle on the first level's start (see transport_kit::make_vehicle for its children; switched on
// by the controller), tagged "Player", with its body box and an audio source holding the hit sound.
engine::scene_object& make_player_vehicle(engine::world& w, std::string name, const start_pose& first,
                                          engine::vec3 body, float clearance, float hit_sound_seconds);

// The vehicle package's camera "CarCamera", the driving controls "CarController" and the orbit camera "camrotate"
// (off) that shows the parked vehicle.
struct built_views {
    engine::scene_object* camera = nullptr;
    engine::scene_object* controls = nullptr;
    engine::scene_object* orbit = nullptr;
};
built_views make_views(engine::world& w);

// Method names of the manager that the buttons call.
struct ui_methods {
    std::string advance;      // bound to "MegaOfferButton": "Megaoffer" or "MegaOffer"
    std::string start_effect; // object name of the start effect: "starteffect" or "start_effect"
    bool start_effect_shown;  // shown from the start (with a "StartEffectButton" calling startfalse)
};

// The UI canvas. Buttons call `manager` by name.
struct built_ui {
    engine::scene_object* pause_button = nullptr;   // "PauseButton", off until the controller's first frame
    engine::scene_object* reset_button = nullptr;   // "ResetButton"
    engine::scene_object* pause_panel = nullptr;    // "PausePannel"
    engine::scene_object* complete_panel = nullptr; // "CompletePannel"
    engine::scene_object* fail_panel = nullptr;     // "FailPannel"
    engine::scene_object* loading = nullptr;        // "Quality_loading"
    engine::scene_object* mega_offer = nullptr;     // "MegaOffer_loading"
    engine::scene_object* parking_image = nullptr;  // "ParkingImage"
    engine::scene_object* timer = nullptr;          // "Timer"
    engine::scene_object* click_audio = nullptr;    // "audio"
    engine::scene_object* start_effect = nullptr;
    engine::scene_object* hit_effect = nullptr;  // "HitEffect"
    engine::scene_object* fail_effect = nullptr; // "FailEffect"
    object_list stars;                           // "Star1" .. "Star3"
    engine::ui_text* game_bonus = nullptr;       // "GameBonus"
    engine::ui_text* time_bonus = nullptr;       // "TimeBonus"
    engine::ui_text* total_bonus = nullptr;      // "TotalBonus"
    engine::scene_object* canvas = nullptr;
};
built_ui build_ui(engine::world& w, engine::component& manager, const ui_methods& methods);

// Fills the fields that the controller, the UI manager and the hit counter of both parking modes name alike; the
// start effect's field differs and is the scene's to fill.
template <class Controller, class Manager>
void bind(Controller& game, Manager& ui, obstacle_failure& hits, engine::scene_object& vehicle, const built_map& map,
          const built_views& views, const built_ui& u) {
    hits.override_material = map.looks.warning;
    hits.image_stars = u.stars;
    hits.hit_effects = u.hit_effect;
    hits.fail_effects = u.fail_effect;

    game.vehicles = {engine::handle<engine::scene_object>(vehicle)};
    game.Levels = map.levels.levels;
    game.Startposition = map.levels.start_positions;
    game.CarController = views.controls;
    game.CarCamera = views.camera;
    game.camrotate = views.orbit;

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
    ui.cam = views.camera;
}

} // namespace parking_kit
