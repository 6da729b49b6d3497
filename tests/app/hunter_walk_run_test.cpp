// The runner plays a hunting level with the walking hunter: a script walks, turns, jumps and crouches across the
// hunting ground and the trace follows it; without input the level runs out of time.
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "game_run_fixture.h"

namespace {

using support::count;
using support::game_run;

// Unlike `support::level` this leaves the built-in player off, so the hunter moves only by the
// script. The fresh store selects mode 0.
runner::run_options hunt(double seconds) {
    runner::run_options o;
    o.scene = "GamePlay";
    o.level = 0;
    o.fresh = true;
    o.seconds = seconds;
    return o;
}

struct player_line {
    double time;
    float x, y, z;
    std::string rest; // state and surface
};

// Picks the player lines out of the trace in order and skips the rest.
std::vector<player_line> player_lines(const std::string& out) {
    std::vector<player_line> lines;
    std::istringstream in(out);
    std::string line;
    while (std::getline(in, line)) {
        player_line p{};
        char rest[128] = {};
        // All five conversions must succeed. "  120.000 panel ..." yields the time, then fails on
        // the word "player" and returns 1, so it is skipped. The width 127 leaves room for the
        // closing null in `rest`.
        if (std::sscanf(line.c_str(), " %lf player %f %f %f %127[^\n]", &p.time, &p.x, &p.y, &p.z, rest) == 5) {
            p.rest = rest;
            lines.push_back(p);
        }
    }
    return lines;
}

TEST_F(game_run, a_script_walks_the_hunter_across_the_hunting_ground) {
    // An axis holds its value until it is set again: the hunter walks from 1 s to 10 s and turns
    // only between 3 s and 4 s.
    const std::string script = "1.0 axis Vertical 1\n"
                               "3.0 axis \"Mouse X\" 1\n"
                               "4.0 axis \"Mouse X\" 0\n"
                               "5.0 press Jump\n"
                               "7.0 press Crouch\n"
                               "9.0 press Crouch\n"
                               "10.0 axis Vertical 0\n";
    auto r = run(hunt(12), script);
    ASSERT_EQ(r.status, 0) << r.err;
    const auto lines = player_lines(r.out);
    // Has to stop the test on failure, because `front` and `back` need a line to refer to.
    ASSERT_GT(lines.size(), 10u) << r.out;
    const player_line& first = lines.front();
    const player_line& last = lines.back();
    // Forward is +z at the start, right is +x and up is y.
    EXPECT_GT(last.z - first.z, 20) << "walked forward";
    EXPECT_GT(last.x - first.x, 10) << "turned right on the way";
    EXPECT_GT(last.y, first.y + 1) << "up the slope out of the camp";
    EXPECT_GT(count(r.out, "InAir"), 0) << "the jump";
    EXPECT_GT(count(r.out, "Crouched"), 0);
    EXPECT_GT(count(r.out, "on Dry Earth"), 0) << "the camp's trampled ground";
    EXPECT_GT(count(r.out, "on Savanna Grass"), 0) << "the grass beyond";
    EXPECT_EQ(count(r.out, "log error"), 0) << r.out;
}

TEST_F(game_run, without_input_the_hunter_stands_and_the_level_runs_out_of_time) {
    // Must outlast the level's own time, or the result would be "running".
    auto r = run(hunt(170));
    ASSERT_EQ(r.status, 0) << r.err;
    // A hunter that stands still adds no further player lines.
    EXPECT_EQ(player_lines(r.out).size(), 1u) << "only where it appeared";
    EXPECT_NE(r.out.find("result: time-up"), std::string::npos) << r.out;
}

} // namespace
