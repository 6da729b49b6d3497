#pragma once
// The first-person play scene "GamePlay", which also hosts the jeep transport mode. Level rows by
// "PP_CurrentMode": 0 the beast hunt and 1 the jungle hunt (ten levels each: a hunting ground with its herd, its
// time, its sub-levels and the animal shown on the HUD), 2 the jeep mode (ten levels on the car modes' city
// layout). Ground and sky per row, the player templates per gun (camera and transform for now), start positions,
// the HUD, the countdown with its offer panel and three material themes, the pause, level-complete (with the coin
// reward and the try-a-vehicle-mode panel) and level-failed panels, and the loading panel.
//
// Object names (the runner's clicks): "PauseButton", "ResumeButton", "RestartButton", "HomeButton",
// "NextButton", "WonHomeButton", "RestartLevelButton", "LostHomeButton", "TimeOfferButton", "FreezeTimeButton",
// "ChangeThemeButton", "NoThanksButton", "DoubleRewardButton", "TryModeButton", "MoreModesButton"; herd animals
// "<Mode>Level_<l>_<Animal>_<n>"; panels "Mode_01_Pause_Menu", "Level_Complete_Pannel", "Level_Failed_Pannel"
// (its "TimeUpPanel" line shows when the time ran out), "TimeOfferPanel".
#include <span>
#include <string_view>

namespace engine {
class world;
}

namespace content {

inline constexpr int beast_mode = 0;
inline constexpr int jungle_mode = 1;
inline constexpr int jeep_mode = 2;

struct hunt_level {
    int animal;     // UiManager::LevelAnimal shown on the HUD
    int herd;       // animals to hunt
    float seconds;  // level time
    int sub_levels; // hunting zones switched on by the level's events
    float x, z;     // centre of the hunting ground
};

std::span<const hunt_level> beast_levels();
std::span<const hunt_level> jungle_levels();
// The jeep's park sensor wins levels 0 to 9 only (one park on 1, 3 and 7, two on the others).
inline constexpr int jeep_levels = 10;
inline constexpr float jeep_level_seconds = 240;

void build_gameplay_scene(engine::world& w);

} // namespace content
