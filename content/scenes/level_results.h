#pragma once
// The panels a scene's level ends on, by name: the win, the failure and the countdown's end (a line inside the
// failed panel, or beside it). Each scene's builder names its panels by its own constant, and the scene catalog
// hands the same constant to the runner, which watches them.
#include <string_view>

namespace content {

struct level_results {
    std::string_view success, failed, time_up; // time_up empty: the scene has no countdown panel
};

// The countdown's end, in every scene that has one.
inline constexpr std::string_view time_up_panel = "TimeUpPanel";

} // namespace content
