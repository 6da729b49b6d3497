// One run context per run: hosts made one after another in one process each start as a fresh app, and the same
// seed and input give the same trace, byte for byte.
#include <gtest/gtest.h>

#include <string>

#include "app/game_run_fixture.h"
#include "players/autopilot.h"
#include "content/host/game_host.h"
#include "engine/app/run_context.h"
#include "framework/core/pooling/pool_manager.h"
#include "missions/StaticVariable.h"
#include "shell/store_keys.h"

namespace {

using support::game_run;

// Plays the scene's level with the built-in player until its result panel shows.
bool play_to(content::game_host& host, const char* scene, std::string_view level_key, const char* result_panel) {
    host.store().set_int(level_key, 0);
    engine::scene_object& player = host.world().create_object("Autoplay");
    host.world().keep_across_loads(player);
    player.add_component<players::autopilot>();
    if (!host.open(scene)) return false;
    return host.run_until([&] { return host.shown(result_panel); }, 120);
}

TEST(run_context, two_hosts_one_after_another_each_play_a_level_from_a_clean_start) {
    {
        content::game_host first;
        EXPECT_EQ(engine::run_context::current() != nullptr, true);
        ASSERT_NE(TarvikFPSRuntime::PoolManager::Instance(), nullptr);
        EXPECT_TRUE(play_to(first, "Formula transport City Scene", store_keys::formula, "Mode_05_Level_Completed"));
        StaticVariable::count = 3; // a level left in the middle leaves its count behind
    }
    EXPECT_EQ(engine::run_context::current(), nullptr);
    {
        content::game_host second;
        EXPECT_EQ(StaticVariable::count, 0);
        // The first host's teardown destroyed its pool manager; the framework serves the second run all the same.
        ASSERT_NE(TarvikFPSRuntime::PoolManager::Instance(), nullptr);
        EXPECT_TRUE(play_to(second, "GamePlayParkingMode", store_keys::CarParking, "CompletePannel"));
        EXPECT_EQ(second.store().get_int(store_keys::Currency, 0), 300) << "the second run starts on its own store";
    }
}

TEST(run_context, a_reset_ends_the_run_once_and_runs_every_registered_reset) {
    static int resets = 0;
    engine::statics::register_reset([] { ++resets; });
    engine::statics::register_reset([] { ++resets; }); // another function: another entry
    const int before = resets;
    {
        engine::run_context run{engine::scene_list{}};
        EXPECT_EQ(resets, before + 2); // at the start
        EXPECT_TRUE(engine::world::exists());
        run.reset();
        EXPECT_FALSE(run.live());
        EXPECT_FALSE(engine::world::exists());
        EXPECT_EQ(resets, before + 4); // at the end
        run.reset();
        EXPECT_EQ(resets, before + 4);
    }
    EXPECT_EQ(resets, before + 4);
}

struct pinned_run {
    const char* name;
    const char* scene; // null: the default start, the start-up road
    int level;
    std::uint32_t seed;
};

class same_trace : public game_run, public ::testing::WithParamInterface<pinned_run> {};

TEST_P(same_trace, the_same_seed_and_input_give_a_byte_identical_trace) {
    const pinned_run& p = GetParam();
    runner::run_options o;
    if (p.scene != nullptr) {
        o = support::level(p.scene, p.level);
    } else {
        o.fresh = true;
        o.autoplay = true;
        o.dump_store = true;
    }
    o.seed = p.seed;
    o.seconds = 120;
    // Script input on top of the built-in player: a pause and its resume, offline and back.
    const std::string script = "2 click PauseButton\n2.5 click ResumeButton\n3 offline\n3.5 online\n";
    const auto first = run(o, script);
    const auto second = run(o, script);
    ASSERT_EQ(first.status, 0) << first.err;
    EXPECT_TRUE(first.out.ends_with("result: success\n")) << first.out;
    EXPECT_EQ(first.out, second.out);
    EXPECT_GT(support::count(first.out, "\n"), 30);
}

INSTANTIATE_TEST_SUITE_P(pinned, same_trace,
                         ::testing::Values(pinned_run{"transport", "Formula transport City Scene", 1, 7},
                                           pinned_run{"parking", "GamePlayParkingMode", 2, 11},
                                           pinned_run{"startup_road", nullptr, 0, 3}),
                         [](const ::testing::TestParamInfo<pinned_run>& run) { return run.param.name; });

} // namespace
