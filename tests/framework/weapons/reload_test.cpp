/*
 * Runs the one-step and the bullet-by-bullet reload on the simulated clock and checks what moves
 * from the reserve (clipCount) to the magazine (ammoCount), and when. Gun builds a weapon with
 * given counts and stores the time of each finished reload in ends; PressReload starts a reload
 * through the touch controls. Tests take the start time after that press, which has already run a
 * frame, so durations are compared with a tolerance. A reload that is cut short must leave ends
 * untouched.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "framework/core/framework_fixture.h"
#include "framework/weapons/ammo/weapon_default_reload_system.h"
#include "framework/weapons/ammo/weapon_sequential_reload_system.h"
#include "services/touch_controls.h"

namespace framework_tests {
namespace {

using TarvikFPSRuntime::WeaponAmmoSystem;
using TarvikFPSRuntime::WeaponDefaultReloadSystem;
using TarvikFPSRuntime::WeaponSequentialReloadSystem;
using Type = WeaponDefaultReloadSystem::ReloadType;

class ReloadTest : public FrameworkFixture {
protected:
    // The fields are set right after the component is added, before any frame runs. Each call
    // points animator at the newest weapon.
    template <class Reload>
    Reload& Gun(int max, int ammo, int clip) {
        engine::scene_object& o = w.create_object("Rifle");
        animator = &o.add_component<engine::animator>();
        auto& r = o.add_component<Reload>();
        r.maxAmmoCount = max;
        r.ammoCount = ammo;
        r.clipCount = clip;
        r.AddOnEndReloadCallback([this] { ends.push_back(w.time().time); });
        return r;
    }
    // The frame is part of the press: the reload has started when this returns, so IsReloading and
    // the animation state can be checked at once.
    void PressReload() {
        services::touch_controls::current().press("Reload");
        Frames(1);
    }
    engine::animator* animator = nullptr;
    std::vector<double> ends;
};

// One row of the table below: the counts before the reload and those expected after it. The name
// becomes part of the test's name, so it must be unique and use letters, digits and underscores.
struct Transfer {
    const char* name;
    Type type;
    int max, ammo, clip;
    int ammoAfter, clipAfter;
};

class TransferTest : public ReloadTest, public ::testing::WithParamInterface<Transfer> {};

TEST_P(TransferTest, one_step_reload_moves_bullets_by_its_type) {
    const Transfer t = GetParam();
    auto& r = Gun<WeaponDefaultReloadSystem>(t.max, t.ammo, t.clip);
    r.reloadType = t.type;
    PressReload();
    EXPECT_TRUE(r.IsReloading());
    // Longer than the 4 s full reload, the slower of the two, so each row has finished whichever
    // one it takes.
    Seconds(4.1);
    EXPECT_FALSE(r.IsReloading());
    EXPECT_EQ(r.ammoCount, t.ammoAfter);
    EXPECT_EQ(r.clipCount, t.clipAfter);
    EXPECT_LE(r.ammoCount, r.maxAmmoCount) << "never past the capacity";
}

// Default tops the magazine up: 20 of 30 needs 10, so a reserve of 15 leaves 5, and a reserve of 8
// gives 28 and 0. Realistic drops the rounds left in the magazine: 20 are lost, 30 come out of
// 100, and 70 remain. A magazine above capacity is cut to it without refunding the reserve, 35 to
// 30 with 50 kept. One below zero counts as empty, so -4 takes 30 and not 34.
INSTANTIATE_TEST_SUITE_P(
    Reload, TransferTest,
    ::testing::Values(Transfer{"fills_from_a_large_reserve", Type::Default, 30, 20, 15, 30, 5},
                      Transfer{"takes_a_small_reserve_whole", Type::Default, 30, 20, 8, 28, 0},
                      Transfer{"exact_reserve", Type::Default, 30, 20, 10, 30, 0},
                      Transfer{"empty_reserve_moves_nothing", Type::Default, 30, 20, 0, 20, 0},
                      Transfer{"full_magazine_moves_nothing", Type::Default, 30, 30, 50, 30, 50},
                      Transfer{"magazine_above_capacity_grows_no_reserve", Type::Default, 30, 35, 50, 30, 50},
                      Transfer{"magazine_below_zero_loses_no_extra", Type::Default, 30, -4, 50, 30, 20},
                      Transfer{"below_zero_small_reserve", Type::Default, 30, -4, 8, 8, 0},
                      Transfer{"realistic_swaps_the_magazine", Type::Realistic, 30, 20, 100, 30, 70},
                      Transfer{"realistic_small_reserve_goes_in_whole", Type::Realistic, 30, 20, 12, 12, 0},
                      Transfer{"realistic_full_magazine_moves_nothing", Type::Realistic, 5, 5, 20, 5, 20},
                      Transfer{"realistic_magazine_above_capacity_takes_nothing", Type::Realistic, 5, 7, 20, 5, 20},
                      Transfer{"realistic_one_round_short_swaps", Type::Realistic, 5, 4, 20, 5, 15}),
    [](const ::testing::TestParamInfo<Transfer>& i) { return std::string(i.param.name); });

TEST_F(ReloadTest, an_empty_magazine_takes_the_full_reload_and_a_part_filled_one_the_base_reload) {
    auto& empty = Gun<WeaponDefaultReloadSystem>(30, 0, 100);
    PressReload();
    const double started = w.time().time;
    Seconds(5);
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_NEAR(ends[0] - started, 4.0, 0.05);
    EXPECT_EQ(empty.ammoCount, 30);
    EXPECT_EQ(animator->state_calls().back().state, TarvikFPSRuntime::AnimatorState("Full Reload").GetNameHash());

    // Ten rounds left in the magazine select the base reload, which takes 3 s instead of 4.
    empty.ammoCount = 10;
    PressReload();
    const double again = w.time().time;
    Seconds(4);
    ASSERT_EQ(ends.size(), 2u);
    EXPECT_NEAR(ends[1] - again, 3.0, 0.05);
    EXPECT_EQ(animator->state_calls().back().state, TarvikFPSRuntime::AnimatorState("Base Reload").GetNameHash());
}

TEST_F(ReloadTest, a_press_during_a_reload_is_refused_and_switching_off_ends_it_without_bullets) {
    auto& r = Gun<WeaponDefaultReloadSystem>(30, 10, 100);
    PressReload();
    Seconds(1);
    PressReload();
    // 3.2 s after the first press, the 3 s base reload is over. Had the second press restarted it
    // at 1 s, it would still be running and ends would be empty.
    Seconds(2.2);
    EXPECT_EQ(ends.size(), 1u) << "the second press did not restart the reload";
    EXPECT_EQ(r.ammoCount, 30);

    r.ammoCount = 10;
    PressReload();
    Seconds(1);
    // Disabling ends the reload at once. The 4 s after enabling exceed a whole base reload, so one
    // that resumed or restarted would show in the counts.
    r.set_enabled(false);
    EXPECT_FALSE(r.IsReloading());
    r.set_enabled(true);
    Seconds(4);
    EXPECT_EQ(r.ammoCount, 10) << "the stopped reload moved nothing";
    EXPECT_EQ(ends.size(), 1u) << "and raised no end";
}

// Five rounds are missing but the reserve holds two, so two iterations run. The time is 1 s to
// start, 1.25 s per bullet and 1 s to end: 4.5 s here.
TEST_F(ReloadTest, sequential_reload_moves_what_the_reserve_has_one_bullet_per_iteration) {
    auto& r = Gun<WeaponSequentialReloadSystem>(8, 3, 2);
    int iterations = 0;
    r.AddOnIterationReloadCallback([&] { ++iterations; });
    PressReload();
    const double started = w.time().time;
    Seconds(6);
    EXPECT_EQ(iterations, 2);
    EXPECT_EQ(r.ammoCount, 5);
    EXPECT_EQ(r.clipCount, 0);
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_NEAR(ends[0] - started, 1 + 2 * 1.25 + 1, 0.1) << "a frame at most per wait";

    r.ammoCount = 3;
    r.clipCount = 100;
    PressReload();
    const double full = w.time().time;
    Seconds(10);
    EXPECT_EQ(r.ammoCount, 8);
    EXPECT_EQ(r.clipCount, 95);
    EXPECT_NEAR(ends[1] - full, 8.25, 0.15) << "5 bullets: 1 + 5 x 1.25 + 1";
}

TEST_F(ReloadTest, loot_fills_the_reserve_up_to_its_capacity) {
    auto& r = Gun<WeaponDefaultReloadSystem>(30, 12, 450);
    r.AddAmmo(100);
    // 450 + 100 would be 550, so the reserve stops at its capacity of 512 and the surplus is
    // dropped.
    EXPECT_EQ(r.clipCount, 512);
    EXPECT_EQ(r.ammoCount, 12);
    // Fullness is judged by the reserve here, as the magazine holds 12 of 30.
    EXPECT_TRUE(r.IsFull());
    r.SetClipCount(900);
    EXPECT_EQ(r.clipCount, 512);

    // The plain ammo system puts loot straight into ammoCount, so maxAmmoCount is its limit: 5
    // offered, 3 kept.
    WeaponAmmoSystem& magazine = w.create_object("Grenades").add_component<WeaponAmmoSystem>();
    magazine.maxAmmoCount = 3;
    magazine.AddAmmo(5);
    EXPECT_EQ(magazine.ammoCount, 3);
    magazine.AmmoSubtraction();
    EXPECT_TRUE(magazine.HasAmmo());
}

TEST_F(ReloadTest, a_realistic_reload_of_an_empty_magazine_plays_the_full_reload_and_takes_a_magazine) {
    auto& r = Gun<WeaponDefaultReloadSystem>(30, 0, 100);
    r.reloadType = Type::Realistic;
    PressReload();
    const double started = w.time().time;
    EXPECT_EQ(animator->state_calls().back().state, TarvikFPSRuntime::AnimatorState("Full Reload").GetNameHash());
    // Past the 3 s of a base reload but short of the 4 s full one, so a reload that used the wrong
    // time would already have moved rounds.
    Seconds(3.5);
    EXPECT_EQ(r.ammoCount, 0) << "nothing moves before the full reload time";
    Seconds(1);
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_NEAR(ends[0] - started, 4.0, 0.05);
    EXPECT_EQ(r.ammoCount, 30);
    EXPECT_EQ(r.clipCount, 70);
}

TEST_F(ReloadTest, a_sequential_reload_cut_short_keeps_the_bullets_moved_and_ends_nothing) {
    auto& r = Gun<WeaponSequentialReloadSystem>(8, 3, 10);
    int iterations = 0;
    r.AddOnIterationReloadCallback([&] { ++iterations; });
    PressReload();
    Seconds(1 + 2 * 1.25 + 0.5); // two bullets in, the third under way
    // 4 s have passed. The third bullet would land at 1 + 3 x 1.25 = 4.75 s, so the cut falls in
    // the middle of its iteration.
    ASSERT_EQ(iterations, 2);
    r.object().set_active(false);
    EXPECT_FALSE(r.IsReloading());
    r.object().set_active(true);
    Seconds(8);
    EXPECT_EQ(iterations, 2) << "no bullet after the cut";
    // The two bullets that moved stay moved: 3 + 2 in the magazine, 10 - 2 in the reserve.
    EXPECT_EQ(r.ammoCount, 5);
    EXPECT_EQ(r.clipCount, 8);
    EXPECT_TRUE(ends.empty());
    PressReload();
    // Three bullets are still missing, so the new reload takes 1 + 3.75 + 1 = 5.75 s, with 0.2 s
    // to spare for frame rounding.
    Seconds(1 + 3 * 1.25 + 1 + 0.2);
    EXPECT_EQ(r.ammoCount, 8) << "a new press reloads the rest";
    EXPECT_EQ(r.clipCount, 5);
    EXPECT_EQ(ends.size(), 1u);
}

TEST_F(ReloadTest, a_sequential_reload_with_an_empty_reserve_plays_its_start_and_end_only) {
    auto& r = Gun<WeaponSequentialReloadSystem>(8, 3, 0);
    int iterations = 0;
    r.AddOnIterationReloadCallback([&] { ++iterations; });
    PressReload();
    const double started = w.time().time;
    Seconds(3);
    EXPECT_EQ(iterations, 0);
    EXPECT_EQ(r.ammoCount, 3);
    EXPECT_EQ(r.clipCount, 0);
    // An empty reserve does not refuse the reload: the end callback still fires once, after the
    // start and end phases of 1 s each.
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_NEAR(ends[0] - started, 2.0, 0.1) << "start and end, no bullet";
}

} // namespace
} // namespace framework_tests
