// The runner on the vehicle menu's calendar: day 1 paid, a second claim the same day refused, day 2 paid on the
// next day's run with the same store; the date comes from --date.
#include <gtest/gtest.h>

#include "app/run_options.h"
#include "game_run_fixture.h"

namespace {

using support::count;

// Both claims fall on the same date, so on a new day the first one pays and the second is refused;
// the reward is closed between them.
const char* const claim_twice = "0.5 click DailyRewardButton\n"
                                "1.0 click ClaimRewardButton\n"
                                "1.5 click CloseRewardButton\n"
                                "2.0 click ClaimRewardButton\n";

// With fresh false the run goes on from the store the test's previous run left, which is how one
// day follows another.
runner::run_options menu_on(const char* date, bool fresh) {
    runner::run_options o;
    o.scene = "MainMenuDunmoor";
    o.seconds = 3;
    o.fresh = fresh;
    o.dump_store = true;
    // The date goes through the option parser, so the runs use the same reading of it as the
    // command line.
    const auto parsed = runner::parse_options({"--date", date});
    EXPECT_EQ(parsed.error, "");
    o.date = parsed.options.date;
    return o;
}

class daily_rewards_run : public support::game_run {};

TEST_F(daily_rewards_run, pays_day_one_refuses_a_second_claim_the_same_day_and_pays_day_two_the_next_day) {
    const auto first = run(menu_on("2024-05-01", true), claim_twice);
    ASSERT_EQ(first.status, 0) << first.err;
    EXPECT_NE(first.out.find(", date 2024-05-01"), std::string::npos);
    EXPECT_EQ(count(first.out, "reward day 1 shown"), 1);
    EXPECT_EQ(count(first.out, "reward day 1 claimed"), 1);
    EXPECT_EQ(count(first.out, "reward day 2 refused"), 1);
    // This counts the traced write; the next check finds the line of the final store dump, where
    // the leading newline keeps "store Currency=100" from matching.
    EXPECT_EQ(count(first.out, "store Currency=100\n"), 1);
    EXPECT_NE(first.out.find("\nCurrency=100\n"), std::string::npos) << "paid once";

    const auto same_day = run(menu_on("2024-05-01", false), claim_twice);
    EXPECT_EQ(count(same_day.out, "claimed"), 0);
    // Day 1 is already taken, so both clicks ask for day 2 and both are refused.
    EXPECT_EQ(count(same_day.out, "reward day 2 refused"), 2);

    const auto next_day = run(menu_on("2024-05-02", false), claim_twice);
    EXPECT_EQ(count(next_day.out, "reward day 2 claimed"), 1);
    EXPECT_EQ(count(next_day.out, "reward day 3 refused"), 1);
    // The 100 of day 1 plus 300 for day 2.
    EXPECT_NE(next_day.out.find("\nCurrency=400\n"), std::string::npos);
    EXPECT_NE(next_day.out.find("\nLastReward=2\n"), std::string::npos);
}

TEST_F(daily_rewards_run, a_clock_set_back_pays_nothing) {
    ASSERT_EQ(run(menu_on("2024-05-10", true), claim_twice).status, 0);
    // Seven days before the claim already stored.
    const auto earlier = run(menu_on("2024-05-03", false), claim_twice);
    EXPECT_EQ(count(earlier.out, "claimed"), 0);
    EXPECT_NE(earlier.out.find("\nCurrency=100\n"), std::string::npos);
}

TEST(run_options_date, a_date_reads_as_noon_of_that_day_and_anything_else_is_refused) {
    const auto good = runner::parse_options({"--date", "2024-02-29"});
    ASSERT_EQ(good.error, "");
    ASSERT_TRUE(good.options.date);
    // That is 19782.5 days of 86400 s since the start of 1970, the half day being noon.
    EXPECT_DOUBLE_EQ(*good.options.date, 1709208000); // 2024-02-29T12:00:00
    // In turn: a day missing from a year that is no leap year, month and day without leading
    // zeros, a word, and an empty text.
    for (const char* bad : {"2023-02-29", "2024-5-1", "tomorrow", ""}) {
        const auto r = runner::parse_options({"--date", bad});
        EXPECT_NE(r.error.find("--date"), std::string::npos) << bad;
    }
    EXPECT_FALSE(runner::parse_options({}).options.date);
}

} // namespace
