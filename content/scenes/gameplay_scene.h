#pragma once
// The first-person play scene "GamePlay", which also hosts the jeep transport mode. Level rows by
// "PP_CurrentMode" (content/data/hunts.h): 0 the beast hunt and 1 the jungle hunt (a hunting ground per level with
// its herd, its time, its sub-levels and the animal shown on the HUD), 2 the jeep mode (ten levels on the car
// modes' city layout). Ground and sky per row, the player templates per gun (camera and transform for now), start
// positions, the HUD, the countdown with its offer panel and three material themes, the pause, level-complete (with the
// coin reward and the try-a-vehicle-mode panel) and level-failed panels, and the loading panel.
//
// Object names (the runner's clicks): "PauseButton", "ResumeButton", "RestartButton", "HomeButton",
// "NextButton", "WonHomeButton", "RestartLevelButton", "LostHomeButton", "TimeOfferButton", "FreezeTimeButton",
// "ChangeThemeButton", "NoThanksButton", "DoubleRewardButton", "TryModeButton", "MoreModesButton"; herd animals
// "<Mode>Level_<l>_<Animal>_<n>"; panels "Mode_01_Pause_Menu", "Level_Complete_Pannel", "Level_Failed_Pannel"
// (its "TimeUpPanel" line shows when the time ran out), "TimeOfferPanel".
#include "content/data/hunts.h"
#include "content/scenes/level_results.h"

namespace engine {
class world;
}

namespace content {

inline constexpr level_results gameplay_results{
    .success = "Level_Complete_Pannel", .failed = "Level_Failed_Pannel", .time_up = time_up_panel};

void build_gameplay_scene(engine::world& w);

} // namespace content
