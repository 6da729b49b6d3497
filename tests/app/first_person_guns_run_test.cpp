// The runner's script drives the first-person gun: the hunter walks up the hill in line with a bear and fires,
// the trace shows each shot with its counts, the hits with their damage, the kill and the reload; a slot key
// switches to the pistol.
#include <gtest/gtest.h>

#include <cstdint>
#include <regex>
#include <sstream>
#include <string>

#include "app/game_run.h"
#include "app/input_script.h"
#include "engine/store/file_store.h"
#include "support/test_folder.h"

namespace {

// The run plays the gun of that picker number (the stored "PP_CurrentPlayer"); -1: a fresh store, the rifle.
std::string run_script(const std::string& script, std::uint32_t seed, double seconds, int gun = -1) {
    support::test_folder folder{"first_person_guns_run"};
    runner::run_options o;
    o.fresh = gun < 0;
    if (gun >= 0) {
        engine::file_store store((folder.path() / "store.kv").string());
        store.delete_all();
        store.set_int("PP_CurrentPlayer", gun);
        EXPECT_TRUE(store.flush());
    }
    o.scene = "GamePlay";
    o.level = 2; // the beast hunt's third level: two bears on the hill 180 m north of the camp
    o.seconds = seconds;
    o.seed = seed;
    o.store = (folder.path() / "store.kv").string();
    const auto parsed = runner::parse_script(script);
    EXPECT_EQ(parsed.error, "");
    std::ostringstream out, err;
    EXPECT_EQ(runner::run_game(o, parsed.actions, out, err), 0) << err.str();
    return out.str();
}

int support_count(const std::string& text, const std::string& part) {
    int n = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

// The magazine count after the last shot of the trace, or -1.
int last_magazine(const std::string& trace) {
    const std::regex shot("weapon shot Rifle ([0-9]+)/120");
    int left = -1;
    for (auto it = std::sregex_iterator(trace.begin(), trace.end(), shot); it != std::sregex_iterator(); ++it)
        left = std::stoi((*it)[1].str());
    return left;
}

TEST(first_person_guns_run, the_hunter_walks_toward_the_bears_fires_six_taps_and_reloads) {
    // Seed 3 starts the hunter at the camp's corner (-6, 0, -6), facing north toward the bears' ground. The bears
    // roam their loops, so the script's taps are counted, not their hits.
    const std::string trace = run_script("1.0 axis Vertical 1\n"
                                         "21.0 axis Vertical 0\n"
                                         // Taps, so that the rifle's climb eases back between shots.
                                         "22.0 press Shoot\n"
                                         "22.6 press Shoot\n"
                                         "23.2 press Shoot\n"
                                         "23.8 press Shoot\n"
                                         "24.4 press Shoot\n"
                                         "25.0 press Shoot\n"
                                         "25.5 press Reload\n",
                                         3, 29);
    EXPECT_NE(trace.find("player -6.0 0.0 -6.0"), std::string::npos) << trace;
    const int left = last_magazine(trace);
    EXPECT_EQ(left, 24) << "six taps, one round each";
    EXPECT_NE(trace.find("weapon reload Rifle start"), std::string::npos) << trace;
}

TEST(first_person_guns_run, the_script_fires_reloads_and_switches_and_the_trace_counts_the_rounds) {
    const std::string trace = run_script("1.0 hold Shoot\n"
                                         "3.0 release Shoot\n"
                                         "3.5 press Reload\n"
                                         "7.0 key digit2 down\n"
                                         "7.1 key digit2 up\n",
                                         1, 10);
    EXPECT_NE(trace.find("weapon switch Rifle"), std::string::npos) << trace;
    EXPECT_NE(trace.find("weapon shot Rifle 29/120"), std::string::npos) << trace;
    // A reload fills the magazine and takes what it lacked from the reserve.
    const int left = last_magazine(trace);
    ASSERT_GT(left, 0);
    EXPECT_LT(left, 29) << "the held trigger fired again and again";
    EXPECT_NE(trace.find("weapon reload Rifle start"), std::string::npos);
    EXPECT_NE(trace.find("weapon reload Rifle 30/" + std::to_string(120 - (30 - left))), std::string::npos) << trace;
    EXPECT_NE(trace.find("weapon switch Pistol"), std::string::npos) << trace;
}

TEST(first_person_guns_run, the_sniper_reloads_nothing_into_a_full_magazine_and_swaps_a_part_spent_one) {
    // The sniper's reload swaps the magazine: the rounds left in the old one are lost. A full one is not swapped.
    const std::string trace = run_script("1.0 press Reload\n"
                                         "5.5 press Reload\n"
                                         "10.0 press Reload\n"
                                         "14.5 press Shoot\n"
                                         "16.0 press Reload\n",
                                         1, 21, 2);
    EXPECT_NE(trace.find("weapon switch Sniper"), std::string::npos) << trace;
    EXPECT_EQ(support_count(trace, "weapon reload Sniper start"), 4) << trace;
    EXPECT_EQ(support_count(trace, "weapon reload Sniper 5/25"), 3)
        << "three presses on a full magazine: nothing moved";
    const auto shot = trace.find("weapon shot Sniper 4/25");
    ASSERT_NE(shot, std::string::npos) << trace;
    const auto swapped = trace.find("weapon reload Sniper 5/20");
    ASSERT_NE(swapped, std::string::npos) << "one round short: a fresh magazine\n" << trace;
    EXPECT_GT(swapped, shot);
}

} // namespace

namespace {

TEST(first_person_guns_run, a_look_axis_is_named_in_quotes) {
    const auto good = runner::parse_script("1 axis \"Mouse Y\" -0.5\n");
    ASSERT_EQ(good.error, "");
    ASSERT_EQ(good.actions.size(), 1u);
    EXPECT_EQ(good.actions[0].target, "Mouse Y");
    EXPECT_FLOAT_EQ(good.actions[0].value, -0.5f);
    EXPECT_NE(runner::parse_script("1 axis \"Mouse Y -0.5\n").error, "");
    EXPECT_NE(runner::parse_script("1 axis \"Mouse Z\" 1\n").error.find("unknown axis"), std::string::npos);
}

} // namespace
