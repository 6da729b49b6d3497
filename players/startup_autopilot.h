#pragma once
// The built-in player of the start-up road: from the splash into a level. It sits beside the level players on
// the object kept across loads, but makes its moves between two frames, where a player's taps fall (so that what
// a press switches on shows in the same frame as the press): it has no frame step, and its owner calls step()
// once after each frame. It reads nothing of its own object, only the world's buttons.
// It makes at most one move per `pause` seconds of real time, each as soon as its button can be pressed:
// answers the consent form with acceptance, presses the splash's agree button (or ticks the consent box and
// confirms it), presses the chosen mode's card, then the chosen level's slide. Started in the first-person menu, it
// ends the tutorial and takes that menu's picker of vehicle modes instead: the vehicle modes button, the chosen
// mode's button, then its level button. With a hunt chosen it goes from either menu through the first-person menu
// into the beast hunt's first level instead (the tutorial closed on the way). After the level's button it is done
// and leaves the level to the level's own player.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/component.h"

namespace players {

struct startup_choice {
    std::string mode = "Formula"; // a name of content::menu_modes()
    int level = 0;                // 0 .. the mode's slides - 1
    // The same in the first-person menu's picker: a name of content::menu_vehicle_modes() and one of its levels.
    std::string first_person_mode = "Jeep";
    int first_person_level = 0;
    // Hunt instead: from the vehicle menu into the first-person menu, then the beast hunt's forest, its first level
    // and the gun shown, into "GamePlay", where the built-in hunter takes over.
    bool hunt = false;

    // The choice a run's seed makes: seed 1 the beast hunt; the later seeds walk through the vehicle modes from the
    // defaults (seed 2) on, then through the first levels of each (those a fresh carousel has open), so that
    // different seeds play different modes.
    static startup_choice for_seed(std::uint32_t seed);
};

class startup_autopilot : public engine::component_of<startup_autopilot> {
public:
    static constexpr double pause = 0.5; // seconds of real time between two moves

    // An unknown mode or a level outside the mode's slides is logged and the default choice taken instead.
    explicit startup_autopilot(startup_choice choice = {});

    // This frame's move, if one is due.
    void step();
    bool done() const { return stage_ == stage::done; }
    const startup_choice& choice() const { return choice_; }

private:
    enum class stage { splash, card, slide, first_person_card, first_person_level, hunt, done };
    bool press(std::string_view name);
    void step_hunt();
    bool move_made();

    startup_choice choice_;
    std::string card_;
    std::string slide_;
    std::string first_person_card_;
    std::string first_person_level_;
    std::array<std::string, 5> hunt_road_; // the buttons of the hunt road, in order
    stage stage_ = stage::splash;
    std::size_t hunt_step_ = 0; // the next button of the hunt road
    double last_move_ = -pause;
};

} // namespace players
