#pragma once
// Plays the animation of the chosen mode card: mode1..mode7 each carry an animator (one per card). The chosen
// card's animator is switched on and the other six off; a number outside 1..7 is stored and changes nothing.
#include "engine/core/component.h"
#include "engine/core/handle.h"

class modeanimator : public engine::component_of<modeanimator> {
public:
    engine::handle<engine::scene_object> mode1;
    engine::handle<engine::scene_object> mode2;
    engine::handle<engine::scene_object> mode3;
    engine::handle<engine::scene_object> mode4;
    engine::handle<engine::scene_object> mode5;
    engine::handle<engine::scene_object> mode6;
    engine::handle<engine::scene_object> mode7;

    // Card number 1..7; stored in "animatorpref".
    void mode_select(int card);

    const engine::call_table* calls() const override;
};
