#pragma once
// The first-person menu, "MainMenu": the main screen, the tutorial, the environment picker (beast and jungle
// groups, each with its forest, desert and snow; desert and snow sold for coins or unlocked by video), both level
// grids, the gun picker (three guns with prices and three stat bars), the settings, the coin offer, the quit
// panel, the picker of five vehicle modes with their level panels, and a way to the vehicle game's menu.
//
// The play road by clicks: "PlayButton", then "BeastForestButton" (or "JungleForestButton", or an open desert or
// snow button), then "BeastLevel_<i>" / "JungleLevel_<i>", then "GunPlayButton" (after "GunRightButton" /
// "BuyGunButton" for another gun), which loads "GamePlay". Each environment button stores its own first-person
// mode (content/data/hunts.h): beast forest, desert and snow 0 to 2, jungle forest, desert and snow 3 to 5.
// Vehicle modes: "VehicleModesButton", then "VehicleMode_<Mode>" with <Mode> one of Jeep, Bike, Limo, Monster,
// Formula, then "<Mode>Level_<i>" (the jeep plays in "GamePlay" as first-person mode 6); "VehicleGameButton"
// opens the vehicle menu "MainMenuDunmoor".
// Others: "EndTutorialButton", "SettingsButton", "QualityButton_<q>", "FreeCoinsOfferButton",
// "WatchAdButton", "QuitButton", "QuitYesButton", "GunLeftButton", "GunAdButton", "GunBackButton",
// "Buy<Group><Env>Button" and "Unlock<Group><Env>AdButton" (<Group> Beast or Jungle, <Env> Desert or Snow),
// "BuyMode_<Mode>".
#include <array>
#include <span>
#include <string>
#include <string_view>

namespace engine {
class world;
}

namespace content {

// The buttons of the play road.
inline constexpr std::string_view play_button = "PlayButton";
inline constexpr std::string_view end_tutorial_button = "EndTutorialButton";
inline constexpr std::string_view vehicle_modes_button = "VehicleModesButton";
inline constexpr std::string_view gun_play_button = "GunPlayButton";
// "<group><environment>Button", as "BeastForestButton".
std::string environment_button_name(std::string_view group, std::string_view environment);
// "<group>Level_<i>", as "BeastLevel_0".
std::string hunt_level_button_name(std::string_view group, int level);

// The picker's vehicle modes in button order: "VehicleMode_<name>" opens "<name>LevelPanel" with its level buttons
// "<name>Level_<i>".
struct menu_vehicle_mode {
    std::string_view name;
    std::string_view scene;
    std::string_view level_key; // empty: the jeep, whose level is its first-person mode's level
    int levels;
    std::string_view panel_call; // the menu handler's method its button calls
};
std::span<const menu_vehicle_mode> menu_vehicle_modes();
std::string vehicle_mode_button_name(std::string_view mode);
std::string vehicle_level_button_name(std::string_view mode, int level);

void build_main_menu_scene(engine::world& w);

} // namespace content
