#pragma once
// Building blocks of the vehicle scenes: ground, vehicles with their park sensor holder, park points, the cameras
// and the driving controls (their UI comes from content/ui/ui_kit.h). Every piece is named after the field it fills.
#include <string>

#include "engine/core/component.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/math/vec3.h"

namespace engine {
class ui_text;
}

namespace transport_kit {

inline constexpr float sensor_height = 0.5f; // the park sensor sits this far above the vehicle's origin
inline constexpr engine::vec3 park_point_size{4, 0.1f, 6};

// A static box the vehicles drive on: its top at y = 0.
engine::scene_object& make_ground(engine::world& w, float half_size);
// A park point: a thin box tagged "ParkPoint", its top a little above the ground; inactive unless `active`.
engine::scene_object& make_park_point(engine::world& w, engine::scene_object* parent, std::string name,
                                      engine::vec3 position, bool active = false);
// A vehicle: car controller and rigid body on the root, children 0..6 (0 the body the selection shows), child 7
// the marker, child 8 "Sensor" (returned through sensor) where the mode's park sensor goes. Inactive unless
// `active`; heading in degrees about the up axis (0 faces +z).
engine::scene_object& make_vehicle(engine::world& w, engine::scene_object* parent, std::string name,
                                   engine::vec3 position, float heading, engine::scene_object*& sensor,
                                   bool active = false);

// The pause panel (switched off) with its resume, restart and home buttons, which call `manager` by name.
engine::scene_object& make_pause_panel(engine::world& w, engine::scene_object& canvas, std::string name,
                                       engine::component& manager);
// The restart and home buttons an end panel closes with.
void add_restart_and_home(engine::world& w, engine::scene_object& panel, engine::component& manager);

// A level's success panel (switched off) with the three bonus texts it counts up from "0" and its next button,
// which calls `manager` by name; the caller adds what else it offers, then add_restart_and_home.
struct success_panel {
    engine::scene_object* panel = nullptr;
    engine::ui_text* game_bonus = nullptr;
    engine::ui_text* time_bonus = nullptr;
    engine::ui_text* total_bonus = nullptr;
};
struct bonus_text_names {
    std::string game, time, total;
};
success_panel make_success_panel(engine::world& w, engine::scene_object& canvas, std::string name,
                                 const bonus_text_names& bonuses, engine::component& manager);

// The vehicle package's follow camera (inactive until the controller switches it on).
engine::scene_object& make_vehicle_camera(engine::world& w, std::string name);
// The driving-controls canvas with the package's on-screen buttons (inactive until the controller's first frame).
engine::scene_object& make_controls_canvas(engine::world& w, std::string name);

} // namespace transport_kit
