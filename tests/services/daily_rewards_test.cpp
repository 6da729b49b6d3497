// The calendar base stand-in: which day opens when, what it stores, and the refusals (same date, clock set back,
// a corrupt claim time).
#include <gtest/gtest.h>

#include <vector>

#include "engine/app/device_clock.h"
#include "engine/app/log.h"
#include "engine/core/world.h"
#include "engine/store/active_store.h"
#include "engine/store/memory_store.h"
#include "engine/ui/ui_text.h"
#include "services/daily_rewards.h"
#include "services/daily_rewards_interface.h"

namespace {

using services::DailyRewards;
using event = DailyRewards::day_event;

// Starting at noon leaves room on both sides: 11 hours more is 23:00 of the same date, and 12
// hours and a second more is the next date.
constexpr double may_first_noon = 1714564800; // 2024-05-01T12:00:00
constexpr double day = 86400;

// Gives each test its own empty settings store and a clock held at a known noon. The destructor
// body runs before the members go, so the former store is installed again before the world and the
// memory store are destroyed.
struct calendar_fixture : ::testing::Test {
    calendar_fixture() {
        previous = engine::install_settings(&store);
        engine::device_clock::set_start(may_first_noon);
    }
    ~calendar_fixture() override {
        engine::install_settings(previous);
        engine::device_clock::set_start(engine::device_clock::default_start);
    }
    // A calendar of n rows, amounts 10, 20, ...
    DailyRewards& make(int n) {
        engine::scene_object& o = w.create_object("Calendar");
        DailyRewards& c = o.add_component<DailyRewards>();
        // The rows go in after the component is added, so the stored day can be measured against
        // them only later, when the calendar is first asked something. A test that plants stored
        // values must do it before calling this.
        for (int i = 1; i <= n; ++i) c.All_Daily_rewards.push_back({"Day " + std::to_string(i), 10 * i, nullptr});
        c.on_claim.add_listener([this](int d) { paid.push_back(d); });
        c.on_day_event.add([this](event e, int d) { events.push_back({e, d}); });
        return c;
    }
    // Subtracts the time the world has already run, so that start plus running time comes out at
    // the wanted moment: after one step of 0.1 s the start is set 0.1 s early.
    void at(double seconds) { engine::device_clock::set_start(seconds - w.time().unscaled_time); }

    engine::memory_store store;
    engine::key_value_store* previous = nullptr;
    engine::world w;
    std::vector<int> paid;
    std::vector<std::pair<event, int>> events;
};

TEST_F(calendar_fixture, pays_day_one_refuses_a_second_claim_the_same_date_and_pays_day_two_the_next_date) {
    DailyRewards& c = make(3);
    EXPECT_EQ(c.next_day(), 1);
    EXPECT_TRUE(c.can_claim());
    // A claim returns the number of the day it paid, and 0 when it is refused.
    EXPECT_EQ(c.claim(), 1);
    EXPECT_EQ(store.get_int("LastReward", -1), 1);
    EXPECT_EQ(store.get_text("LastRewardTime", ""), "2024-05-01T12:00:00.0000000");
    at(may_first_noon + 11 * 3600); // 23:00 the same date
    EXPECT_FALSE(c.can_claim());
    EXPECT_EQ(c.claim(), 0);
    at(may_first_noon + 12 * 3600 + 1); // just past midnight
    EXPECT_EQ(c.claim(), 2);
    EXPECT_EQ(paid, (std::vector<int>{1, 2}));
    // A refusal reports the day that was asked for, here 2, not the 0 that claim returns. The
    // can_claim calls leave no event behind.
    EXPECT_EQ(events, (std::vector<std::pair<event, int>>{{event::claimed, 1}, {event::refused, 2}, {event::claimed, 2}}));
}

TEST_F(calendar_fixture, a_clock_set_back_opens_nothing_and_never_pays_a_date_twice) {
    DailyRewards& c = make(3);
    // The first claim is made on 4 May, so that going back to 1 May gives a date that differs from
    // the claimed one yet lies before it. A rule that asked just for a different date would pay
    // here.
    at(may_first_noon + 3 * day);
    ASSERT_EQ(c.claim(), 1);
    at(may_first_noon); // three days back
    EXPECT_FALSE(c.can_claim());
    EXPECT_EQ(c.claim(), 0);
    at(may_first_noon + 3 * day + 3600); // the claimed date again
    EXPECT_EQ(c.claim(), 0);
    // 5 May is the first date later than the stored claim, so day 2 opens; the two refusals before
    // it did not use up the day.
    at(may_first_noon + 4 * day);
    EXPECT_EQ(c.claim(), 2);
    EXPECT_EQ(paid, (std::vector<int>{1, 2}));
}

TEST_F(calendar_fixture, the_state_is_read_back_from_the_store_by_a_later_calendar) {
    DailyRewards& first = make(3);
    first.claim();
    w.destroy(first.object());
    // The step lets the destruction take effect before a second calendar is made. It also moves
    // the world's time by 0.1 s, which at() takes off again.
    w.step(0.1f);
    at(may_first_noon + 600);
    DailyRewards& again = w.create_object("Calendar").add_component<DailyRewards>();
    again.All_Daily_rewards = {{"a", 1, nullptr}, {"b", 2, nullptr}, {"c", 3, nullptr}};
    EXPECT_EQ(again.next_day(), 2);
    EXPECT_FALSE(again.can_claim()) << "the same date as the stored claim";
}

TEST_F(calendar_fixture, after_the_last_row_it_starts_again_at_day_one_on_a_later_date) {
    DailyRewards& c = make(2);
    ASSERT_EQ(c.claim(), 1);
    at(may_first_noon + day);
    ASSERT_EQ(c.claim(), 2);
    // The key is still absent after a whole first round of two days; it appears with the day 1
    // claim that opens the second round.
    EXPECT_FALSE(store.has_key("claimed_Day"));
    EXPECT_EQ(c.next_day(), 1);
    EXPECT_FALSE(c.can_claim());
    at(may_first_noon + 2 * day);
    EXPECT_EQ(c.claim(), 1);
    // The default of -1 tells a stored 0 from a key that was not written.
    EXPECT_EQ(store.get_int("claimed_Day", -1), 0);
}

TEST_F(calendar_fixture, the_debug_offset_moves_its_date_and_is_stored_in_hours) {
    DailyRewards& c = make(3);
    ASSERT_EQ(c.claim(), 1);
    // The offset moves the calendar's own date to 2 May while the device clock stays at 1 May, so
    // day 2 opens without a call to at().
    c.add_debug_hours(24);
    EXPECT_EQ(store.get_int("DebugTime", 0), 24);
    EXPECT_TRUE(c.can_claim());
    EXPECT_EQ(c.claim(), 2);
    EXPECT_EQ(store.get_text("LastRewardTime", ""), "2024-05-02T12:00:00.0000000") << "the shifted time is stored";
}

TEST_F(calendar_fixture, a_claim_time_that_cannot_be_read_is_taken_as_a_claim_made_now) {
    // The day itself is readable, so the calendar still goes on to day 3. Just the time is
    // replaced by now, which costs the player a wait until the next date instead of giving a
    // reward at once.
    store.set_int("LastReward", 2);
    store.set_text("LastRewardTime", "garbage");
    engine::log_capture log;
    DailyRewards& c = make(3);
    EXPECT_EQ(c.next_day(), 3);
    EXPECT_FALSE(c.can_claim());
    EXPECT_TRUE(log.contains(engine::log_level::warning, "cannot be read"));
    EXPECT_EQ(store.get_text("LastRewardTime", ""), "2024-05-01T12:00:00.0000000");
    at(may_first_noon + day);
    EXPECT_EQ(c.claim(), 3);
}

TEST_F(calendar_fixture, a_stored_day_of_none_or_the_last_row_is_read_without_a_word) {
    for (int stored : {0, 3}) {
        store.set_int("LastReward", stored);
        // A month before the clock's date, so the date rule cannot be what decides whether the
        // claim is open.
        store.set_text("LastRewardTime", "2024-04-01T12:00:00.0000000");
        // A capture for each pass, so a line from the first stored value cannot count against the
        // second.
        engine::log_capture log;
        DailyRewards& c = make(3);
        EXPECT_EQ(c.next_day(), 1) << "day 1, also after the last row";
        EXPECT_TRUE(c.can_claim());
        EXPECT_FALSE(log.contains("outside")) << stored;
        w.destroy(c.object());
        w.step(0.1f);
    }
}

TEST_F(calendar_fixture, a_stored_day_beyond_the_rows_is_held_to_them) {
    // 40 is cut to the last row, 3, and the day after the last row is day 1 again.
    store.set_int("LastReward", 40);
    store.set_text("LastRewardTime", "2024-04-01T12:00:00.0000000");
    engine::log_capture log;
    DailyRewards& c = make(3);
    EXPECT_EQ(c.next_day(), 1);
    EXPECT_TRUE(log.contains("outside the 3 rows"));
    // Days count from 1, so 0 and 4 both fall outside three rows and give null, while day 3 is the
    // third row with 3 * 10.
    EXPECT_EQ(c.Get_Current_Reward_Day(0), nullptr);
    EXPECT_EQ(c.Get_Current_Reward_Day(4), nullptr);
    ASSERT_NE(c.Get_Current_Reward_Day(3), nullptr);
    EXPECT_EQ(c.Get_Current_Reward_Day(3)->Daily_Reward_Amount, 30);
}

TEST_F(calendar_fixture, the_display_shows_the_day_and_each_video_press_opens_one_more) {
    DailyRewards& c = make(5);
    engine::scene_object& o = w.create_object("Display");
    // Kept inactive until its calendar, label and panel are set; switching it on is what first
    // fills the label.
    o.set_active(false);
    auto& display = o.add_component<services::DailyRewardsInterface>();
    display.Game_Daily_Rewards = c;
    auto& label = w.create_object("Label").add_component<engine::ui_text>();
    display.day_text = label;
    display.rewarded_panel = w.create_object("Claimed");
    display.rewarded_panel->set_active(false);
    o.set_active(true);
    EXPECT_EQ(label.text(), "Day 1 ready");
    display.claim_pressed();
    EXPECT_TRUE(display.rewarded_panel->active_self());
    EXPECT_EQ(label.text(), "Day 2 tomorrow");
    display.close_reward_panel();
    display.claim_pressed();
    EXPECT_FALSE(display.rewarded_panel->active_self()) << "a refused claim shows no panel";
    // Each video adds 24 hours to the debug offset. Day 2 is claimed at 24, and two more presses
    // make 72, two dates on; day 3 is then paid and stored under that date, so a further claim is
    // refused.
    display.Daily_Reward_Watch_Video();
    EXPECT_EQ(label.text(), "Day 2 ready");
    display.claim_pressed();
    display.Daily_Reward_Watch_Video();
    display.Daily_Reward_Watch_Video();
    EXPECT_EQ(c.Time_To_Debug, 72);
    EXPECT_EQ(c.claim(), 3);
    EXPECT_EQ(c.claim(), 0) << "two presses still open one day at a time";
}

} // namespace
