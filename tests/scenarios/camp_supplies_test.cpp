// The camp of a hunting level: the hunter loots ammunition, health kits and guns by looking at them, drops his gun
// and loots it back, swaps it for the spare one, and carries and throws the crates by the campfire; the camp's
// spawner restocks what was taken.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "content/data/hunts.h"
#include "content/parts/camp_supplies.h"
#include "content/parts/hunting_terrain.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"
#include "fp_play_fixture.h"
#include "framework/characters/controller/fp_c_controller.h"
#include "framework/characters/health/fp_health.h"
#include "framework/characters/ragdoll/fp_adaptive_ragdoll.h"
#include "framework/characters/ragdoll/ragdoll_report.h"
#include "framework/characters/spawn/respawn_handler.h"
#include "framework/characters/spawn/spawn_report.h"
#include "framework/weapons/ammo/weapon_reload_system.h"
#include "framework/weapons/grab/grab_joint.h"
#include "framework/weapons/grab/grabbing_system.h"
#include "framework/weapons/inventory/drop_report.h"
#include "framework/weapons/inventory/fp_inventory.h"
#include "framework/weapons/loot/loot_object_base.h"
#include "framework/weapons/loot/loot_report.h"
#include "services/touch_controls.h"

namespace {

using namespace TarvikFPSRuntime;
using engine::vec3;
using Lines = std::vector<std::string>;

// Plays hunts in the camp and compares what the game reports and shows with what the hunter did
// there. A test calls hunt_from first: it hooks up the three report observers, starts the hunt,
// places the hunter and fills the hunter and eye pointers, which are null until then. From there
// look_at and press work the on-screen controls, so looting, dropping and grabbing run through the
// game's own update rather than direct calls. Results are read from the collected report lines,
// the inventory and the objects in the world, after enough seconds have been run for them to take
// effect.
class camp_supplies : public fp_play::fixture {
protected:
    // The first beast hunt, the hunter standing at `at` in the camp, his gun up.
    void hunt_from(vec3 at) {
        // The observers go in before play(), because the stands report their first spawns while
        // the hunt is starting; added later, they would miss the five lines the first test counts.
        LootReport::AddObserver([this](std::string_view l) { loots.emplace_back(l); });
        DropReport::AddObserver([this](std::string_view l) { drops.emplace_back(l); });
        SpawnReport::AddObserver([this](std::string_view l) { spawns.emplace_back(l); });
        play(content::beast_mode, 0);
        hunter = host.world().find_objects_of_type<FPCController>().front();
        hunter->transform().set_position(at);
        eye = &hunter->object().find_child("CameraPivot/PlayerCamera")->transform();
        seconds(2); // the glue brings the gun up again half a second in
        // ASSERT_ macros return from the function they stand in without a value, so this helper
        // has to stay void.
        ASSERT_TRUE(inventory().HasActiveWeapon());
        ASSERT_FALSE(inventory().InventoryBusy());
    }
    FPInventory& inventory() { return *hunter->object().get_component<FPInventory>(); }
    // Looks the gun up through the active weapon at the moment of the call, so a weapon must be in
    // hand. A reference kept from it goes on meaning that gun after a swap or a drop.
    WeaponReloadSystem& gun() {
        return *inventory().GetActiveWeaponTransform()->object().get_component<WeaponReloadSystem>();
    }
    engine::scene_object* find(const std::string& name) const { return host.world().find(name); }
    // Turns the hunter's look onto the point through the on-screen look controls, as a thumb would.
    void look_at(vec3 point) {
        services::touch_controls& touch = services::touch_controls::current();
        // At most 600 frames of turning; the loop normally leaves early through the tolerance
        // check below.
        for (int i = 0; i < 600; ++i) {
            // Both directions are taken anew in each frame, since the eye turns, and may shift,
            // with the look.
            const vec3 d = (point - eye->position()).normalized();
            const vec3 f = eye->forward();
            // Yaw is measured from +z towards +x, hence atan2(x, z) and not the usual (y, x).
            const float yaw = std::atan2(d.x, d.z) - std::atan2(f.x, f.z);
            // Takes the short way round: from 170 to -170 degrees the plain difference is -340,
            // which remainder() turns into +20. The factor 57.2958 converts radians to degrees.
            const float wrapped = std::remainder(yaw, 2 * 3.14159265f) * 57.2958f;
            // For unit vectors asin(y) is the angle above the horizon, which is why d was
            // normalized.
            const float pitch = (std::asin(d.y) - std::asin(f.y)) * 57.2958f;
            if (std::fabs(wrapped) < 0.3f && std::fabs(pitch) < 0.3f) break;
            // The push is proportional to the error: 30 degrees or more gives full deflection, 15
            // gives half, so the turn slows as it nears the point and does not swing past it.
            touch.set_axis("Mouse X", std::clamp(wrapped / 30, -1.0f, 1.0f));
            touch.set_axis("Mouse Y", std::clamp(pitch / 30, -1.0f, 1.0f));
            host.frame();
        }
        // The thumb comes off both axes; left as they were, they would go on turning the look
        // while the test checks its results.
        touch.set_axis("Mouse X", 0);
        touch.set_axis("Mouse Y", 0);
        seconds(0.3);
    }
    // Runs a moment of play after the press, so that the game has handled it by the time the
    // caller looks at the outcome.
    void press(const char* button) {
        services::touch_controls::current().press(button);
        seconds(0.1);
    }

    FPCController* hunter = nullptr;
    engine::transform* eye = nullptr;
    // Report lines in the order they arrived, so back() is the latest event of its kind.
    Lines loots, drops, spawns;
};

TEST_F(camp_supplies, they_come_out_with_a_hunt_the_stores_spawned_on_their_stands) {
    hunt_from({-6, 0, -6});
    engine::scene_object* camp = host.world().find(content::camp_supplies_name);
    ASSERT_NE(camp, nullptr);
    // Counts by the start of the line, so the rest of the report may change without breaking this;
    // exactly one match rules out a stand that spawned twice.
    EXPECT_EQ(std::count_if(spawns.begin(), spawns.end(),
                            [](const std::string& l) { return l.starts_with("spawned Rifle Ammo Stand"); }),
              1);
    EXPECT_EQ(spawns.size(), 5u) << "four ammunition stands and a health kit's";
    EXPECT_NE(find("Spare Shotgun"), nullptr);
    EXPECT_NE(find("Crate_0"), nullptr);
    // The pick-ups lie on their own layer, which the hunter's capsule passes through (a box bobbing up into it
    // would lift him off his feet at a speed that throws him limp).
    EXPECT_EQ(find("Rifle Ammo")->layer(), content::pickup_layer);
    EXPECT_FALSE(engine::physics_world::current()->layers_collide(content::pickup_layer, hunter->object().layer()));
    EXPECT_TRUE(engine::physics_world::current()->layers_collide(content::pickup_layer, 0)) << "they lie on the ground";
    // The spare gun lies on the ground, neither sunk into it nor floating.
    const engine::bounds shotgun = find("Spare Shotgun")->get_component<engine::collider>()->bounds();
    // Compares the lowest point of the gun's bounds with the terrain height under its centre, to
    // within 2 cm either way.
    EXPECT_NEAR(shotgun.min().y, content::hunting_ground_height(shotgun.center.x, shotgun.center.z), 0.02f);
}

TEST_F(camp_supplies, an_ammunition_box_tops_the_reserve_up_after_a_magazine_and_is_restocked_later) {
    hunt_from({-4, 0, -6});
    WeaponReloadSystem& rifle = gun();
    ASSERT_EQ(rifle.clipCount, 120);
    // Writes the reserve directly instead of firing: 90 is 30 short of the full 120, exactly one
    // box's worth, so the loot brings it back to 120.
    rifle.clipCount = 90; // a magazine spent and reloaded
    engine::scene_object* box = find("Rifle Ammo");
    ASSERT_NE(box, nullptr);
    look_at(box->transform().position());
    seconds(0.5);
    EXPECT_EQ(rifle.clipCount, 120) << "30 rounds into the reserve";
    // The line ends in magazine and reserve after the loot, 30/120, so it has to be reported once
    // the rounds are in.
    EXPECT_NE(std::find(loots.begin(), loots.end(), "Rifle Ammo ammo 30 Rifle 30/120"), loots.end());
    seconds(1);
    EXPECT_EQ(find("Rifle Ammo"), nullptr) << "taken";
    // The box was gone from reach by the reserve check above, so with the second before this at
    // least 31 s have passed, a second more than the restock delay.
    seconds(30);
    EXPECT_NE(find("Rifle Ammo"), nullptr) << "restocked 30 s after";
    // The latest spawn line must be this stand's, as no other stand was emptied.
    EXPECT_TRUE(spawns.back().starts_with("respawned Rifle Ammo Stand"));
    EXPECT_TRUE(spawns.back().ends_with("rule Supplies/Restock (HUD)"));
}

TEST_F(camp_supplies, a_full_reserve_leaves_the_box_where_it_is_and_a_health_kit_heals_a_bitten_hunter) {
    hunt_from({2, 0, -6});
    auto* health = hunter->object().get_component<FPHealth>();
    engine::scene_object* kit = find("Camp Health Kit");
    ASSERT_NE(kit, nullptr);
    look_at(kit->transform().position());
    seconds(0.5);
    EXPECT_NE(find("Camp Health Kit"), nullptr) << "a hunter at full health leaves it";
    // Looks away before the bite, so the kit is met by a fresh look with the hunter already hurt.
    look_at(eye->position() + vec3{0, 0, 5});
    health->TakeDamage(60); // a bite
    look_at(kit->transform().position());
    seconds(0.5);
    // Exactly one loot in the whole test, which also proves that the first look, at full health,
    // took nothing.
    ASSERT_EQ(loots.size(), 1u);
    EXPECT_TRUE(loots[0].starts_with("Camp Health Kit health 50 health ")) << "50 points";
    // Starting from 100, the bite leaves 40 and the kit's 50 points make 90; a higher value passes
    // too.
    EXPECT_GE(health->GetHealth(), 90);
}

TEST_F(camp_supplies, a_dropped_rifle_lies_in_the_world_and_the_loot_button_takes_it_back_up) {
    hunt_from({0, 0, 4});
    // Kept from before the drop, because afterwards there is no active weapon to ask for it.
    const auto rifle = inventory().GetActiveWeaponItem();
    press("Drop");
    seconds(1.5);
    EXPECT_FALSE(inventory().ContainsWeapon(rifle));
    ASSERT_EQ(drops.size(), 1u);
    EXPECT_TRUE(drops[0].starts_with("Rifle as Rifle Drop at "));
    engine::scene_object* dropped = find("Rifle Drop");
    ASSERT_NE(dropped, nullptr);
    const vec3 at = dropped->transform().position();
    EXPECT_LT(at.y, 0.3f) << "it lies on the ground";
    // Stands him 1.5 m short of the gun on the -z side, on the ground, so that it lies ahead of
    // him and within reach.
    hunter->transform().set_position({at.x, 0, at.z - 1.5f});
    seconds(0.2);
    look_at(at);
    seconds(0.5);
    // Half a second of looking was enough for the ammunition box, but a weapon must not be taken
    // by the look alone.
    EXPECT_FALSE(inventory().HasActiveWeapon()) << "the loot button is waited for";
    press("Loot Weapon");
    seconds(1.5);
    ASSERT_TRUE(inventory().HasActiveWeapon());
    EXPECT_EQ(inventory().GetActiveWeaponTransform()->object().name(), "Rifle");
    EXPECT_NE(std::find(loots.begin(), loots.end(), "Rifle Drop weapon Rifle"), loots.end());
}

TEST_F(camp_supplies, the_spare_shotgun_swaps_for_the_rifle_which_is_thrown) {
    hunt_from({4, 0, -6.5f});
    engine::scene_object* spare = find("Spare Shotgun");
    ASSERT_NE(spare, nullptr);
    look_at(spare->transform().position());
    // Pressed with the rifle still in hand, unlike the test above, so the loot has to be a swap.
    press("Loot Weapon");
    seconds(2);
    ASSERT_TRUE(inventory().HasActiveWeapon());
    EXPECT_EQ(inventory().GetActiveWeaponTransform()->object().name(), "Shotgun");
    EXPECT_EQ(inventory().GetActiveWeaponKey(), engine::key_code::digit1) << "in the rifle's slot";
    ASSERT_FALSE(drops.empty());
    EXPECT_TRUE(drops.back().starts_with("Rifle as Rifle Drop")) << "the rifle flies out of his hands";
}

TEST_F(camp_supplies, a_crate_by_the_campfire_is_carried_and_thrown_and_the_gun_comes_back) {
    hunt_from({1.2f, 0, -1});
    engine::scene_object* crate = find("Crate_1");
    ASSERT_NE(crate, nullptr);
    look_at(crate->transform().position());
    press("F");
    auto* hands = hunter->object().get_component<GrabbingSystem>();
    ASSERT_TRUE(hands->IsGrabbing());
    // Turns towards +z with the crate in hand, so the check below shows that it follows the look.
    look_at(eye->position() + vec3{0, 0, 5});
    seconds(1);
    // The holding point in the eye's own space: 0.35 to the left, 0.5 down and 2 ahead.
    const vec3 hold = eye->transform_point({-0.35f, -0.5f, 2});
    EXPECT_LT(engine::vec3::distance(crate->transform().position(), hold), 0.2f) << "held up in front";
    EXPECT_FALSE(inventory().GetActiveWeaponTransform()->object().active_self()) << "the gun put away";
    // While a crate is held, the shoot button throws it.
    press("Shoot");
    EXPECT_FALSE(hands->IsGrabbing());
    const vec3 v = crate->get_component<engine::rigid_body>()->velocity();
    // Speed is impulse over mass, 20 / 8 = 2.5. He looks level, so taking the part along his look
    // leaves out the fall that gravity has added since the throw.
    EXPECT_NEAR(engine::vec3::dot(v, eye->forward()), 2.5f, 0.5f) << "an impulse of 20 on 8 kg, the way he looks";
    seconds(1.5);
    EXPECT_TRUE(inventory().GetActiveWeaponTransform()->object().active_self()) << "the gun back up";
}

TEST_F(camp_supplies, stepping_off_the_lookout_throws_the_hunter_limp_and_he_gets_up_below_it) {
    std::vector<std::string> bodies;
    RagdollReport::AddObserver([&](std::string_view l) { bodies.emplace_back(l); });
    hunt_from({-18, 0, -1});
    // Faces him along +z first, since pushing the stick forward walks him the way he looks.
    look_at(eye->position() + vec3{0, 0, 10});
    services::touch_controls& touch = services::touch_controls::current();
    touch.set_axis("Vertical", 1);
    auto* limp = hunter->object().get_component<FPAdaptiveRagdoll>();
    float highest = 0;
    // Stops on the frame he goes limp, with 900 frames as the limit if he does not; the peak
    // height is gathered on the way because he is lower again by the end.
    for (int i = 0; i < 900 && !limp->IsRagdolled(); ++i) {
        host.frame();
        highest = std::max(highest, hunter->transform().position().y);
    }
    touch.set_axis("Vertical", 0);
    EXPECT_GT(highest, 6.5f) << "up the ramp onto the rock";
    ASSERT_TRUE(limp->IsRagdolled()) << "off its north side";
    EXPECT_GT(hunter->transform().position().z, 15);
    // Waits up to 300 * 0.05 = 15 s for the ragdoll to hand the body back to the animation.
    for (int i = 0; i < 300 && !limp->RagdollStateIs(CharacterRagdoll::RagdollState::Animated); ++i) seconds(0.05);
    seconds(1.5);
    EXPECT_TRUE(hunter->IsEnabled()) << "up again";
    EXPECT_LT(hunter->transform().position().y, 1) << "at the rock's foot";
    // Going limp must be the first thing reported; getting up may come anywhere after it.
    EXPECT_EQ(bodies.front(), "limp " + hunter->object().name());
    EXPECT_NE(std::find(bodies.begin(), bodies.end(), "up " + hunter->object().name()), bodies.end());
}

TEST_F(camp_supplies, the_hunter_walks_through_the_bobbing_stores_without_being_lifted_off_his_feet) {
    hunt_from({-7, 0, -8});
    look_at(eye->position() + vec3{10, 0, 0});
    services::touch_controls& touch = services::touch_controls::current();
    touch.set_axis("Vertical", 1);
    float highest = 0;
    auto* limp = hunter->object().get_component<FPAdaptiveRagdoll>();
    // He has 11 m to cover, from x = -7 to 4. If something holds him up, the 150 frames run out
    // and the distance check below fails.
    for (int i = 0; i < 150 && hunter->transform().position().x < 4; ++i) {
        host.frame();
        highest = std::max(highest, hunter->transform().position().y);
    }
    touch.set_axis("Vertical", 0);
    EXPECT_GT(hunter->transform().position().x, 4) << "through the row of stands";
    EXPECT_FALSE(limp->IsRagdolled());
    // Tests the peak and not the final height, so even a short hop over a box is caught.
    EXPECT_LT(highest, 0.1f) << "on the ground all the way";
}

} // namespace
