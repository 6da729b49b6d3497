// The runner plays the AI range and traces what its characters do; the footsteps' lines come only when asked.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/run_options.h"
#include "game_run_fixture.h"

namespace {

using support::count;
using support::game_run;

// Without autoplay no input reaches the hunter, as the tests here pass no script with these
// options.
runner::run_options range(bool autoplay, double seconds) {
    runner::run_options o;
    o.scene = "AIRange";
    o.fresh = true;
    o.autoplay = autoplay;
    o.seconds = seconds;
    return o;
}

// The trace's lines of one kind, without their times.
std::vector<std::string> lines_of(const std::string& out, const std::string& kind) {
    std::vector<std::string> found;
    std::istringstream in(out);
    std::string line;
    while (std::getline(in, line)) {
        // The kind counts only as the first word after the time: in "12.50 ai Guard_0 dies" the
        // match is at 5 and the first character that is no digit, dot or space at 6, so "Guard_0
        // dies" is kept, from 9 on. A line that mentions the kind further on is skipped.
        const auto at = line.find(" " + kind + " ");
        if (at != std::string::npos && line.find_first_not_of(" 0123456789.") == at + 1)
            found.push_back(line.substr(at + kind.size() + 2));
    }
    return found;
}

// A match may start anywhere in a line, so "Patrol -> Follow" holds for whichever character made
// that change.
bool has(const std::vector<std::string>& lines, const std::string& text) {
    for (const auto& l : lines)
        if (l.find(text) != std::string::npos) return true;
    return false;
}

TEST_F(game_run, the_built_in_hunter_clears_the_range_through_patrols_sightings_follows_and_fights) {
    auto r = run(range(true, 120));
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("result: success"), std::string::npos) << r.out;
    // The checks on these lines are independent of each other: they prove that each event took
    // place, not the order.
    const auto ai = lines_of(r.out, "ai");
    EXPECT_TRUE(has(ai, "Guard_0 Post -> Patrol")) << r.out;
    EXPECT_TRUE(has(ai, "Gunner_0 sees Player_")) << r.out;
    EXPECT_TRUE(has(ai, "Patrol -> Follow")) << r.out;
    EXPECT_TRUE(has(ai, "Follow -> Strike")) << r.out;
    EXPECT_TRUE(has(ai, "strikes Player_")) << r.out;
    EXPECT_TRUE(has(ai, "Gunner_0 fires at Player_")) << r.out;
    for (const char* soldier : {"Guard_0", "Guard_1", "Gunner_0", "Scout_0"})
        EXPECT_TRUE(has(ai, std::string(soldier) + " dies")) << soldier;
    // Searched in the whole output, because this run leaves the trace kinds at their default.
    EXPECT_EQ(count(r.out, " step "), 0) << "steps only when asked";
    EXPECT_EQ(count(r.out, "log error"), 0) << r.out;
}

TEST_F(game_run, a_hunter_who_stands_still_is_found_and_killed) {
    auto r = run(range(false, 120));
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("result: failed"), std::string::npos) << r.out;
    // The result alone does not tell a death from a timeout; the missing panel does.
    EXPECT_EQ(r.out.find("TimeUpPanel on"), std::string::npos) << "killed, not timed out";
    const auto ai = lines_of(r.out, "ai");
    // The gunner goes from his post straight to firing, with no patrol between.
    EXPECT_TRUE(has(ai, "Gunner_0 Post -> Fire"));
    EXPECT_FALSE(has(ai, "dies")) << "nobody shot back";
}

TEST_F(game_run, the_hunters_steps_change_clip_with_the_ground_in_a_hunting_level_when_asked) {
    runner::run_options o;
    o.scene = "GamePlay";
    o.level = 0;
    o.fresh = true;
    o.autoplay = true;
    o.seconds = 30;
    o.traces = {"steps"};
    auto r = run(o);
    ASSERT_EQ(r.status, 0) << r.err;
    // The option's kind is "steps", but the lines it adds carry the word "step".
    const auto steps = lines_of(r.out, "step");
    EXPECT_TRUE(has(steps, "Player_Rifle Dry Earth Boot Earth")) << r.out;
    EXPECT_TRUE(has(steps, "Player_Rifle Savanna Grass Boot Grass")) << r.out;
    // The two checks above need the hunter to cross from earth to grass in one run; this one then
    // rules out a clip left over from the wrong ground.
    EXPECT_FALSE(has(steps, "Dry Earth Boot Grass")) << "each ground its own clips";
    EXPECT_TRUE(has(steps, "_Lion_0 ")) << "the animals' paws too";
}

TEST(trace_option, asks_for_the_kinds_left_out_and_refuses_others) {
    // The parser is called directly, so this test needs neither the fixture nor a run.
    const auto good = runner::parse_options({"--trace", "steps"});
    EXPECT_EQ(good.error, "");
    EXPECT_EQ(good.options.traces, std::vector<std::string>{"steps"});
    const auto bad = runner::parse_options({"--trace", "footsteps"});
    EXPECT_NE(bad.error.find("--trace needs one of: steps"), std::string::npos) << bad.error;
    EXPECT_NE(runner::usage().find("--trace KIND"), std::string::npos);
}

} // namespace
