#pragma once
// Countdown of the monster-truck mode. At its first frame it takes the level's limit from its table (slot = level
// index % 10); every frame it shows the remaining time and, when it runs out, shows the time-up message and calls
// UiManager_monster::OnTimesUp once. starton_failtime gives a second chance of 10 s; Delay(t) fails the level
// after t seconds of game time. It does nothing once its manager's level is won (the last park made) or
// the loading panel is up: a won or left level cannot time up.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class ui_text;
}

class TimeController_monster : public engine::component_of<TimeController_monster> {
public:
    engine::handle<engine::ui_text> Mode_03_Counter_Time_Text;
    engine::handle<engine::ui_text> Mode_03_Timer_Up; // its parent object is switched on at time-up
    std::vector<int> Mode_03_Level_Complete_Times;    // seconds, per level slot (at least ten)

private:
    float timeToCompleteLevel = 0; // remaining seconds

public:
    static bool isTimeOver;
    static bool isGamePaused; // while set the time does not run down
    static bool isAttackMode;

    void on_first_frame() override;
    void on_frame() override;

    void starton_failtime();
    void Delay(float t);

    float remaining() const { return timeToCompleteLevel; }
    const engine::call_table* calls() const override;

private:
    engine::routine delay_routine(float t);

    bool checkIt = false;
    int remainder = 0;
    bool ready_ = false; // the first-frame step found a limit for the slot
};
