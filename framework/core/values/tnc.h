/*
 * Holds the tag names as compile-time text views, singly and as one array.
 */
#pragma once
// The framework's tag names.
#include <array>
#include <string_view>

namespace TarvikFPSRuntime {

class TNC {
public:
    TNC() = delete;

    static constexpr std::string_view Player = "Player";
    static constexpr std::string_view Weapon = "Weapon";
    static constexpr std::string_view Camera = "FPCamera";
    static constexpr std::string_view CameraLayer = "FPWeaponLayer";
    static constexpr std::string_view AI = "AI";
    static constexpr std::string_view Terrain = "Terrain";

    // The size is written out, so a seventh tag needs it raised, while a shorter list would leave
    // empty views at the end.
    static constexpr std::array<std::string_view, 6> AllTags = {Player, Weapon, Camera, CameraLayer, AI, Terrain};
};

} // namespace TarvikFPSRuntime
