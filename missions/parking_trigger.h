#pragma once
// Steps shared by the two parking triggers (the finish sensors at the parking spots). Objects reached through
// handles are tested; a missing one ends that step with a log line.
#include <cstddef>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/scene_object.h"

namespace parking_trigger {

inline constexpr std::string_view player_tag = "Player";
inline constexpr std::string_view success_call = "Successfunc";
inline constexpr float success_delay = 5;       // seconds of game time after the arrival
inline constexpr float fill_per_frame = 0.005f; // per frame, not per second; the image holds at 1
inline constexpr int level_count = 50;

// The object reached by child indices from the root (each index zero-based), or null (logged).
engine::scene_object* child_path(engine::scene_object* root, std::initializer_list<std::size_t> path,
                                 std::string_view what);
// Switches the object off when it exists; `what` names it in the log line otherwise.
void hide(engine::scene_object* o, std::string_view what);
void show(const engine::handle<engine::scene_object>& o, bool on, std::string_view what);

// Entry 0 of the controller's vehicles, or null (logged).
engine::scene_object* first_vehicle(const std::vector<engine::handle<engine::scene_object>>& vehicles);
// The vehicle's rigid body made kinematic (frozen in place); nothing without one.
void freeze(engine::scene_object* vehicle);

// The hand-over to the orbit camera: camrotate on, the vehicle camera and the driving controls off.
void to_orbit_camera(const engine::handle<engine::scene_object>& camrotate,
                     const engine::handle<engine::scene_object>& car_camera,
                     const engine::handle<engine::scene_object>& controls);

// One frame of the progress image: while it is active in the scene its fill grows by fill_per_frame.
void grow_fill(const engine::handle<engine::scene_object>& parking_image);

} // namespace parking_trigger
