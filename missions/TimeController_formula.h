#pragma once
// Countdown of the formula-car mode. At its first frame it takes the level's limit from its table (slot = level
// index % 10); every frame it shows the remaining time and, when it runs out, shows the time-up message and calls
// UiManager_formula::OnTimesUp once. starton_failtime gives a second chance of 10 s; Delay(t) fails the level
// after t seconds of game time. It does nothing once its manager's level is won (the last park made) or
// the loading panel is up: a won or left level cannot time up.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class ui_text;
}

class TimeController_formula : public engine::component_of<TimeController_formula> {
public:
    engine::handle<engine::ui_text> Mode_05_Counter_Time_Text;
    engine::handle<engine::ui_text> Mode_05_Timer_Up; // its parent object is switched on at time-up
    std::vector<int> Mode_05_Level_Complete_Timers;   // seconds, per level slot (at least ten)

private:
    float Mode_05_Level_Complete_Time = 0; // remaining seconds

public:
    static bool mode_05_is_time_up;
    static bool Mode_05_Game_Paused; // while set the time does not run down
    static bool Mode_05_Mode_attacked;

    void on_first_frame() override;
    void on_frame() override;

    void starton_failtime();
    void Delay(float t);

    float remaining() const { return Mode_05_Level_Complete_Time; }
    const engine::call_table* calls() const override;

private:
    engine::routine delay_routine(float t);

    bool checkIt = false;
    int remainder = 0;
    bool ready_ = false; // the first-frame step found a limit for the slot
};
