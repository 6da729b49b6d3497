// The hunting levels of "GamePlay" with their own herds: every level's kill target and loops, the herd walking
// its loops on the level's navigation mesh, and a hunter who waits at the camp being killed by the predators.
#include <gtest/gtest.h>

#include <string>

#include "content/parts/hunt_herds.h"
#include "content/scenes/gameplay_scene.h"
#include "engine/nav/nav_agent.h"
#include "engine/nav/nav_mesh.h"
#include "fp_play_fixture.h"
#include "framework/characters/health/fp_health.h"
#include "missions/EnemyScript.h"
#include "missions/FlyingAi.h"

namespace {

using content::beast_mode;
using content::jungle_mode;

// Adds one way to reach the player: through the game controller's PlayerTransform, so a test gets
// the hunter that is in play without knowing which template he came from. It has to follow play(),
// which starts the level.
class hunting_levels : public fp_play::fixture {
protected:
    // The spawned player's health (the player glue registers the player with the level).
    TarvikFPSRuntime::FPHealth& player_health() {
        engine::transform* at = game().PlayerTransform.get();
        engine::scene_object* player = at != nullptr ? &at->object() : nullptr;
        EXPECT_NE(player, nullptr) << "the player glue registers the spawned player";
        return *player->get_component<TarvikFPSRuntime::FPHealth>();
    }
};

TEST_F(hunting_levels, every_level_counts_its_herd_and_birds_and_walks_them_on_its_mesh) {
    // One fixture plays through every level of both modes. The herd, birds and homes are fetched
    // again on each pass, because they belong to the level that was just started.
    for (int mode : {beast_mode, jungle_mode}) {
        const auto levels = mode == beast_mode ? content::beast_levels() : content::jungle_levels();
        for (int level = 0; level < static_cast<int>(levels.size()); ++level) {
            const content::hunt_level& l = levels[static_cast<std::size_t>(level)];
            play(mode, level);
            SCOPED_TRACE("mode " + std::to_string(mode) + " level " + std::to_string(level));
            EXPECT_EQ(game().TotalKills, l.herd);
            // An assertion here ends the whole test, later levels included; without a mesh the
            // path checks below would have nothing to say.
            ASSERT_NE(engine::nav_mesh::current(), nullptr) << "the level's ground carries a mesh";
            const auto herd = level_object(mode, level)->get_components_in_children<EnemyScript>();
            const auto birds = level_object(mode, level)->get_components_in_children<FlyingAi>();
            EXPECT_EQ(static_cast<int>(birds.size()), content::birds_in(l));
            // Filled in the order of herd, so homes[i] is where herd[i] stood before the walk.
            std::vector<engine::vec3> homes;
            for (EnemyScript* e : herd) {
                EXPECT_GE(e->waypoints.size(), 3u);
                homes.push_back(e->transform().position());
            }
            seconds(3);
            for (std::size_t i = 0; i < herd.size(); ++i) {
                // Both checks are needed: an animal can hold a path and stand still, or be moved
                // without one. The distance is a straight line from its start, not the length
                // walked, so 2 m in 3 s asks for roughly 0.7 m/s away from home.
                EXPECT_TRUE(herd[i]->navMeshAgent->has_path()) << herd[i]->object().name();
                EXPECT_GT(engine::distance(herd[i]->transform().position(), homes[i]), 2.0f)
                    << herd[i]->object().name() << " walks its loop";
            }
            for (FlyingAi* b : birds) EXPECT_GT(b->transform().position().y, 5.0f) << "the bird circles aloft";
        }
    }
}

TEST_F(hunting_levels, kill_targets_rise_with_the_level) {
    for (auto levels : {content::beast_levels(), content::jungle_levels()}) {
        EXPECT_LE(levels.front().herd, levels.back().herd);
        // Neighbours may be equal: targets of 4, 4, 6 pass, while 4, 3 fails.
        for (std::size_t i = 1; i < levels.size(); ++i) EXPECT_GE(levels[i].herd, levels[i - 1].herd);
    }
}

TEST_F(hunting_levels, a_hunter_who_waits_at_the_camp_is_killed_and_the_level_fails_three_seconds_later) {
    play(beast_mode, 0);
    TarvikFPSRuntime::FPHealth& health = player_health();
    // No input is given, so the hunter stays where he was spawned; 120 s is only the upper limit,
    // and the run stops as soon as he is dead.
    const bool dead = host.run_until([&] { return !health.IsAlive(); }, 120);
    ASSERT_TRUE(dead) << "the lion prowls out to the camp; health " << health.GetHealth();
    // Read right after the run stops, so the delay is measured from the death and not from the
    // start of the level.
    const double died = host.time();
    ASSERT_TRUE(host.run_until([&] { return shown("Level_Failed_Pannel"); }, 10));
    // The 10 s above only bounds the wait; this line checks the real delay, to within about three
    // frames of 1/60 s.
    EXPECT_NEAR(host.time() - died, TarvikFPSRuntime::ObjectHealth::LevelFailDelay, 0.05);
}

} // namespace
