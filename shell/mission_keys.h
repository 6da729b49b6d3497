#pragma once
// The stored-level-key rules shared by the transport mission UI managers.
#include <optional>
#include <string_view>

#include "services/handling_preset.h"

namespace mission_keys {

// Highest level index a transport manager hands out directly; a key above it plays a random level.
inline constexpr int last_direct_level = 9;
// Keys outside 0..last_next_key make the next-level paths go to the menu.
inline constexpr int last_next_key = 98;

// Level index at creation from the stored key K: K in 0..9 plays K; any other K (above 9, or negative) plays a
// random level 0..8. With writes_log (every manager but the motorbike's) it logs "Random Number Generated is : "
// with the drawn level, then "Level No=" followed by K.
int transport_level_index(int stored_key, bool writes_log);

// Handling preset at a manager's first frame: for a level in 0..19 "Simulator" on 1, 3, 7, 10, 14, 16, 18, 19
// (the motorbike also on 17), otherwise "Fun"; no preset (leave it unchanged) outside 0..19. The motorbike rule
// leaves the preset unchanged on its non-Simulator levels.
std::optional<services::handling_preset> transport_preset(int level);
std::optional<services::handling_preset> motorbike_preset(int level);
// Applies the result of one of the two rules to the vehicle package's shared setting.
void apply_preset(std::optional<services::handling_preset> preset);

// Where a next-level path goes after stepping the key.
struct next_step {
    bool in_range; // the stored key was in 0..98 and has been advanced
    int new_key;   // the key as stored now
    bool to_menu;  // the destination is the vehicle menu (key out of range, or beyond 98 after the step)
};

// Steps the stored level key of a next-level path: logs "level no in function :" K; with K outside 0..98 the key
// stays and the path goes to the menu. Otherwise logs "level no in if conditions :" K, stores K + 1 (with wrap:
// 0 when it passes 9), logs "Slected Level" with the new key, and goes to the mode scene, or to the menu when
// the new key is above 98.
next_step step_level_key(std::string_view key, bool wrap);

// The stored level key a transport or parking scene's manager reads ("_formula" for the formula scene ...);
// empty for any other scene.
std::string_view level_key_of(std::string_view scene);

} // namespace mission_keys
