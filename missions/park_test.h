#pragma once
// The park test shared by the car modes' park sensors (formula, limousine, monster truck; the others reuse its
// pieces). Each frame a sensor looks 3 units straight down; on a collider tagged "ParkPoint" it freezes its
// vehicle, counts the park, schedules the hand-over and, when the level's parks are complete, writes the mode's
// progress and schedules the success entry.
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/scene_object.h"
#include "missions/transport_setup.h"
#include "shell/level_end.h"

namespace engine {
class collider;
}

namespace park_test {

inline constexpr float ray_length = 3; // units below the sensor
inline constexpr std::string_view park_point_tag = "ParkPoint";
inline constexpr std::string_view next_car_call = "NextCarSelection";
inline constexpr std::string_view success_call = "successFunction";
inline constexpr float next_car_delay = 1; // seconds of game time
inline constexpr float success_delay = 5;  // seconds of game time

// What lies below the sensor: the first collider hit within ray_length, or null.
engine::collider* look_down(const engine::scene_object& sensor);
bool is_park_point(const engine::collider& hit);
// The hit park point's collider switched off, so it cannot count twice.
void disable_collider(engine::collider& hit);

// The parking image's object hidden and its fill 0 / only its fill set.
void hide_parking_image(const engine::handle<engine::scene_object>& image);
void set_parking_fill(const engine::handle<engine::scene_object>& image, float fill);

// The rigid body among the sensor's parents (self first) made kinematic; nothing without one.
void make_kinematic(const engine::scene_object& sensor);
// The car controller among the sensor's parents disabled and its can-control flag cleared.
void stop_car(const engine::scene_object& sensor);

// The level check: levels 1, 3 and 7 are won by one park, 0, 2, 4, 5, 6, 8 and 9 by two; no other level.
bool level_won(int count, int level);

// Progress writes of a won level L.
// Level mark M: when M - 2 < L, M := L + 2.
void raise_level_mark(std::string_view mark_key, int level);
// M += 1, without the comparison (the quad bike, on every win).
void step_level_mark(std::string_view mark_key);
// Completed count D: when D <= L, D += 1.
void raise_completed(std::string_view completed_key, int level);
// The counters stop at the int limit instead of wrapping negative.
// Unlock counter U: with the stored level key K at 10 or more, U (read with default high_key_default) += 1 only
// when K >= U; otherwise U := stored U (default L) + 1. Returns the counter as stored afterwards.
int raise_unlock(std::string_view unlock_key, std::string_view level_key, int level, int high_key_default);
// U := stored U (default L) + 1, always.
int raise_unlock_always(std::string_view unlock_key, int level);

// Keys of a car mode.
struct mode_keys {
    std::string_view level_key;     // K
    std::string_view unlock_key;    // U
    std::string_view mark_key;      // M
    std::string_view completed_key; // D
    bool count_on_park;             // D also rises at every park, before the level check
    bool log_enter;                 // the "Enter Collider" line
};

// The scene pieces a car sensor reaches through its UI manager and controller.
struct scene_view {
    int level; // L
    const engine::handle<engine::scene_object>& parking_image;
    const transport_setup::object_list& win_rigs;         // per level
    const engine::handle<engine::scene_object>& controls; // driving-controls canvas
    level_end& end;                                       // the UI manager's: finished at the win
};

// The sensor's cut-scene fields.
struct cut_scene {
    bool& WaitForEndCutScene;
    bool& CanonScene;
    const engine::handle<engine::scene_object>& CutScene;
};

// Steps 1 to 5 of every sensor's frame: the downward ray, the park-point test (a hit on anything else hides
// `image_to_hide` when given), the cut-scene start, the first-contact freeze and the wait for the cut-scene's end.
// Returns the park point when the park counts this frame, else null.
engine::collider* reach_park_point(engine::component& sensor, cut_scene cut,
                                   const engine::handle<engine::scene_object>* image_to_hide);

// One frame of a car sensor. Returns true when the vehicle parked this frame.
bool car_frame(engine::component& sensor, cut_scene cut, const mode_keys& keys, const scene_view& scene);

} // namespace park_test
