#pragma once
// What ties the range's soldiers to the level they are in:
//   - aims_at_the_player: at the first frame, the soldier's behaviours that follow or flee and the distances its
//     transitions measure are given the spawned player (the level controller spawns him as the scene starts);
//   - looks_at_what_it_sees: each frame the soldier looks at the first target in its field of view (its head
//     turns toward it), and looks ahead again once nothing is in view;
//   - range_clearing, on the level: counts the soldiers below it as the level's kill target (the HUD's count), and
//     once every one of them is down the level is finished and its success panel follows after the UI manager's
//     delay, as a hunting level's last kill does, without advancing the stored hunting levels.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace TarvikFPSRuntime::AI {
class AIHealth;
}

class aims_at_the_player : public engine::component_of<aims_at_the_player> {
public:
    void on_first_frame() override;
};

class looks_at_what_it_sees : public engine::component_of<looks_at_what_it_sees> {
public:
    void on_frame() override;
};

class range_clearing : public engine::component_of<range_clearing> {
public:
    void on_first_frame() override;

private:
    void fallen();
    std::vector<engine::handle<TarvikFPSRuntime::AI::AIHealth>> soldiers_;
    bool cleared_ = false;
};
