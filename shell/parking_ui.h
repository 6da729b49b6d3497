#pragma once
// Steps shared by the two parking mission UI managers (car parking and motorbike parking): the level index taken
// from the stored key unchanged, the 3-second routines on real time (restart, home and the parking advance) and
// the success panel. Every object reached through a handle is tested; a missing one ends that step with a log line.
#include <string_view>

#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "engine/core/scene_object.h"

namespace engine {
class ui_text;
}

namespace parking_ui {

inline constexpr int level_count = 50; // the parking modes have levels 0..49

// Level index at creation: the stored key K unchanged (default 0), logged as "Level No Parking=" K. Readers of
// the index range-check it against their arrays.
int level_index(std::string_view level_key);

// Switches the controls object of the mode's controller on or off (nothing when the controller is gone).
using controls_switch = void (*)(bool on);

// After 3 s of real time: the click audio, a background reload of the active scene by its build index, the
// controls on, time scale 1, parked count 0.
engine::routine delayed_restart(engine::handle<engine::scene_object> click_audio, controls_switch controls);
// After 3 s of real time: the click audio, a direct load of the vehicle menu, parked count 0.
engine::routine delayed_home(engine::handle<engine::scene_object> click_audio);
// The parking advance, after 3 s of real time: the click audio; with K in 0..49, K + 1 stored and logged as
// "Selected Level Parking" K, time scale 1, count 0, and a direct load of the menu when K reached 50, otherwise of
// the mode scene. With K outside 0..49 the key stays and the menu loads (the player is not left on the panel).
engine::routine delayed_advance(engine::handle<engine::scene_object> click_audio, std::string_view level_key,
                                std::string_view mode_scene);

// The win: the success panel's texts "100", "200" and the total, and the total (300) added to "Currency".
// Returns the total.
int pay_win(const engine::handle<engine::ui_text>& game_bonus, const engine::handle<engine::ui_text>& time_bonus,
            const engine::handle<engine::ui_text>& total_bonus);

} // namespace parking_ui
