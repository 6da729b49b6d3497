// Playing with the runner: the start-up road from the splash and each menu, traced script actions, playing on
// past a result.
#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>

#include "app/game_run_fixture.h"

namespace {

using support::count;
using support::game_run;

struct road_case {
    const char* start; // null: the default start (the splash)
    std::uint32_t seed;
    const char* played; // the level scene the road leads to
};

// Failures print the case, not its bytes.
void PrintTo(const road_case& c, std::ostream* os) {
    *os << (c.start != nullptr ? c.start : "(default start)") << ", seed " << c.seed << " -> " << c.played;
}

class startup_road : public game_run, public ::testing::WithParamInterface<road_case> {};

TEST_P(startup_road, autoplay_takes_the_road_into_the_seed_s_mode_and_finishes_the_level) {
    const road_case& c = GetParam();
    runner::run_options o;
    if (c.start != nullptr) o.scene = c.start;
    o.fresh = true;
    o.autoplay = true;
    o.seed = c.seed;
    o.seconds = 120;
    const auto r = run(o);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find(std::string(" scene ") + c.played + "\n"), std::string::npos) << r.out;
    EXPECT_TRUE(r.out.ends_with("result: success\n")) << r.out;
}

std::string road_name(const ::testing::TestParamInfo<road_case>& info) {
    std::string name = std::string(info.param.start != nullptr ? info.param.start : "Splash") + "_seed" +
                       std::to_string(info.param.seed);
    for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(from_the_splash_and_the_menu, startup_road,
                         ::testing::Values(road_case{nullptr, 1, "GamePlay"}, // the beast hunt, won by the hunter
                                           road_case{nullptr, 2, "Formula transport City Scene"},
                                           road_case{nullptr, 3, "GamePlayQuardBikeTransferMode Baked"},
                                           road_case{nullptr, 6, "Bike Transport City Scene"},
                                           road_case{"Splash", 4, "Limo transport City Scene"},
                                           road_case{"MainMenuDunmoor", 1, "GamePlay"},
                                           road_case{"MainMenuDunmoor", 2, "Formula transport City Scene"},
                                           road_case{"MainMenuDunmoor", 7, "GamePlayParkingMode"},
                                           road_case{"MainMenuDunmoor", 5, "Monster Transport City Scene"},
                                           // Seed 1 hunts from the first-person menu too; the later seeds go
                                           // through its picker of five vehicle modes, seed 2 the jeep in the
                                           // first-person scene.
                                           road_case{"MainMenu", 1, "GamePlay"},
                                           road_case{"MainMenu", 2, "GamePlay"},
                                           road_case{"MainMenu", 4, "Limo transport City Scene"},
                                           road_case{"MainMenu", 6, "Formula transport City Scene"}),
                         road_name);

TEST_F(game_run, a_click_on_a_locked_button_is_traced_as_a_miss_that_says_so) {
    runner::run_options o;
    o.scene = "MainMenu";
    o.fresh = true;
    o.seconds = 2;
    const auto r = run(o, "0.2 click EndTutorialButton\n"
                          "0.5 click PlayButton\n"
                          "1 click BeastDesertButton\n");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(count(r.out, "input click BeastDesertButton missed: the button is locked (not interactable)\n"), 1)
        << r.out;
}

TEST_F(game_run, every_script_action_is_traced_when_it_is_applied_and_a_click_on_nothing_as_a_miss) {
    auto o = support::level("Formula transport City Scene", 0);
    o.autoplay = false;
    o.seconds = 4;
    const auto r = run(o, "1 axis Vertical 1\n"
                          "1.5 press Handbrake\n"
                          "2 key escape down\n"
                          "2.2 key escape up\n"
                          "2.5 click NoSuchButton\n"
                          "3 click PauseButton\n"
                          "3.5 offline\n"
                          "3.7 online\n");
    ASSERT_EQ(r.status, 0) << r.err;
    for (const char* line :
         {"    1.000 input axis Vertical 1\n", "input press Handbrake\n", "input key escape down\n",
          "input key escape up\n", "input click NoSuchButton missed: no active button of that name\n",
          "input click PauseButton\n", "input offline\n", "input online\n"})
        EXPECT_EQ(count(r.out, line), 1) << line << "in\n" << r.out;
    // Script times are the runner's clock; trace times are game time, which stands still while paused.
    EXPECT_LT(r.out.find("input axis"), r.out.find("input press"));
}

TEST_F(game_run, keep_going_plays_past_the_first_result_into_the_next_level) {
    auto o = support::level("Formula transport City Scene", 0);
    o.keep_going = true;
    o.seconds = 150;
    // Level 0 is won well within a minute; the click lands on its success panel.
    const auto r = run(o, "60 click NextButton\n");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(count(r.out, " result success\n"), 2) << r.out;
    EXPECT_EQ(count(r.out, " scene Formula transport City Scene\n"), 2) << r.out;
    EXPECT_NE(r.out.find("input click NextButton\n"), std::string::npos);
    EXPECT_NE(r.out.find("\nCurrency=600\n"), std::string::npos) << r.out; // both levels paid
    EXPECT_TRUE(r.out.ends_with("result: success\n"));
}

TEST_F(game_run, without_keep_going_the_run_ends_at_the_first_result) {
    const auto r = run(support::level("Formula transport City Scene", 0), "60 click NextButton\n");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(count(r.out, " result success\n"), 1);
    EXPECT_EQ(r.out.find("NextButton"), std::string::npos);
}

} // namespace
