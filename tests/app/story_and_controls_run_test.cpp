// The runner in the play scene: a hunting level's opening cut-scene typing its subtitle and objective, the
// checkpoint's cut-scene, and the control sets switched between the vehicle, the helicopter and the horse.
#include <gtest/gtest.h>

#include "engine/store/file_store.h"
#include "game_run_fixture.h"

namespace {

using support::count;

// Each test here plays one complete run through the fixture, then reads the captured text output:
// order is judged by character offsets and repetition by counting matches.
class story_and_controls_run : public support::game_run {
protected:
    runner::run_options hunt(int level) {
        runner::run_options o;
        o.scene = "GamePlay";
        o.level = level;
        o.fresh = true;
        o.seconds = 40;
        return o;
    }
    // Gives std::string::npos for a line that is absent. That is the largest size_t, so an absent
    // line would pass as coming after any other; the tests therefore assert both offsets against
    // npos before they compare them.
    static std::size_t at(const std::string& out, const std::string& line) { return out.find(line); }
};

TEST_F(story_and_controls_run, a_hunting_level_opens_with_its_story_typed_then_its_objective) {
    const auto r = run(hunt(1));
    ASSERT_EQ(r.status, 0) << r.err;
    const std::size_t on = at(r.out, "cutscene BeastLevel_1_OpeningCutScene on");
    const std::size_t subtitle = at(r.out, "cutscene subtitle Wolves howl on the northern ridge");
    const std::size_t off = at(r.out, "cutscene BeastLevel_1_OpeningCutScene off");
    const std::size_t objective = at(r.out, "cutscene objective Hunt 2 Wolves");
    ASSERT_NE(on, std::string::npos) << r.out;
    ASSERT_NE(subtitle, std::string::npos) << r.out;
    ASSERT_NE(off, std::string::npos);
    ASSERT_NE(objective, std::string::npos);
    EXPECT_LT(on, subtitle);
    EXPECT_LT(subtitle, off);
    EXPECT_LT(off, objective);
    EXPECT_EQ(count(r.out, "cutscene subtitle Wolves howl"), 1) << "reported once, though it completes every frame";
    EXPECT_NE(at(r.out, "cutscene BeastLevel_1_CheckpointCutScene on"), std::string::npos)
        << "the cut-scene animal walks into the checkpoint";
    EXPECT_NE(at(r.out, "cutscene subtitle More Wolves have been sighted beyond the ground"), std::string::npos);
    EXPECT_EQ(count(r.out, "control "), 0) << "the hunter keeps his own controls";
}

TEST_F(story_and_controls_run, the_helicopter_and_the_horse_take_their_control_sets_in_turn) {
    // The two rides are asked for at 1 and 15, both inside the 40 seconds that hunt() allows, so
    // one run holds both switches.
    const auto r = run(hunt(0), "1 click CallHelicopterButton\n"
                                "15 click RideHorseButton\n");
    ASSERT_EQ(r.status, 0) << r.err;
    // The line break in the searched text makes the match run to the end of the line, so a longer
    // set name beginning with the same word would not count.
    const std::size_t heli = at(r.out, "control Helicopter\n");
    const std::size_t horse = at(r.out, "control Animal\n");
    ASSERT_NE(heli, std::string::npos) << r.out;
    ASSERT_NE(horse, std::string::npos);
    EXPECT_LT(heli, horse);
    EXPECT_NE(at(r.out, "control none\n"), std::string::npos) << "the rides end with every set off";
}

TEST_F(story_and_controls_run, the_jeep_levels_of_the_play_scene_show_the_vehicle_set) {
    {
        // The inner block ends this store's life before the run starts, and the flush has to
        // succeed first, so that the mode is in the file and not just in memory.
        engine::file_store store((dir_ / "store.kv").string());
        store.set_int("PP_CurrentMode", 6); // the jeep
        ASSERT_TRUE(store.flush());
    }
    // The options are filled in by hand because hunt() sets fresh, while this run depends on the
    // mode stored above.
    runner::run_options o;
    o.scene = "GamePlay";
    o.level = 0;
    o.seconds = 5;
    const auto r = run(o);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(count(r.out, "control Vehicle\n"), 1) << r.out;
    EXPECT_EQ(count(r.out, "cutscene"), 0);
}

} // namespace
