#pragma once
// Countdown of the motorbike mode. At its first frame it takes the level's limit from its table (slot = level
// index % 10); every frame it shows the remaining time and, when it runs out, shows the time-up message and calls
// UiManagerBike::OnTimesUp once. Mode_02_Start_Level_Fail_Timer gives a second chance of 10 s; Delay(t) fails the
// level after t seconds of game time. It does nothing once its manager's level is won (the last park made) or
// the loading panel is up: a won or left level cannot time up.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class ui_text;
}

class TimeControllerBike : public engine::component_of<TimeControllerBike> {
public:
    engine::handle<engine::ui_text> Mode_02_Counter_Time;
    engine::handle<engine::ui_text> Mode_02_Time_Up_text; // its parent object is switched on at time-up
    std::vector<int> Mode_02_Time_To_Complete_level;      // seconds, per level slot (at least ten)

private:
    float Current_Time_To_Complete_Level = 0; // remaining seconds

public:
    static bool Check_Time_is_over;
    static bool Check_Game_is_Paused; // while set the time does not run down
    static bool Check_is_attack_Mode;

    void on_first_frame() override;
    void on_frame() override;

    void Mode_02_Start_Level_Fail_Timer();
    void Delay(float t);

    float remaining() const { return Current_Time_To_Complete_Level; }
    const engine::call_table* calls() const override;

private:
    engine::routine delay_routine(float t);

    int Mode_02_Reminder_Time = 0; // the level slot
    bool ready_ = false;           // the first-frame step found a limit for the slot
};
