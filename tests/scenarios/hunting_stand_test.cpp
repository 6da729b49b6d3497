// The camp's hunting stand in the play scene: the spawned hunter climbs its ladder with his weapon put away and
// comes off at the top onto the platform with it back, or lets go on the way with "Jump"; the rigid-body hunter
// climbs it by its own rules.
#include <gtest/gtest.h>

#include "content/data/hunts.h"
#include "content/parts/walking_player.h"
#include "fp_play_fixture.h"
#include "framework/characters/controller/fp_r_controller.h"
#include "framework/characters/ladder/ladder_climb_system.h"
#include "framework/weapons/inventory/fp_inventory.h"
#include "services/touch_controls.h"

namespace {

constexpr float floor_height = 3;

// Whether the gun in the hunter's hands is out (the inventory keeps its active key while it is put away).
bool gun_out(const TarvikFPSRuntime::FPInventory& inventory) {
    const engine::transform* gun = inventory.GetActiveWeaponTransform();
    return gun != nullptr && gun->object().active_in_hierarchy();
}

class hunting_stand : public fp_play::fixture {
protected:
    // The spawned hunter, his gun out, put 2 m south of the stand's ladder (he faces north, toward it).
    engine::scene_object& hunter_at_the_stand() {
        play(content::beast_mode, 0);
        seconds(3);
        engine::transform* at = game().PlayerTransform.get();
        EXPECT_NE(at, nullptr);
        engine::scene_object* player = &at->object();
        engine::scene_object* ladder = host.find("StandLadder");
        EXPECT_NE(ladder, nullptr);
        const engine::vec3 rungs = ladder->get_component<engine::collider>()->bounds().center;
        const float centre_above_feet = player->get_component<engine::capsule_collider>() != nullptr
                                            ? content::hunter_height / 2
                                            : 0.0f;
        player->transform().set_position({rungs.x, centre_above_feet, rungs.z - 2});
        return *player;
    }
    services::touch_controls& touch() { return host.touch(); }
    // Runs until the test holds (at most `limit` seconds); true when it did.
    template <class Test>
    bool until(Test test, double limit = 10) {
        return host.run_until(test, limit);
    }
};

TEST_F(hunting_stand, the_hunter_climbs_with_his_weapon_away_and_comes_off_onto_the_platform_with_it_back) {
    engine::scene_object& p = hunter_at_the_stand();
    auto& climbing = *p.get_component<TarvikFPSRuntime::LadderClimbSystem>();
    auto& inventory = *p.get_component<TarvikFPSRuntime::FPInventory>();
    ASSERT_TRUE(gun_out(inventory));
    touch().set_axis("Vertical", 1);
    ASSERT_TRUE(until([&] { return climbing.IsClimbing(); }, 2));
    EXPECT_TRUE(until([&] { return !gun_out(inventory); }, 1)) << "the gun goes away for the climb";
    EXPECT_TRUE(climbing.IsClimbing());
    ASSERT_TRUE(until([&] { return !climbing.IsClimbing(); }, 6));
    EXPECT_GT(p.transform().position().y, floor_height) << "it ended with his feet above the floor";
    seconds(0.3); // still pushing forward, he steps off onto the floor
    touch().set_axis("Vertical", 0);
    seconds(1);
    EXPECT_NEAR(p.transform().position().y, floor_height, 0.1f) << "on the platform";
    EXPECT_TRUE(until([&] { return gun_out(inventory); }, 2)) << "the gun is back";
}

TEST_F(hunting_stand, jump_lets_go_of_the_ladder_on_the_way_and_he_drops_back_to_the_ground) {
    engine::scene_object& p = hunter_at_the_stand();
    auto& climbing = *p.get_component<TarvikFPSRuntime::LadderClimbSystem>();
    touch().set_axis("Vertical", 1);
    ASSERT_TRUE(until([&] { return climbing.IsClimbing(); }, 2));
    seconds(1);
    const float height = p.transform().position().y;
    EXPECT_GT(height, 0.8f);
    EXPECT_LT(height, floor_height);
    touch().set_axis("Vertical", 0);
    touch().press("Jump");
    seconds(0.1);
    EXPECT_FALSE(climbing.IsClimbing());
    seconds(2);
    EXPECT_NEAR(p.transform().position().y, 0, 0.1f);
    EXPECT_TRUE(gun_out(*p.get_component<TarvikFPSRuntime::FPInventory>()));
}

TEST_F(hunting_stand, the_rigid_body_hunter_climbs_it_by_its_own_rules_onto_the_platform) {
    store_int(content::rigid_body_player_key, 1);
    engine::scene_object& p = hunter_at_the_stand();
    auto* rigid = p.get_component<TarvikFPSRuntime::FPRController>();
    ASSERT_NE(rigid, nullptr);
    touch().set_axis("Vertical", 1);
    ASSERT_TRUE(until([&] { return rigid->IsClimbing(); }, 3));
    ASSERT_TRUE(until([&] { return !rigid->IsClimbing(); }, 6));
    seconds(1.5);
    touch().set_axis("Vertical", 0);
    seconds(1);
    const float feet = p.transform().position().y - content::hunter_height / 2;
    EXPECT_NEAR(feet, floor_height, 0.1f) << "on the platform";
}

} // namespace
