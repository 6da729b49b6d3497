#pragma once
// The two games' menus reach each other: the vehicle menu "MainMenuDunmoor" (the first menu, build index 1) gets a
// button "FirstPersonGameButton" that loads the first-person menu "MainMenu" through a loading panel of its own;
// the way back is the first-person menu's "VehicleGameButton".
#include <string_view>

namespace engine {
class world;
}

namespace content {

inline constexpr std::string_view first_person_game_button = "FirstPersonGameButton";

// Adds the button to the vehicle menu's mode panel (a menu without that panel gets it on a canvas of its own).
void add_first_person_link(engine::world& w);

} // namespace content
