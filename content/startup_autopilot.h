#pragma once
// The built-in player of the start-up road: from the splash into a level. Call step() once per frame (after the
// frame); it makes at most one move per `pause` seconds of real time, each as soon as its button can be pressed:
// answers the consent form with acceptance, presses the splash's agree button (or ticks the consent box and
// confirms it), presses the chosen mode's card, then the chosen level's slide. After the slide it is done and
// leaves the level to the level's own player. Where the first-person menu is up instead of the vehicle menu, it
// takes the hunt road (see hunt_road.h) into the beast hunt's first level.
#include <cstdint>
#include <string>
#include <string_view>

#include "content/hunt_road.h"

namespace content {

struct startup_choice {
    std::string mode = "Formula"; // a name of menu_modes()
    int level = 0;                // 0 .. the mode's slides - 1

    // The choice a run's seed makes: seed 1 the default, other seeds walk through the modes first, then through
    // the first levels of each (those a fresh carousel has open), so that different seeds play different modes.
    static startup_choice for_seed(std::uint32_t seed);
};

class startup_autopilot {
public:
    static constexpr double pause = 0.5; // seconds of real time between two moves

    // An unknown mode or a level outside the mode's slides is logged and the default choice taken instead.
    explicit startup_autopilot(startup_choice choice = {});

    void step();
    bool done() const { return stage_ == stage::done; }
    const startup_choice& choice() const { return choice_; }

private:
    enum class stage { splash, card, slide, done };
    bool press(std::string_view name);
    bool move_made();

    startup_choice choice_;
    std::string card_;
    std::string slide_;
    stage stage_ = stage::splash;
    // Started in (or led to) the first-person menu: its own road into a hunting level.
    hunt_road hunt_;
    bool hunting_ = false;
    double last_move_ = -pause;
};

} // namespace content
