#pragma once
// Steps shared by the two parking controllers. Entries named by a level or vehicle number are range-checked: a
// miss ends that step with a log line.
#include <string_view>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/scene_object.h"

namespace parking_setup {

using object_list = std::vector<engine::handle<engine::scene_object>>;

inline constexpr int level_count = 50; // levels 0..49

// What a parking controller's first frame reaches.
struct level_rig {
    const object_list& vehicles;
    const object_list& levels;
    const object_list& start_positions;
    const engine::handle<engine::scene_object>& controls;   // the on-screen driving controls
    const engine::handle<engine::scene_object>& car_camera; // carries the package's follow camera
    const engine::handle<engine::scene_object>& timer;      // the UI manager's Timer
    const engine::handle<engine::scene_object>& pause;      // the UI manager's pause button
};

// The first frame for a level: the screen never sleeps; the level root on (level 0 also the Timer); time scale
// 1; vehicle 0 takes the start marker's position, then its rotation; then, for a level in 0..49, the selection
// of vehicle 0, the camera, the controls, the Timer and the pause button on. With point_camera the package's
// follow camera is pointed at vehicle 0. Outside 0..49 only the pause button comes on (the way home).
void set_up_level(const level_rig& rig, int level, bool point_camera, std::string_view owner);

// Vehicle selection: vehicle num on and its first child on; the package's active player vehicle := its car
// controller (empty when it has none), whose can-control flag is then set.
void select_vehicle(const object_list& vehicles, int num, std::string_view owner);

} // namespace parking_setup
