/*
 * Walks the menu one press per call, staying on the same button until its press is taken.
 */
#include "content/hunt_road.h"

namespace content {

hunt_road::hunt_road(std::string group, int level)
    : group_(std::move(group)), level_button_(group_ + "Level_" + std::to_string(level)) {}

bool hunt_road::menu_up(const std::function<bool(std::string_view)>& pressable) {
    return pressable("PlayButton") || pressable("EndTutorialButton");
}

bool hunt_road::step(const std::function<bool(std::string_view)>& press) {
    if (done()) return true;
    // A fresh store shows the tutorial over the menu first.
    if (press("EndTutorialButton")) return false;
    const std::string forest = group_ + "ForestButton";
    // The views point into forest and level_button_, so the table must not outlive this call;
    // group "Jungle" with level 3 gives "JungleLevel_3".
    const std::string_view road[road_length] = {"PlayButton", forest, level_button_, "GunPlayButton"};
    if (press(road[next_])) ++next_;
    return done();
}

} // namespace content
