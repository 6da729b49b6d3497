// The runner on the camp's hunting stand: a script walks the hunter from his start to the stand's ladder and up
// it (forward climbs), his gun put away for the climb and back at the top; another lets go on the way by "Jump".
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "game_run_fixture.h"

namespace {

using support::count;

// From the start at (6, -6), facing north (seed 1): south past the camp, west along the stand's south side, north
// up its ladder.
const std::string to_the_ladder = "1 axis \"Mouse X\" 1\n"
                                  "3.5714 axis \"Mouse X\" 0\n"
                                  "4 axis Vertical 1\n"
                                  "5.05 axis Vertical 0\n"
                                  "5.5 axis \"Mouse X\" 1\n"
                                  "6.7857 axis \"Mouse X\" 0\n"
                                  "7.2 axis Vertical 1\n"
                                  "10.65 axis Vertical 0\n"
                                  "11 axis \"Mouse X\" 1\n"
                                  "12.2857 axis \"Mouse X\" 0\n"
                                  "12.7 axis Vertical 1\n";

class hunting_stand_run : public support::game_run {
protected:
    runner::run_options level_0() {
        runner::run_options o;
        o.scene = "GamePlay";
        o.level = 0;
        o.fresh = true;
        o.seconds = 20;
        return o;
    }
    // The heights of the player lines written after `from` (a trace line).
    static std::vector<float> heights_after(const std::string& out, const std::string& from) {
        std::vector<float> ys;
        std::istringstream lines(out.substr(out.find(from)));
        for (std::string line; std::getline(lines, line);) {
            const auto p = line.find(" player ");
            if (p == std::string::npos) continue;
            std::istringstream fields(line.substr(p + 8));
            float x = 0, y = 0;
            fields >> x >> y;
            ys.push_back(y);
        }
        return ys;
    }
    static double at(const std::string& out, const std::string& line) {
        const auto p = out.find(line);
        if (p == std::string::npos) return -1;
        const auto start = out.rfind('\n', p) + 1;
        return std::stod(out.substr(start, p - start));
    }
};

TEST_F(hunting_stand_run, the_hunter_climbs_the_stand_with_his_gun_away_and_has_it_back_at_the_top) {
    const auto r = run(level_0(), to_the_ladder + "15.7 axis Vertical 0\n");
    ASSERT_EQ(r.status, 0) << r.err;
    const double on = at(r.out, "ladder on"), hidden = at(r.out, "ladder weapon hidden");
    const double off = at(r.out, "ladder off"), back = at(r.out, "ladder weapon back");
    ASSERT_GT(on, 0) << r.out;
    EXPECT_GT(hidden, on);
    EXPECT_GT(off, hidden);
    EXPECT_GT(back, off);
    EXPECT_EQ(count(r.out, "ladder on"), 1);
    const auto ys = heights_after(r.out, "ladder off");
    ASSERT_FALSE(ys.empty());
    EXPECT_NEAR(ys.back(), 3.0f, 0.15f) << "on the platform, 3 m up\n" << r.out;
}

TEST_F(hunting_stand_run, jump_lets_go_of_the_ladder_on_the_way_up) {
    const auto r = run(level_0(), to_the_ladder + "14 axis Vertical 0\n14 press Jump\n");
    ASSERT_EQ(r.status, 0) << r.err;
    const double on = at(r.out, "ladder on"), off = at(r.out, "ladder off");
    ASSERT_GT(on, 0) << r.out;
    EXPECT_NEAR(off, 14.0, 0.05) << r.out;
    const auto ys = heights_after(r.out, "ladder off");
    ASSERT_FALSE(ys.empty());
    EXPECT_LT(ys.back(), 0.3f) << "back on the ground\n" << r.out;
}

} // namespace
