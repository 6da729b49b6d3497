#pragma once
// Small steps shared by the mission UI managers: panels, loads, sounds, the listener volume, the vehicle package's
// camera. Every object reached through a handle is tested; a missing one ends that step with a log line.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/scene_object.h"

namespace mission_ui {

inline constexpr int win_game_bonus = 100;
inline constexpr int win_time_bonus = 200;
inline constexpr int win_total = 300;                // coins added to "Currency" per finished level
inline constexpr float real_seconds_before_next = 3; // the delayed next, restart and home routines
inline constexpr std::size_t marker_child = 7;       // marker inside the vehicle models
inline constexpr std::string_view gameplay_music = "GamePlay";

// The sound player's button sound ("ButtonClick") and its music.
void button_click();
void play_music(std::string_view name);

void set_listener_volume(float volume);
void set_time_scale(float scale);

// Switches the object on or off; `what` names it in the log line when it is missing.
void show(const engine::handle<engine::scene_object>& object, bool on, std::string_view what);

// The loading panel first switched on (so its loader's activation step has run), then its loader handed the
// scene.
void load_through(const engine::handle<engine::scene_object>& panel, std::string_view scene);
// A load straight through the scene manager.
void direct_load(std::string_view scene);
// The name of the scene being played (empty without a scene manager).
std::string active_scene();

// Plays the audio source carried by the object.
void play_click_audio(const engine::handle<engine::scene_object>& holder);

// The player vehicle of the vehicle package's camera on the holder, or null.
engine::scene_object* camera_player_vehicle(const engine::handle<engine::scene_object>& camera_holder);
// Switches that vehicle's marker child 7.
void show_vehicle_marker(const engine::handle<engine::scene_object>& camera_holder, bool on);
// The package's reset of that vehicle.
void reset_camera_vehicle(const engine::handle<engine::scene_object>& camera_holder);

// Switches the level root of the index; an index outside the array is logged and ends the step.
void show_level_root(const std::vector<engine::handle<engine::scene_object>>& levels, int index, bool on,
                     std::string_view owner);

// True (with a log line naming the entry) once the scene's loading panel is up: the scene is being left, and
// nothing in it may win, fail or time up a level any more (it still runs behind the panel until the next scene
// replaces it).
bool leaving(const engine::handle<engine::scene_object>& loading_panel, std::string_view entry);
// The same test without the log line, for steps that run every frame (the park sensors).
bool panel_up(const engine::handle<engine::scene_object>& loading_panel);

// Adds coins to "Currency".
void add_currency(int amount);

} // namespace mission_ui
