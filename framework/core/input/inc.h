/*
 * Gives the logical axis and button names as compile-time string views, so that callers share one
 * spelling. The names are grouped again in two arrays, axes and buttons, which can be looped over
 * or searched. Between them the arrays hold each name once.
 */
#pragma once
// Logical input names.
#include <array>
#include <string_view>

namespace TarvikFPSRuntime {

class INC {
public:
    // Static constants only: the deleted constructor keeps instances from being made.
    INC() = delete;

    static constexpr std::string_view CharVertical = "Vertical";
    static constexpr std::string_view CharHorizontal = "Horizontal";
    static constexpr std::string_view CamVertical = "Mouse Y";
    static constexpr std::string_view CamHorizontal = "Mouse X";
    static constexpr std::string_view MouseWheel = "Mouse ScrollWheel";
    static constexpr std::string_view Sprint = "Sprint";
    static constexpr std::string_view LightWalk = "Light Walk";
    static constexpr std::string_view Jump = "Jump";
    static constexpr std::string_view Crouch = "Crouch";
    // The text to look up is "Fire", not the constant's own name.
    static constexpr std::string_view Attack = "Fire";
    static constexpr std::string_view ChangeFireMode = "Change Fire Mode";
    static constexpr std::string_view Zoom = "Zoom";
    static constexpr std::string_view Reload = "Reload";
    static constexpr std::string_view Grab = "Grab";
    static constexpr std::string_view Drop = "Drop";
    static constexpr std::string_view LeftTilt = "Left Tilt";
    static constexpr std::string_view RightTilt = "Right Tilt";

    static constexpr std::array<std::string_view, 5> Axes = {CharVertical, CharHorizontal, CamVertical, CamHorizontal,
                                                             MouseWheel};
    // The size is written out: a thirteenth name does not compile until 12 is raised, and raising
    // it alone leaves an empty name at the end.
    static constexpr std::array<std::string_view, 12> Buttons = {
        Crouch, Sprint, Attack, Reload, Zoom, Grab, ChangeFireMode, LightWalk, Jump, Drop, LeftTilt, RightTilt};
};

} // namespace TarvikFPSRuntime
