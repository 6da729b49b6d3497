#pragma once
// The start-up road through the first-person menu into a hunting level, for the built-in player: the tutorial
// closed when it shows, then play, the forest of the chosen hunt, the chosen level, and the gun picker's play.
// One press per step; `press` answers whether the named button took the press.
#include <functional>
#include <string>
#include <string_view>

namespace content {

class hunt_road {
public:
    // group: "Beast" or "Jungle"; level 0..9 (an open one).
    explicit hunt_road(std::string group = "Beast", int level = 0);

    // Whether the first-person menu is up (its play button can be pressed).
    static bool menu_up(const std::function<bool(std::string_view)>& pressable);
    // Makes the next press; true once the last one (the gun picker's play) went through.
    bool step(const std::function<bool(std::string_view)>& press);
    bool done() const { return next_ == road_length; }

private:
    static constexpr int road_length = 4;
    std::string group_;
    std::string level_button_;
    int next_ = 0; // index of the next press of the road
};

} // namespace content
