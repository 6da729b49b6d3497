// The runner from the splash by clicks into the first beast hunt, and the hunter's shots there: a shot crouched takes
// the crouched recoil; a shot at the camp's big tree leaves a bark mark on it.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "app/game_run.h"
#include "app/input_script.h"
#include "support/test_folder.h"

namespace {

// From the splash into the first beast hunt, as a player taps his way (the level plays from about 14 s).
const char* const into_the_hunt = "0.5 click AgreeButton\n"
                                  "9.5 click FirstPersonGameButton\n"
                                  "10 click EndTutorialButton\n"
                                  "10.5 click PlayButton\n"
                                  "11 click BeastForestButton\n"
                                  "11.5 click BeastLevel_0\n"
                                  "12 click GunPlayButton\n";

std::string run_from_the_splash(const std::string& more, double seconds) {
    support::test_folder folder{"first_person_shots_run"};
    runner::run_options o;
    o.fresh = true;
    o.seconds = seconds;
    o.store = (folder.path() / "store.kv").string();
    const auto parsed = runner::parse_script(std::string(into_the_hunt) + more);
    EXPECT_EQ(parsed.error, "");
    std::ostringstream out, err;
    EXPECT_EQ(runner::run_game(o, parsed.actions, out, err), 0) << err.str();
    return out.str();
}

TEST(first_person_shots_run, a_crouched_shot_takes_the_crouched_recoil) {
    const std::string trace = run_from_the_splash("20 press Crouch\n"
                                                  "22 press Shoot\n"
                                                  "23 press Crouch\n"
                                                  "24.5 press Shoot\n",
                                                  26);
    EXPECT_NE(trace.find("scene GamePlay"), std::string::npos) << trace;
    const auto crouched = trace.find("Idle+Crouched on");
    ASSERT_NE(crouched, std::string::npos) << "the player line of the crouch\n" << trace;
    const auto shot = trace.find("weapon shot Rifle 29/120 recoil Idle+Crouched");
    ASSERT_NE(shot, std::string::npos) << trace;
    EXPECT_GT(shot, crouched);
    EXPECT_NE(trace.find("weapon shot Rifle 28/120 recoil Idle\n"), std::string::npos) << "stood up again\n" << trace;
}

TEST(first_person_shots_run, a_shot_at_the_camp_s_big_tree_leaves_a_bark_mark_on_it) {
    // The hunter starts at the camp's south-east corner (6, 0, -6) looking north; a step sideways to the west puts
    // the big tree 24 m ahead of him.
    const std::string trace = run_from_the_splash("20 axis Horizontal -1\n"
                                                  "21.27 axis Horizontal 0\n"
                                                  "23 press Shoot\n",
                                                  25);
    ASSERT_NE(trace.find("player 6.0 0.0 -6.0"), std::string::npos) << trace;
    ASSERT_NE(trace.find("weapon shot Rifle 29/120"), std::string::npos) << trace;
    EXPECT_TRUE(trace.find("weapon decal Bark Hole A on CampTree_0") != std::string::npos ||
                trace.find("weapon decal Bark Hole B on CampTree_0") != std::string::npos)
        << trace;
    EXPECT_EQ(trace.find("weapon decal Bark"), trace.rfind("weapon decal ")) << "one shot, one mark";
}

} // namespace
