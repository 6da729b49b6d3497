// The runner from the splash by clicks into a hunt in a bought environment: coins earned by videos buy the beast
// desert, whose button stores its own mode and sends its own event, and whose hunt keeps its own level key.
#include <gtest/gtest.h>

#include <string>

#include "game_run_fixture.h"

namespace {

class first_person_environments : public support::game_run {};

TEST_F(first_person_environments, a_desert_bought_with_coins_plays_as_its_own_mode) {
    std::string script = "0.5 click AgreeButton\n"
                         "9.5 click FirstPersonGameButton\n"
                         "10.5 click EndTutorialButton\n";
    for (int video = 0; video < 4; ++video) { // 300 coins each, 2.5 s apart (the offer's trigger goes after 2 s)
        const double at = 10.6 + 2.5 * video;
        script +=
            std::to_string(at) + " click FreeCoinsOfferButton\n" + std::to_string(at + 0.1) + " click WatchAdButton\n";
    }
    script += "21.0 click PlayButton\n"
              "21.5 click BuyBeastDesertButton\n"
              "22.0 click BeastDesertButton\n"
              "22.5 click BeastLevel_0\n"
              "23.0 click GunPlayButton\n";
    const auto r = run(support::from_the_splash(28), script);
    ASSERT_EQ(r.status, 0) << r.err;
    for (const char* line : {"store Coins=1200", "store Coins=200", "analytics Beast_Desert_Coins",
                             "store PP_CurrentMode=1", "analytics Beast_Desert_Clicked", "store 1PP_CurrentLevel=0",
                             "scene GamePlay", "analytics Beast_Lvl_1_Started", "\nPP_CurrentBeastEnv1=1\n"})
        EXPECT_NE(r.out.find(line), std::string::npos) << line << "\n" << r.out;
    EXPECT_EQ(support::count(r.out, "_Clicked"), support::count(r.out, "analytics Play_Button_Clicked") + 1)
        << "one environment event, the desert's";
    EXPECT_EQ(r.out.find("0PP_CurrentLevel"), std::string::npos) << "the forest's level key is left alone";
    EXPECT_TRUE(r.out.ends_with("result: running\n")) << r.out;
}

} // namespace
