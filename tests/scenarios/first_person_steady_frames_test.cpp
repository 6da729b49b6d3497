// Counts heap allocations over steady frames of the first-person play scene: a hunting level counting down with
// its kill text, the same with the rifle firing, and a jeep level driven by the built-in player, must run without
// asking the heap once warm.
#include <gtest/gtest.h>

#include "content/scenes/gameplay_scene.h"
#include "framework/weapons/ammo/weapon_reload_system.h"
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

} // namespace
