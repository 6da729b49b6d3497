// The game's side of the daily rewards: the payment table into "Currency", the calendar row's amount into
// "MY_REWARD_KEY", the panel text and log lines, and the coin grants.
#include <gtest/gtest.h>

#include <limits>

#include "engine/app/device_clock.h"
#include "engine/app/log.h"
#include "engine/core/world.h"
#include "engine/store/active_store.h"
#include "engine/store/memory_store.h"
#include "engine/ui/ui_text.h"
#include "services/daily_rewards.h"
#include "services/daily_rewards_interface.h"
#include "shell/CoinsUpdate.h"
#include "shell/FreeCoins.h"
#include "shell/IntegrationDailyRewards.h"

namespace {

// Wires a calendar, its display and the game's component together in one world, with settings kept
// in memory. Tests either call the claim method directly or press claim on the display, which
// reaches the same method through the calendar's on_claim event.
struct rewards_menu : ::testing::Test {
    rewards_menu() {
        previous = engine::install_settings(&store);
        calendar = &w.create_object("Calendar").add_component<services::DailyRewards>();
        // Row i holds 7 * i, an amount that cannot be mistaken for the coin table's: day 5 feeds
        // 35 to the reward key but pays 1000 coins. Days count from 1, so day 1 is element 0 and
        // day 20 is the last valid one.
        for (int i = 1; i <= 20; ++i) calendar->All_Daily_rewards.push_back({"Row" + std::to_string(i), 7 * i, nullptr});
        auto& display_object = w.create_object("Display");
        display = &display_object.add_component<services::DailyRewardsInterface>();
        display->Game_Daily_Rewards = *calendar;
        panel_text = &w.create_object("PanelText").add_component<engine::ui_text>();
        display->Rewarded_Panel_Text_Reward = *panel_text;
        integration = &w.create_object("Rewards").add_component<IntegrationDailyRewards>();
        // Bound by the method's name as text, so the string has to follow if the method is
        // renamed.
        calendar->on_claim.bind_dynamic(*integration, "Player_Claim_Daily_Rewards_Prize");
    }
    // The destructor body runs before the members go, so the settings stop pointing at store while
    // it still exists. The world is declared after store and is therefore destroyed before it.
    ~rewards_menu() override { engine::install_settings(previous); }

    engine::memory_store store;
    engine::key_value_store* previous = nullptr;
    engine::world w;
    services::DailyRewards* calendar = nullptr;
    services::DailyRewardsInterface* display = nullptr;
    engine::ui_text* panel_text = nullptr;
    IntegrationDailyRewards* integration = nullptr;
};

TEST_F(rewards_menu, each_day_pays_its_table_coins_and_feeds_the_row_amount_to_the_reward_key) {
    struct row {
        int day, coins;
    };
    // Both balances add up over the loop: after days 1 and 5 they are 100 + 1000 = 1100 coins and
    // 7 + 35 = 42 on the reward key.
    int currency = 0, reward_key = 0;
    for (const row r : {row{1, 100}, row{5, 1000}, row{12, 2500}, row{15, 4000}, row{16, 4500}, row{18, 5500}}) {
        engine::log_capture log;
        integration->Player_Claim_Daily_Rewards_Prize(r.day);
        currency += r.coins;
        reward_key += 7 * r.day;
        EXPECT_EQ(store.get_int("Currency", 0), currency) << r.day;
        EXPECT_EQ(store.get_int("MY_REWARD_KEY", 0), reward_key) << r.day;
        EXPECT_EQ(panel_text->text(), "You got " + std::to_string(r.coins) + " Coins");
        EXPECT_TRUE(log.contains("Row" + std::to_string(r.day) + " " + std::to_string(7 * r.day)));
        // The "prize claimed" line is expected up to day 15 and must be absent for 16 and 18,
        // although those days still pay.
        EXPECT_EQ(log.contains("Day " + std::to_string(r.day) + " prize claimed"), r.day <= 15) << r.day;
    }
    EXPECT_EQ(store.flush_count(), 6) << "flushed once per claim, after the reward key";
}

// Day 19 has a calendar row, so 7 * 19 = 133 reaches the reward key, but it pays no coins:
// "Currency" is not even created and the panel keeps its old text.
TEST_F(rewards_menu, day_nineteen_feeds_only_the_reward_key) {
    panel_text->set_text("before");
    integration->Player_Claim_Daily_Rewards_Prize(19);
    EXPECT_EQ(store.get_int("MY_REWARD_KEY", 0), 7 * 19);
    EXPECT_FALSE(store.has_key("Currency"));
    EXPECT_EQ(panel_text->text(), "before");
}

TEST_F(rewards_menu, a_day_outside_the_rows_is_logged_and_pays_nothing) {
    // Zero lies just below the first row and 21 just past the last of the twenty; -3 covers
    // negative days.
    for (int bad : {0, -3, 21}) {
        engine::log_capture log;
        integration->Player_Claim_Daily_Rewards_Prize(bad);
        EXPECT_TRUE(log.contains(engine::log_level::error, "no reward row for day " + std::to_string(bad)));
    }
    // Asking for the key itself also catches a stray write of 0, which a read with fallback 0
    // would miss.
    EXPECT_FALSE(store.has_key("Currency"));
    EXPECT_FALSE(store.has_key("MY_REWARD_KEY"));
}

TEST_F(rewards_menu, sums_stop_at_the_int_limit) {
    // Day 2 pays 300 coins and its row holds 14, so both sums would pass the limit: max - 50 + 300
    // and max - 1 + 14. Each must stop at max and not wrap to a negative balance.
    store.set_int("Currency", std::numeric_limits<int>::max() - 50);
    store.set_int("MY_REWARD_KEY", std::numeric_limits<int>::max() - 1);
    integration->Player_Claim_Daily_Rewards_Prize(2);
    EXPECT_EQ(store.get_int("Currency", 0), std::numeric_limits<int>::max());
    EXPECT_EQ(store.get_int("MY_REWARD_KEY", 0), std::numeric_limits<int>::max());
}

TEST_F(rewards_menu, a_claim_through_the_calendar_pays_once_and_the_video_button_opens_the_next_day) {
    display->claim_pressed();
    // The second press finds day 1 already claimed, so the balance stays at 100 until the next day
    // is opened; day 2 then adds 300 to make 400.
    display->claim_pressed();
    EXPECT_EQ(store.get_int("Currency", 0), 100);
    integration->Next_Daily_Reward();
    display->claim_pressed();
    EXPECT_EQ(store.get_int("Currency", 0), 400);
    EXPECT_EQ(panel_text->text(), "You got 300 Coins");
}

TEST_F(rewards_menu, the_loading_objects_stand_five_real_seconds_also_while_paused) {
    engine::scene_object& loading = w.create_object("Video_loading");
    loading.set_active(false);
    integration->Video_loading = loading;
    auto& coins = w.create_object("FreeCoins").add_component<FreeCoins>();
    engine::scene_object& quality = w.create_object("Quality_loading");
    quality.set_active(false);
    coins.Quality_loading = quality;
    // With scaled time standing still, a hide timer that used it would not run out and the objects
    // would stay on screen.
    w.set_time_scale(0);
    integration->Get_Next_Day_Reward_By_Watch_AD();
    coins.OnPress_RewardedVideo();
    // 49 frames of 0.1 make 4.9 real seconds, and two more make 5.1, on either side of the
    // five-second limit.
    w.run_frames(49, 0.1f);
    EXPECT_TRUE(loading.active_self());
    EXPECT_TRUE(quality.active_self());
    w.run_frames(2, 0.1f);
    EXPECT_FALSE(loading.active_self());
    EXPECT_FALSE(quality.active_self());
}

TEST_F(rewards_menu, free_coins_add_a_thousand_per_press) {
    auto& coins = w.create_object("FreeCoins").add_component<FreeCoins>();
    // Instance is already set when add_component returns; no frame has run yet.
    EXPECT_EQ(FreeCoins::Instance.get(), &coins);
    coins.GetCoins();
    coins.GetCoins();
    EXPECT_EQ(store.get_int("Currency", 0), 2000);
}

TEST_F(rewards_menu, the_coin_text_follows_the_first_person_balance_or_logs_every_frame_without_a_text) {
    engine::scene_object& holder = w.create_object("CoinsHolder");
    // The text sits on a child of the object that carries CoinsUpdate, and it exists before
    // Reset() is called. No text is assigned to the component by hand.
    auto& text = w.create_object("Text", &holder).add_component<engine::ui_text>();
    auto& shown = holder.add_component<CoinsUpdate>();
    shown.Reset();
    store.set_int("Coins", 1234);
    w.step(0.1f);
    EXPECT_EQ(text.text(), "1234");
    // "Currency" and "Coins" are separate balances, so a change to the first must leave the text
    // at 1234.
    store.set_int("Currency", 99999);
    w.step(0.1f);
    EXPECT_EQ(text.text(), "1234") << "the vehicle game's balance is not shown";

    auto& blind = w.create_object("Blind").add_component<CoinsUpdate>();
    (void)blind;
    engine::log_capture log;
    w.run_frames(3, 0.1f);
    // One line per frame over three frames, all from the object without a text; the first
    // component is still running but has its text and adds none.
    EXPECT_EQ(log.count("Text Component Is Null"), 3);
}

} // namespace
