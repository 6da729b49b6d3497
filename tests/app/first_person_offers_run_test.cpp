// The runner from the splash by clicks through the first-person game's rewarded-video offers: the menu's coin
// offer, the gun picker's video unlock and the level countdown's offer each ask for a video when their watch
// button is tapped, and only then: a panel reopened after its video, or a picker browsed on after one, asks for
// nothing.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "game_run_fixture.h"

namespace {

// The trace lines, and the time each starts with.
std::vector<std::string> lines_of(const std::string& out) {
    std::vector<std::string> lines;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}
std::string time_of(const std::string& line) {
    const auto start = line.find_first_not_of(' ');
    return start == std::string::npos ? std::string() : line.substr(start, line.find(' ', start) - start);
}

class first_person_offers : public support::game_run {};

TEST_F(first_person_offers, each_video_is_asked_for_by_a_tap_on_its_watch_button_only) {
    const char* const script = "0.5 click AgreeButton\n"
                               "9.5 click FirstPersonGameButton\n"
                               "10.5 click EndTutorialButton\n"
                               "10.6 click FreeCoinsOfferButton\n"
                               "10.7 click WatchAdButton\n"        // asks: +300
                               "12.0 click FreeCoinsOfferButton\n" // reopened: asks nothing
                               "13.0 click WatchAdButton\n"        // asks again: +300
                               "13.5 click CloseOfferButton\n"
                               "14.0 click PlayButton\n"
                               "14.5 click BeastForestButton\n"
                               "15.0 click BeastLevel_0\n"
                               "15.5 click GunRightButton\n"
                               "16.0 click GunAdButton\n"    // asks: gun 1 opens
                               "17.5 click GunRightButton\n" // gun 2, locked: asks nothing
                               "18.0 click GunLeftButton\n"
                               "18.5 click GunPlayButton\n"
                               "23.0 click TimeOfferButton\n"
                               "23.5 click FreezeTimeButton\n" // asks: the countdown freezes
                               "25.0 click TimeOfferButton\n"  // reopened: asks nothing, its choices are there
                               "25.5 click NoThanksButton\n";
    const auto r = run(support::from_the_splash(27), script);
    ASSERT_EQ(r.status, 0) << r.err;

    const auto lines = lines_of(r.out);
    std::vector<std::string> asked_at, tapped_at;
    for (const std::string& line : lines) {
        if (line.find(" ads show ") != std::string::npos) asked_at.push_back(time_of(line));
        for (const char* watch : {"WatchAdButton", "GunAdButton", "FreezeTimeButton"})
            if (line.find(std::string(" input click ") + watch) != std::string::npos &&
                line.find("missed") == std::string::npos)
                tapped_at.push_back(time_of(line));
    }
    EXPECT_EQ(tapped_at, (std::vector<std::string>{"10.700", "13.000", "16.000", "23.500"})) << r.out;
    EXPECT_EQ(asked_at, tapped_at) << "a video only in the frame of a tap\n" << r.out;

    EXPECT_EQ(support::count(r.out, "analytics 300_Coins_Ad"), 2);
    EXPECT_NE(r.out.find("CurrentGunUnlocked1=1"), std::string::npos);
    EXPECT_EQ(r.out.find("CurrentGunUnlocked2=1"), std::string::npos) << "browsing opened no gun";
    EXPECT_EQ(support::count(r.out, "input click NoThanksButton missed"), 0) << "the offer's choices came back";
    EXPECT_EQ(support::count(r.out, "panel TimeOfferPanel on"), 2);
}

} // namespace
