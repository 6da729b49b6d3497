// The runner with the rigid-body hunter chosen by the stored key: the built-in hunter wins every hunting level
// with it, and the key as stored chooses the body (the walking hunter without it).
#include <gtest/gtest.h>

#include <string>

#include "app/run_options.h"
#include "content/data/hunts.h"
#include "content/parts/walking_player.h"
#include "game_run_fixture.h"

namespace {

using support::count;

class rigid_body_hunter_run : public support::game_run {
protected:
    // Builds on support::level, which brings the fresh store and the built-in player. For the
    // walking hunter the key is left out, not stored as 0.
    runner::run_options hunt(int mode, int level, bool rigid) {
        runner::run_options o = support::level("GamePlay", level);
        o.seconds = 300;
        o.dump_store = false;
        o.stored = {{"PP_CurrentMode", mode}};
        if (rigid) o.stored.emplace_back(content::rigid_body_player_key, 1);
        return o;
    }
};

// Each run starts on a fresh store, so no level depends on the one before. A lost level is
// reported and the loop goes on; a bad status stops the test.
TEST_F(rigid_body_hunter_run, the_built_in_hunter_wins_every_hunting_level_on_the_rigid_body) {
    for (int mode : {content::beast_mode, content::jungle_mode})
        for (int level = 0; level < content::first_person_modes[static_cast<std::size_t>(mode)].levels; ++level) {
            const auto r = run(hunt(mode, level, true));
            ASSERT_EQ(r.status, 0) << r.err;
            EXPECT_TRUE(r.out.ends_with("result: success\n")) << "mode " << mode << " level " << level << "\n" << r.out;
            // The key given in the options shows up as a single write in the trace; nothing writes
            // it again during the level.
            EXPECT_EQ(count(r.out, "store RigidBodyPlayer=1"), 1);
        }
}

TEST_F(rigid_body_hunter_run, the_stored_key_chooses_the_body) {
    const auto rigid = run(hunt(content::beast_mode, 0, true));
    EXPECT_EQ(count(rigid.out, "reports no sprint"), 1) << "the rigid body has no sprint: its guns say so";
    const auto walking = run(hunt(content::beast_mode, 0, false));
    EXPECT_EQ(count(walking.out, "reports no sprint"), 0);
    // Without this check the count of 0 above would also pass for a run that never played.
    EXPECT_TRUE(walking.out.ends_with("result: success\n"));
}

TEST(run_options_set, whole_numbers_are_stored_in_order_and_anything_else_is_refused) {
    const auto good = runner::parse_options({"--set", "RigidBodyPlayer=1", "--set", "A=-3"});
    ASSERT_EQ(good.error, "");
    ASSERT_EQ(good.options.stored.size(), 2u);
    EXPECT_EQ(good.options.stored[0], (std::pair<std::string, std::int32_t>{"RigidBodyPlayer", 1}));
    EXPECT_EQ(good.options.stored[1].second, -3);
    // In turn: no equals sign, no key, no number, a number above the 32-bit maximum of 2147483647,
    // and no value.
    for (const char* bad : {"RigidBodyPlayer", "=1", "A=x", "A=99999999999", "A="}) {
        const auto r = runner::parse_options({"--set", bad});
        EXPECT_NE(r.error.find("--set needs KEY=N"), std::string::npos) << bad;
    }
}

} // namespace
