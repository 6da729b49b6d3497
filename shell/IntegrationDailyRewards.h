#pragma once
// The vehicle menu's daily rewards: the calendar base (services/daily_rewards.h) calls
// Player_Claim_Daily_Rewards_Prize with the claimed day; it adds the calendar row's amount to "MY_REWARD_KEY"
// (then flushes the store) and pays the day's coins of its own table into "Currency", writing the claimed-reward
// panel's text. The table covers days 1 to 18; later days feed only "MY_REWARD_KEY". A day outside the calendar's
// rows is logged and pays nothing. Both sums stop at the int limits.
#include <array>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"

class IntegrationDailyRewards : public engine::component_of<IntegrationDailyRewards> {
public:
    static constexpr double video_loading_seconds = 5; // real time
    // Coins paid into "Currency" for days 1 to 18.
    static constexpr std::array<int, 18> day_coins{100,  300,  500,  700,  1000, 1200, 1400, 1600, 1800,
                                                   2000, 2200, 2500, 3000, 3500, 4000, 4500, 5000, 5500};
    static constexpr int logged_days = 15; // days with a "Day N prize claimed" line

    static engine::handle<IntegrationDailyRewards> instance;

    std::vector<engine::handle<engine::scene_object>> Videos; // used by no operation
    engine::handle<engine::scene_object> Video_loading;

    void on_create() override { instance = *this; }

    void Player_Claim_Daily_Rewards_Prize(int day);
    void Next_Daily_Reward();
    void Get_Next_Day_Reward_By_Watch_AD();

    // The claimed-reward panel's text for paid coins.
    static std::string prize_text(int coins);

    const engine::call_table* calls() const override;
};
