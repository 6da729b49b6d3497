/*
 * Drives the runner in-process through its main outcomes: a level won and its coins kept, a pause,
 * a lost connection, stores that cannot save or load, and starts that are refused. The tests fill
 * run options, pass them to the fixture's run() and check the status, the trace in out and the
 * messages in err. The fixture keeps its store at "store.kv" in dir_, so a test that needs a
 * damaged or busy store prepares that path before calling run().
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/game_run_fixture.h"
#include "engine/store/file_store.h"

namespace {

namespace fs = std::filesystem;
using support::game_run;
using support::level;

TEST_F(game_run, autoplay_finishes_a_formula_level_and_the_store_keeps_the_coins) {
    auto r = run(level("Formula transport City Scene", 0));
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("scene Formula transport City Scene"), std::string::npos);
    EXPECT_NE(r.out.find("vehicle Formula_0"), std::string::npos);
    EXPECT_NE(r.out.find("\nCurrency=300\n"), std::string::npos);
    EXPECT_TRUE(r.out.ends_with("result: success\n")) << r.out;

    // A second run on the same store (not fresh) earns again on top of what the file kept.
    auto again = level("Formula transport City Scene", 0);
    // level() turns fresh on; left so, the second run would end at 300 again and not at 300 + 300
    // = 600.
    again.fresh = false;
    auto second = run(again);
    EXPECT_NE(second.out.find("\nCurrency=600\n"), std::string::npos) << second.out;
}

TEST_F(game_run, a_scripted_pause_holds_the_level_and_the_run_reports_running) {
    auto o = level("Formula transport City Scene", 0);
    o.autoplay = false;
    o.seconds = 3;
    auto r = run(o, "1.0 click PauseButton\n");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("input click PauseButton"), std::string::npos) << r.out;
    // The pause slows time to 1e-27 and not to 0. The level cannot finish at that pace, so the run
    // ends at its 3 s limit as "running".
    EXPECT_NE(r.out.find("time scale 1e-27"), std::string::npos) << r.out;
    EXPECT_TRUE(r.out.ends_with("result: running\n"));
}

TEST_F(game_run, going_offline_slows_the_scene_and_back_online_restores_it) {
    auto o = level("Formula transport City Scene", 0);
    o.autoplay = false;
    o.seconds = 2;
    auto r = run(o, "0.5 offline\n1.0 online\n");
    const auto slow = r.out.find("time scale 1e-27");
    ASSERT_NE(slow, std::string::npos) << r.out;
    // "time scale 1" is also the beginning of "time scale 1e-27". Searching from slow + 10 steps
    // past the start of that match, which would otherwise be found again.
    EXPECT_NE(r.out.find("time scale 1", slow + 10), std::string::npos);
}

TEST_F(game_run, the_result_line_comes_last_even_when_the_closing_save_fails) {
    // Folders at every name the store's temporary file may take: every save fails, also the last one at the close.
    fs::create_directories(dir_ / "store.kv.tmp");
    // Starts at 1 because the name without a number is taken above. With a limit of 3 the folders
    // would be .tmp, .tmp-1 and .tmp-2.
    for (int n = 1; n < engine::file_store::max_temp_names; ++n)
        fs::create_directories(dir_ / ("store.kv.tmp-" + std::to_string(n)));
    runner::run_options o;
    o.fresh = true;
    o.seconds = 0.5;
    auto r = run(o);
    // Lost progress is no success for a script: the status says so after the result line.
    EXPECT_EQ(r.status, runner::exit_store_lost);
    EXPECT_NE(r.err.find("the store could not save"), std::string::npos) << r.err;
    EXPECT_NE(r.out.find("could not save"), std::string::npos) << r.out;
    EXPECT_TRUE(r.out.ends_with("\nresult: running\n")) << r.out;
}

TEST_F(game_run, a_second_run_on_a_store_in_use_does_not_start_and_leaves_the_first_run_s_file_alone) {
    const auto path = (dir_ / "store.kv").string();
    // Stays open to the end of the test, which is what keeps the file in use while run() tries to
    // start on it.
    engine::file_store first(path);
    first.set_int("Currency", 900);
    ASSERT_TRUE(first.flush());
    auto r = run(level("Formula transport City Scene", 0));
    EXPECT_EQ(r.status, runner::exit_bad_start) << r.out;
    EXPECT_NE(r.err.find("another run"), std::string::npos) << r.err;
    EXPECT_EQ(r.out.find("result:"), std::string::npos) << r.out;
    EXPECT_EQ(first.get_int("Currency", 0), 900);
}

TEST_F(game_run, a_corrupt_store_at_start_is_reported_in_the_trace_and_kept_aside) {
    { std::ofstream(dir_ / "store.kv") << "not a store"; }
    // fresh stays off so that the run has to read the damaged file.
    runner::run_options o;
    o.seconds = 0.2;
    auto r = run(o);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("log error store: "), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("kept as"), std::string::npos) << r.out;
    EXPECT_TRUE(fs::exists(dir_ / "store.kv.corrupt-1"));
}

TEST_F(game_run, unknown_scene_a_level_for_a_scene_without_levels_or_an_unusable_store_is_refused) {
    runner::run_options o;
    o.scene = "Nowhere";
    auto r = run(o);
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("unknown scene 'Nowhere'"), std::string::npos);

    runner::run_options on_a_folder; // the store path names a folder: nothing could ever be saved
    on_a_folder.seconds = 1;
    // Made only after the first run, which uses the same path. The folder is still there for the
    // menu run below, whose level is refused all the same.
    fs::create_directories(dir_ / "store.kv");
    auto f = run(on_a_folder);
    EXPECT_EQ(f.status, 2);
    EXPECT_NE(f.err.find("is not a file"), std::string::npos) << f.err;
    EXPECT_EQ(f.out, "");

    runner::run_options menu;
    menu.scene = "MainMenuDunmoor";
    menu.level = 2;
    auto m = run(menu);
    EXPECT_EQ(m.status, 2);
    EXPECT_NE(m.err.find("has no level to choose"), std::string::npos);
}

} // namespace
