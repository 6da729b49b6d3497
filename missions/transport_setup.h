#pragma once
// Steps shared by the transport mission controllers. Array entries named by a level or vehicle number are
// range-checked: a miss ends that step with a log line.
#include <string_view>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/scene_object.h"

namespace transport_setup {

using object_list = std::vector<engine::handle<engine::scene_object>>;

inline constexpr float paused_time_scale = 1e-27f; // while paused or offline: timed motion stops in practice

// The entry of the list, or null (logged, with `what` naming the list) when the index is outside it or empty.
engine::scene_object* entry(const object_list& list, int index, std::string_view what);

// Vehicle selection: park point num on, vehicle num on, its child 0 on, the vehicle package's active player
// vehicle := its car controller (empty when it has none), and that controller's can-control flag on. Returns the
// vehicle, or null when the step stopped.
engine::scene_object* select_vehicle(const object_list& vehicles, const object_list& park_points, int num,
                                     std::string_view owner);

// Level-object step: the level root of the index on (levels 0..19 only); level 0 also switches the countdown on.
void show_level(const object_list& levels, int level, const engine::handle<engine::scene_object>& countdown,
                std::string_view owner);

// What the first frame of a car transport controller switches on for a level with a row.
struct level_rig {
    const object_list& vehicles;
    const object_list& park_points;
    const engine::handle<engine::scene_object>& water_01;
    const engine::handle<engine::scene_object>& water_02;
    const engine::handle<engine::scene_object>& vehicle_camera; // carries the package's follow camera
    const engine::handle<engine::scene_object>& controls;       // driving-controls canvas
    const engine::handle<engine::scene_object>& countdown;      // the UI manager's countdown object
    const engine::handle<engine::scene_object>& pause_button;   // the UI manager's pause button
};

// The level's row at the first frame of a car controller: its water object on, the selection of its first
// vehicle, the vehicle camera and the driving controls on, the UI manager's countdown and pause button on, and
// the follow camera's target := that vehicle. True when the set-up ran to its end; false for a level without a
// row (nothing done) and when a failed selection ended the set-up there.
bool set_up_level(const level_rig& rig, int level, std::string_view owner);

// The every-frame time scale of the controllers.
void write_time_scale(bool paused);

// The screen never sleeps while a mission plays.
void keep_screen_on();

} // namespace transport_setup
