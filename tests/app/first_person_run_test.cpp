// The runner through the first-person game: from the splash by clicks into a hunting level, a hunting level
// left alone until its time is up, and the jeep mode of the play scene driven by the built-in player.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "app/game_run.h"
#include "app/input_script.h"
#include "engine/store/file_store.h"
#include "support/test_folder.h"

namespace {

// has() is a plain substring search over the trace. A needle that must match a whole line
// therefore carries its own newlines: "Coins=300" alone would also be found in "Coins=3000".
struct run_output {
    int status;
    std::string out, err;
    bool has(const std::string& line) const { return out.find(line) != std::string::npos; }
};

class first_person_run : public ::testing::Test {
protected:
    // Overwrites o.store with the fixture's one path, so runs within a test share a store and a
    // later run without fresh starts from what an earlier one saved. A script that does not parse
    // fails the test through EXPECT, but the run still goes on with the parsed actions.
    run_output run(runner::run_options o, const std::string& script = {}) {
        o.store = store_path();
        auto parsed = runner::parse_script(script);
        EXPECT_EQ(parsed.error, "");
        std::ostringstream out, err;
        const int status = runner::run_game(o, parsed.actions, out, err);
        return {status, out.str(), err.str()};
    }
    std::string store_path() const { return (folder_.path() / "store.kv").string(); }
    // An earlier visit of the menu chose the jeep: the store holds first-person mode 6, nothing else.
    void store_jeep_mode() const {
        // This store has to be closed before run() opens the same path, because a store in use
        // makes a run refuse to start. Leaving the function closes it.
        engine::file_store store(store_path());
        store.delete_all();
        store.set_int("PP_CurrentMode", 6);
        // A failed ASSERT returns from this helper only; the calling test still goes on.
        ASSERT_TRUE(store.flush());
    }
    // GoogleTest builds a new fixture object for each test, so tests do not see each other's
    // store.
    support::test_folder folder_{"first_person_run"};
};

// The clicks choose mode 3, level 0 and gun 0, which the time-up test below relies on. Each click
// has to come after its button is on screen, so moving one time may mean moving the later ones.
const char* const road = "0.5 click AgreeButton\n"
                         "9.5 click FirstPersonGameButton\n"
                         "10.5 click EndTutorialButton\n"
                         "10.6 click FreeCoinsOfferButton\n"
                         "10.7 click WatchAdButton\n"
                         "10.8 click CloseOfferButton\n"
                         "11.0 click PlayButton\n"
                         "11.5 click JungleForestButton\n"
                         "12.0 click JungleLevel_0\n"
                         "12.5 click GunPlayButton\n";

TEST_F(first_person_run, from_the_splash_by_clicks_into_a_hunting_level_with_its_countdown_running) {
    runner::run_options o;
    o.fresh = true;
    o.seconds = 30;
    const auto r = run(o, road);
    ASSERT_EQ(r.status, 0) << r.err;
    // "scene MainMenu\n" needs its newline, since "scene MainMenu" is also the beginning of "scene
    // MainMenuDunmoor".
    for (const char* line :
         {"scene MainMenuDunmoor", "scene MainMenu\n", "analytics Play_Button_Clicked", "store PP_CurrentMode=3",
          "store 3PP_CurrentLevel=0", "store PP_CurrentPlayer=0", "scene GamePlay", "analytics Jungle_Lvl_1_Started",
          "panel CountdownPanel on", "ads initialize", "ads load rewarded-high", "ads loaded rewarded-high"})
        EXPECT_TRUE(r.has(line)) << line << "\n" << r.out;
    // The last click at 12.5 s leaves 17.5 s of the 30, far short of the level's 120 s, so the run
    // stops at its limit with the level undecided.
    EXPECT_TRUE(r.out.ends_with("result: running\n"));
}

TEST_F(first_person_run, the_level_the_clicks_chose_ends_when_its_time_is_up_without_input) {
    runner::run_options o;
    o.fresh = true;
    o.seconds = 30;
    ASSERT_EQ(run(o, road).status, 0);
    runner::run_options again; // the same store: mode 3, level 0, gun 0
    again.scene = "GamePlay";
    // The limit must outlast 3.8 s of cut-scene and 120 s of countdown, or the run would end as
    // "running".
    again.seconds = 200;
    const auto r = run(again);
    ASSERT_EQ(r.status, 0) << r.err;
    // The countdown stands while the opening cut-scene runs (3.8 s), then counts the level's 120 s.
    EXPECT_TRUE(r.has("    3.800 cutscene JungleLevel_0_OpeningCutScene off")) << r.out;
    // 3.8 + 120 gives 123.8, and the panel shows about a sixtieth of a second sooner. The time is
    // matched as text to the millisecond, so a change in the cut-scene's length breaks this line.
    EXPECT_TRUE(r.has("  123.783 panel Level_Failed_Pannel on")) << r.out;
    EXPECT_TRUE(r.out.ends_with("result: time-up\n")) << r.out;
}

TEST_F(first_person_run, a_level_chosen_with_the_level_option_is_lost_to_its_bears_without_input) {
    runner::run_options o;
    o.fresh = true;
    o.scene = "GamePlay";
    o.level = 2; // the beast hunt's third level: two bears, 165 s
    o.seconds = 200;
    const auto r = run(o);
    ASSERT_EQ(r.status, 0) << r.err;
    // The digit before PP_CurrentLevel is the mode: 0 on a fresh store, 3 after the clicks above,
    // 6 for the jeep.
    EXPECT_TRUE(r.has("store 0PP_CurrentLevel=2"));
    EXPECT_FALSE(r.has("panel TimeUpPanel on")) << "the bears come first";
    // "failed" and "time-up" are separate results. The 200 s limit outlasts the level's 165 s, so
    // a hunter still alive would have ended in "time-up".
    EXPECT_TRUE(r.out.ends_with("result: failed\n")) << r.out;
}

TEST_F(first_person_run, the_jeep_mode_of_the_play_scene_plays_to_success_and_advances_the_jeep_keys) {
    // fresh stays off in this test: a fresh store would start in mode 0 and lose the mode stored
    // here.
    store_jeep_mode();
    runner::run_options o;
    o.scene = "GamePlay";
    o.level = 0;
    o.autoplay = true;
    o.dump_store = true;
    o.seconds = 120;
    const auto r = run(o);
    ASSERT_EQ(r.status, 0) << r.err;
    // The needles that begin with a newline match the store's dump, where a key starts its line. A
    // write in the trace reads "store KEY=N" and cannot match them.
    for (const char* line :
         {"store 6PP_CurrentLevel=0", "vehicle Jeep_0", "vehicle Jeep_1", "panel Level_Complete_Pannel on",
          "\nUnlockedLevels=100\n", "\nUnlocked_Levels_Car=2\n", "\nMode01LevelComplted=1\n",
          "\nCoins=300\n"}) // the coins the level-complete panel pays when it first shows
        EXPECT_TRUE(r.has(line)) << line << "\n" << r.out;
    EXPECT_TRUE(r.out.ends_with("result: success\n")) << r.out;
}

TEST_F(first_person_run, the_level_option_is_checked_against_the_levels_of_the_stored_mode) {
    runner::run_options o;
    o.fresh = true;
    o.scene = "GamePlay";
    // One past the last level, so the check is tried at its edge; level 9 is accepted below.
    o.level = 10;
    auto r = run(o);
    EXPECT_EQ(r.status, runner::exit_bad_start);
    EXPECT_NE(r.err.find("scene 'GamePlay' in mode 0 (the stored PP_CurrentMode) has levels 0 to 9; there is no "
                         "level 10"),
              std::string::npos)
        << r.err;
    store_jeep_mode();
    o.fresh = false;
    o.level = 9; // the jeep mode has ten
    // The level key is written as the scene starts, so a fraction of a second is enough to see it.
    o.seconds = 0.2;
    r = run(o);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(r.has("store 6PP_CurrentLevel=9")) << r.out;
    o.level = 10;
    r = run(o);
    EXPECT_EQ(r.status, runner::exit_bad_start);
    EXPECT_NE(r.err.find("in mode 6 (the stored PP_CurrentMode) has levels 0 to 9; there is no level 10"),
              std::string::npos)
        << r.err;
}

TEST_F(first_person_run, a_script_takes_the_first_unit_s_inventory_and_a_skipped_video_pays_nothing) {
    // Both "ads" lines act before the tap at 10.7 s: without fill for the first unit the load
    // falls through to rewarded-middle, and with watching off that video is skipped. The 12 s
    // limit leaves 1.3 s for the video to end.
    runner::run_options o;
    o.fresh = true;
    o.seconds = 12;
    o.dump_store = true;
    const auto r = run(o, "0 ads fill rewarded-high off\n"
                          "0.2 ads watch off\n"
                          "0.5 click AgreeButton\n"
                          "9.5 click FirstPersonGameButton\n"
                          "10.5 click EndTutorialButton\n"
                          "10.6 click FreeCoinsOfferButton\n"
                          "10.7 click WatchAdButton\n");
    ASSERT_EQ(r.status, 0) << r.err;
    for (const char* line : {"input ads fill rewarded-high off", "input ads watch off", "ads no fill rewarded-high",
                             "ads loaded rewarded-middle", "ads show rewarded-middle", "ads skipped rewarded-middle"})
        EXPECT_TRUE(r.has(line)) << line << "\n" << r.out;
    // The dump must hold no Coins key at all; even "Coins=0" would fail here.
    EXPECT_FALSE(r.has("\nCoins=")) << r.out;
}

// Every jeep level is won by the built-in player, as a runner run plays it.
class jeep_level_run : public first_person_run, public ::testing::WithParamInterface<int> {};

// The store is new for each level, so the jeep mode is stored again every time. A level neither
// won nor lost within 240 s ends as "running" and fails the test too.
TEST_P(jeep_level_run, the_built_in_player_wins) {
    store_jeep_mode();
    runner::run_options o;
    o.scene = "GamePlay";
    o.level = GetParam();
    o.autoplay = true;
    o.seconds = 240;
    const auto r = run(o);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(r.out.ends_with("result: success\n")) << r.out;
}

// Range leaves out its end: this gives levels 0 to 9, the jeep mode's ten.
INSTANTIATE_TEST_SUITE_P(jeep, jeep_level_run, ::testing::Range(0, 10));

} // namespace
