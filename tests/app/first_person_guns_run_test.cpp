// The runner's script drives the first-person gun: the held trigger fires the rifle, a press reloads it from the
// reserve and a slot key switches to the pistol; the trace shows each shot with its counts, the reload and the
// switch.
#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>

#include "app/game_run.h"
#include "app/input_script.h"
#include "support/test_folder.h"

namespace {

TEST(first_person_guns_run, the_script_fires_reloads_and_switches_and_the_trace_counts_the_rounds) {
    support::test_folder folder{"first_person_guns_run"};
    runner::run_options o;
    o.fresh = true;
    o.scene = "GamePlay";
    o.level = 2;
    o.seconds = 10;
    o.store = (folder.path() / "store.kv").string();
    const auto parsed = runner::parse_script("1.0 hold Shoot\n"
                                             "3.0 release Shoot\n"
                                             "3.5 press Reload\n"
                                             "7.0 key digit2 down\n"
                                             "7.1 key digit2 up\n"
                                             "9.0 axis \"Mouse X\" 0.5\n");
    ASSERT_EQ(parsed.error, "");
    std::ostringstream out, err;
    ASSERT_EQ(runner::run_game(o, parsed.actions, out, err), 0) << err.str();
    const std::string trace = out.str();
    EXPECT_NE(trace.find("weapon switch Rifle"), std::string::npos) << trace;
    EXPECT_NE(trace.find("weapon shot Rifle 29/120"), std::string::npos) << trace;

    // The last shot's magazine count: a reload fills the magazine and takes what it lacked from the reserve.
    const std::regex shot("weapon shot Rifle ([0-9]+)/120");
    int left = -1;
    for (auto it = std::sregex_iterator(trace.begin(), trace.end(), shot); it != std::sregex_iterator(); ++it)
        left = std::stoi((*it)[1].str());
    ASSERT_GT(left, 0);
    EXPECT_LT(left, 29) << "the held trigger fired again and again";
    EXPECT_NE(trace.find("weapon reload Rifle start"), std::string::npos);
    EXPECT_NE(trace.find("weapon reload Rifle 30/" + std::to_string(120 - (30 - left))), std::string::npos) << trace;
    EXPECT_NE(trace.find("weapon switch Pistol"), std::string::npos) << trace;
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
