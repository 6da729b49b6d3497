#pragma once
// The vehicle menu, "MainMenuDunmoor" (build index 1): seven mode cards (modeselction, modeanimator, shop) and,
// per mode, a level panel with its carousel (SliderMenu), its level slides, their locks and the mode's loading
// panel. A card stores its mode number in "Mode_Select", plays its card animation and opens its level panel; a
// level slide stores its level under the mode's level key and loads the mode's scene through the loading panel.
//
// Object names (the runner's clicks), with <Mode> one of the names in menu_modes() and <i> the level from 0:
//   "ModeCard_<Mode>", "WatchVideo_<Mode>", lock "ModeLock_<Mode>", highlights "ModeGlow_1".."ModeGlow_7",
//   "ModeUnlockButton", "MoreGamesButton", "RateUsButton", "VideoLoadingPanel", "ModeSelectionPanel";
//   level panel "LevelPanel_<Mode>" with "LevelSlide_<Mode>_<i>", lock "SlideLock_<Mode>_<i>",
//   "PreviousButton_<Mode>", "NextButton_<Mode>", "LevelBack_<Mode>", "LoadingPanel_<Mode>".
#include <span>
#include <string>
#include <string_view>

#include "content/data/vehicle_modes.h"

namespace engine {
class world;
}

namespace content {

// The cards in menu order (content/data/vehicle_modes.h).
std::span<const menu_mode> menu_modes();
const menu_mode* find_menu_mode(std::string_view name);

std::string mode_card_name(std::string_view mode);
std::string level_panel_name(std::string_view mode);
std::string level_slide_name(std::string_view mode, int level);
std::string loading_panel_name(std::string_view mode);

void build_main_menu_dunmoor(engine::world& w);

} // namespace content
