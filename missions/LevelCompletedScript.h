#pragma once
// The coin payment of the level-complete panel. The component is created with the level (the panel object is
// active while the scene is built and then switched off), so StartTime is the level's start; the payment runs at
// its first frame, when the panel first shows: 300 below 180 s, 250 above, 200 at exactly 180 s (the speed bonus
// 100, 50 or none), written to "Coins" at once. The count-up shows the three amounts on real time, so it runs
// while the game stands at time scale 0. A rewarded video doubles the payment at most once per panel, however
// often it is asked, and only once the payment has run.
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class ui_button;
class ui_text;
} // namespace engine

class LevelCompletedScript : public engine::component_of<LevelCompletedScript> {
public:
    static engine::handle<LevelCompletedScript> Instance;

    static constexpr float fast_limit = 180; // seconds
    static constexpr int level_payment = 200;

    engine::handle<engine::ui_text> SpeedBonus;
    engine::handle<engine::ui_text> LevelCompleted;
    engine::handle<engine::ui_text> TotalCoins;
    engine::handle<engine::scene_object> Buttons;
    engine::handle<engine::ui_button> TwoXButton;
    float SpeedCal = 3; // each phase takes 1 / SpeedCal seconds of real time
    float StartTime = 0;
    float EndTime = 0;
    float Duration = 0;
    float TotalSpeedBonus = 0;
    float CurrentSpeedBouns = 0;
    float TotalBounus = 0;
    float CurrentBounus = 0;
    float CurerntTwoXReward = 0;
    float CurrentLevelCompleted = 0;
    float Time01 = 0;
    float Time02 = 0;
    float Time03 = 0;

    void on_create() override;
    void on_activate() override;
    void on_first_frame() override;

    void StartCounter();
    void TwoXButtonClick();
    bool doubled() const { return doubled_; }

    const engine::call_table* calls() const override;

private:
    engine::routine count_up();
    engine::routine count_doubling();
    bool paid_ = false; // the first frame's payment has run
    bool doubled_ = false;
};
