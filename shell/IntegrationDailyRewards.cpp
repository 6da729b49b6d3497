/*
 * Pays out a claimed calendar day: the calendar row's amount goes into a running total in the
 * store, and a separate per-day coin amount goes to the currency balance and the reward panel. The
 * other two calls pay nothing themselves: one forwards to the rewards display, the other shows a
 * loading object.
 */
#include "shell/IntegrationDailyRewards.h"

#include "engine/app/log.h"
#include "engine/math/scalar.h"
#include "engine/store/active_store.h"
#include "engine/ui/ui_text.h"
#include "services/daily_rewards.h"
#include "services/daily_rewards_interface.h"
#include "shell/mission_ui.h"
#include "shell/store_keys.h"
#include "shell/timed_show.h"

engine::handle<IntegrationDailyRewards> IntegrationDailyRewards::instance;

std::string IntegrationDailyRewards::prize_text(int coins) { return "You got " + std::to_string(coins) + " Coins"; }

void IntegrationDailyRewards::Player_Claim_Daily_Rewards_Prize(int day) {
    const services::DailyRewards* calendar = services::DailyRewards::instance();
    // A missing calendar and a day without a row both end as null, so one check below stops the
    // claim before anything is stored.
    const services::Reward* row = calendar != nullptr ? calendar->Get_Current_Reward_Day(day) : nullptr;
    if (row == nullptr) {
        engine::log::error("[IntegrationDailyRewards] no reward row for day " + std::to_string(day) +
                           "; nothing paid");
        return;
    }
    engine::log::info(row->Daily_Reward_Name + " " + std::to_string(row->Daily_Reward_Amount));
    engine::key_value_store& store = engine::settings();
    // A missing key counts as 0, and the saturating sum keeps a large total from wrapping to a
    // negative one.
    store.set_int(store_keys::MY_REWARD_KEY,
                  engine::mathf::saturating_add(store.get_int(store_keys::MY_REWARD_KEY, 0), row->Daily_Reward_Amount));
    // A failed save is only logged; the coins below are still paid.
    if (!store.flush()) engine::log::warning("[IntegrationDailyRewards] the store could not be saved");
    // A day that has a row but no entry in day_coins has already raised the stored total, and gets
    // no coins or panel text.
    if (day < 1 || day > static_cast<int>(day_coins.size())) return;
    // Days count from 1 and the table from 0, so day 1 pays day_coins[0].
    const int coins = day_coins[static_cast<std::size_t>(day - 1)];
    mission_ui::add_currency(coins);
    const services::DailyRewardsInterface* display = services::DailyRewardsInterface::Daily_Reward_Instance.get();
    // The coins are already paid here, so a missing display or text only skips the message.
    if (engine::ui_text* text = display != nullptr ? display->Rewarded_Panel_Text_Reward.get() : nullptr)
        text->set_text(prize_text(coins));
    if (day <= logged_days) engine::log::info("Day " + std::to_string(day) + " prize claimed");
}

void IntegrationDailyRewards::Next_Daily_Reward() {
    if (services::DailyRewardsInterface* display = services::DailyRewardsInterface::Daily_Reward_Instance.get())
        display->Daily_Reward_Watch_Video();
}

void IntegrationDailyRewards::Get_Next_Day_Reward_By_Watch_AD() {
    timed_show::show_for_real_seconds(*this, Video_loading, video_loading_seconds);
}

const engine::call_table* IntegrationDailyRewards::calls() const {
    using I = IntegrationDailyRewards;
    static const engine::call_table table{
        component::calls(),
        {engine::bind_call("Player_Claim_Daily_Rewards_Prize", &I::Player_Claim_Daily_Rewards_Prize),
         engine::bind_call("Next_Daily_Reward", &I::Next_Daily_Reward),
         engine::bind_call("Get_Next_Day_Reward_By_Watch_AD", &I::Get_Next_Day_Reward_By_Watch_AD)}};
    return &table;
}
