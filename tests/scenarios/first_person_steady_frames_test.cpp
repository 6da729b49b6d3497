// Counts heap allocations over steady frames of the first-person play scene: a hunting level counting down with
// its kill text, the same with the rifle firing, the largest beast hunt with its tigers striking under fire, and a
// jeep level driven by the built-in player, and the AI range with its soldiers patrolling and the gunner firing,
// must run without asking the heap once warm.
#include <gtest/gtest.h>

#include <string>

#include "content/scenes/gameplay_scene.h"
#include "framework/characters/ai/core/ai_core.h"
#include "framework/characters/health/fp_health.h"
#include "framework/core/pooling/pool_manager.h"
#include "framework/weapons/ammo/weapon_reload_system.h"
#include "framework/weapons/animation/bullet_shell.h"
#include "missions/GameController.h"
#include "missions/TimeUpScript.h"
#include "services/touch_controls.h"
#include "shell/PlayerPrefsHandler.h"
#include "support/scene_host.h"

// The program's one counting allocator, shared with the benchmarks.
#include "bench/alloc_counter_impl.h"

namespace {

long allocations_over(support::scene_host& host, int frames) {
    const std::size_t before = bench::allocations.load();
    host.frames(frames);
    return static_cast<long>(bench::allocations.load() - before);
}

TEST(first_person_steady_frames, a_hunting_level_counts_down_without_the_heap) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "routine frames use the heap under the address sanitizer";
#endif
    support::scene_host host{support::first_start::skipped};
    host.store().set_int(PlayerPrefsHandler::PP_CurrentMode, content::jungle_mode);
    ASSERT_TRUE(host.start("GamePlay"));
    host.frames(120);
    EXPECT_EQ(allocations_over(host, 120), 0);
}

TEST(first_person_steady_frames, a_hunting_level_with_the_rifle_firing_runs_without_the_heap) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "routine frames use the heap under the address sanitizer";
#endif
    support::scene_host host{support::first_start::skipped};
    host.store().set_int(PlayerPrefsHandler::PP_CurrentMode, content::beast_mode);
    ASSERT_TRUE(host.start("GamePlay"));
    host.frames(60);
    const auto guns = host.world().find_objects_of_type<TarvikFPSRuntime::WeaponReloadSystem>();
    ASSERT_EQ(guns.size(), 1u) << "the rifle is up";
    guns.front()->maxAmmoCount = guns.front()->ammoCount = 100000; // keeps firing through the count
    host.touch().hold("Shoot");
    // 25 s of fire: the shells' pool has grown to what their 4 s in the world needs, and the recorders of the gun's
    // animator and sound (the last 128 calls each) are full.
    host.frames(1500);
    EXPECT_EQ(allocations_over(host, 240), 0);
    EXPECT_LT(guns.front()->ammoCount, 100000 - 40) << "it fired all along";
}

// The largest beast hunt with the hunter unkillable and the clock held, the rifle firing from the first second.
struct beast_hunt_under_fire {
    beast_hunt_under_fire() {
        host.store().set_int(PlayerPrefsHandler::PP_CurrentMode, content::beast_mode);
        host.store().set_int(std::to_string(content::beast_mode) + PlayerPrefsHandler::PP_CurrentLevel, 9);
        started = host.start("GamePlay");
        if (!started) return;
        health = GameController::instance->PlayerTransform->object().get_component<TarvikFPSRuntime::FPHealth>();
        health->maxHealth = 1 << 30;
        health->health = health->maxHealth;
        TimeUpScript::instance->SetLevelTime(1e6f);
        host.frames(60);
        const auto guns = host.world().find_objects_of_type<TarvikFPSRuntime::WeaponReloadSystem>();
        if (guns.size() != 1) return;
        rifle = guns.front();
        rifle->maxAmmoCount = rifle->ammoCount = 100000;
    }
    int shells_in_world() const {
        return static_cast<int>(host.world().find_objects_of_type<TarvikFPSRuntime::BulletShell>(true).size());
    }
    support::scene_host host{support::first_start::skipped};
    bool started = false;
    TarvikFPSRuntime::FPHealth* health = nullptr;
    TarvikFPSRuntime::WeaponReloadSystem* rifle = nullptr;
};

TEST(first_person_steady_frames, the_rifles_shells_are_copied_as_the_hunt_loads_not_while_it_fires) {
    beast_hunt_under_fire hunt;
    ASSERT_TRUE(hunt.started);
    ASSERT_NE(hunt.rifle, nullptr) << "the rifle is up";
    // A shot each 0.12 s for a shell's 4 s, and one more: the pool holds them (switched off) before the first shot.
    const auto* pool =
        TarvikFPSRuntime::Singleton<TarvikFPSRuntime::PoolManager>::Instance()->GetPoolContainer("Rifle Shell");
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(pool->GetLength(), 35);
    const int before = hunt.shells_in_world();
    hunt.host.touch().hold("Shoot");
    hunt.host.frames(600);
    EXPECT_LT(hunt.rifle->ammoCount, 100000 - 50) << "it fired all along";
    EXPECT_EQ(hunt.shells_in_world(), before) << "no shell copied mid-hunt";
    EXPECT_GT(pool->GetLength(), 0) << "the pool never ran dry";
}

TEST(first_person_steady_frames, a_beast_hunt_with_tigers_striking_and_the_rifle_firing_runs_without_the_heap) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "routine frames use the heap under the address sanitizer";
#endif
    beast_hunt_under_fire hunt;
    ASSERT_TRUE(hunt.started);
    ASSERT_NE(hunt.rifle, nullptr) << "the rifle is up";
    hunt.host.touch().hold("Shoot");
    // 7 s: every copy of the pool has been out once and back (4 s each), the first strikes have landed.
    hunt.host.frames(420);
    const long health_before = hunt.health->GetHealth();
    const int ammo_before = hunt.rifle->ammoCount;
    EXPECT_EQ(allocations_over(hunt.host, 360), 0);
    EXPECT_LT(hunt.health->GetHealth(), health_before) << "the tigers struck the hunter while counted";
    EXPECT_LT(hunt.rifle->ammoCount, ammo_before - 30) << "the rifle fired while counted";
}

TEST(first_person_steady_frames, a_jeep_level_drives_without_the_heap) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "routine frames use the heap under the address sanitizer";
#endif
    support::scene_host host{support::first_start::skipped};
    host.store().set_int(PlayerPrefsHandler::PP_CurrentMode, content::jeep_mode);
    host.autoplay();
    ASSERT_TRUE(host.start("GamePlay"));
    host.frames(120);
    EXPECT_EQ(allocations_over(host, 60), 0);
}

// The soldiers' beats walked round, the gunner's magazines emptied and reloaded at the unkillable hunter by the
// gate, their steps, sight, IK and look-at all running (the trace's report lines are built only when heard).
TEST(first_person_steady_frames, the_ai_range_with_its_gunner_firing_runs_without_the_heap) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "routine frames use the heap under the address sanitizer";
#endif
    support::scene_host host{support::first_start::skipped};
    ASSERT_TRUE(host.start("AIRange"));
    auto* health = GameController::instance->PlayerTransform->object().get_component<TarvikFPSRuntime::FPHealth>();
    health->maxHealth = 1 << 30;
    health->health = health->maxHealth;
    TimeUpScript::instance->SetLevelTime(1e6f);
    host.frames(2400);
    EXPECT_EQ(allocations_over(host, 600), 0);
    const auto* gunner = host.world().find("Gunner_0")->get_component<TarvikFPSRuntime::AI::AICore>();
    EXPECT_EQ(gunner->GetActiveBehaviour()->GetName(), "Fire") << "still firing";
}

} // namespace
