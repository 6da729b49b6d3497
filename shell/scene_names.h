/*
 * Compile-time scene names, shared by the code that loads scenes; UiManager_monster, for one,
 * picks between MainMenuDunmoor and MonsterTransportCity after stepping its level key.
 */
#pragma once
// Names of the scenes of the build that game code loads by name.
#include <string_view>

namespace scene_names {

inline constexpr std::string_view MainMenuDunmoor = "MainMenuDunmoor";
inline constexpr std::string_view MainMenuDunmoorOrlanGifs = "MainMenuDunmoor Orlan gifs";
inline constexpr std::string_view MainMenu = "MainMenu";
inline constexpr std::string_view GamePlay = "GamePlay";
// The text differs from the identifier in spaces, endings and capitals ("Transport" here,
// "transport" in the limo and formula names), so use the constant instead of retyping it.
inline constexpr std::string_view BikeTransportCity = "Bike Transport City Scene";
inline constexpr std::string_view LimoTransportCity = "Limo transport City Scene";
inline constexpr std::string_view MonsterTransportCity = "Monster Transport City Scene";
inline constexpr std::string_view FormulaTransportCity = "Formula transport City Scene";
inline constexpr std::string_view QuardBikeTransfer = "GamePlayQuardBikeTransferMode Baked";
inline constexpr std::string_view ParkingMode = "GamePlayParkingMode";
inline constexpr std::string_view BikeParkingMode = "GamePlayBikeParkingMode";
inline constexpr std::string_view AIRange = "AIRange";

} // namespace scene_names
