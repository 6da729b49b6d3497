// The spawned hunter of a hunting level: the walking player with its rig on the level's terrain, thrown limp by a
// hard fall and getting up, lying limp in death under the death camera while the level fails; the jeep's city
// stands down while the hunt plays.
#include <gtest/gtest.h>

#include "content/parts/hunting_terrain.h"
#include "content/scenes/gameplay_scene.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/character_controller.h"
#include "engine/terrain/terrain.h"
#include "fp_play_fixture.h"
#include "framework/characters/camera/camera_shake.h"
#include "framework/characters/controller/fp_c_controller.h"
#include "framework/characters/health/fp_health.h"
#include "framework/characters/ragdoll/fp_adaptive_ragdoll.h"
#include "framework/characters/ragdoll/fp_dynamic_ragdoll.h"
#include "framework/core/fade/screen_fade.h"
#include "framework/weapons/inventory/fp_inventory.h"
#include "services/touch_controls.h"

namespace {

using TarvikFPSRuntime::CharacterRagdoll;
using TarvikFPSRuntime::DynamicRagdoll;
using TarvikFPSRuntime::FPAdaptiveRagdoll;
using TarvikFPSRuntime::FPCController;
using TarvikFPSRuntime::FPDynamicRagdoll;
using TarvikFPSRuntime::FPHealth;

// Plays hunting levels with the spawned player and follows his body through walking, a hard fall,
// death and standing up under a low beam. The tests drive him through the touch controls, by
// moving his transform or by damaging him, let time pass with seconds(), and then compare his
// position with content::hunting_ground_height, the level's height at that point. Limpness ties
// several components together: while the ragdoll has the body, the controller and the gun are off,
// and in death the view passes to a second camera.
class hunter_on_the_ground : public fp_play::fixture {
protected:
    FPCController* hunter() {
        // Gives null when no player has spawned, so each test asserts on the result before using
        // it.
        auto found = host.world().find_objects_of_type<FPCController>();
        return found.empty() ? nullptr : found.front();
    }
};

TEST_F(hunter_on_the_ground, the_hunter_spawns_with_its_rig_and_stands_on_the_level_s_terrain) {
    play(content::beast_mode, 3);
    FPCController* h = hunter();
    ASSERT_NE(h, nullptr);
    engine::scene_object& o = h->object();
    EXPECT_NE(o.get_component<engine::character_controller>(), nullptr);
    EXPECT_NE(o.get_component<FPHealth>(), nullptr);
    engine::scene_object* camera = o.find_child("CameraPivot/PlayerCamera");
    ASSERT_NE(camera, nullptr);
    EXPECT_NE(camera->get_component<TarvikFPSRuntime::CameraShake>(), nullptr);
    EXPECT_NE(o.find_child("ScreenFade")->get_component<TarvikFPSRuntime::ScreenFade>(), nullptr);
    // The city is expected to be switched off, so the search has to reach inactive objects too.
    engine::scene_object* city = host.world().find("City", true);
    ASSERT_NE(city, nullptr);
    EXPECT_FALSE(city->active_self()) << "the hunt is out of town";
    EXPECT_EQ(engine::terrain::active_terrains().size(), 1u) << "the played level's ground only";

    // The stick stays pushed for the whole 6 s, long enough to leave the level camp and be
    // measured on a slope.
    services::touch_controls::current().set_axis("Vertical", 1);
    seconds(6);
    const engine::vec3 at = o.transform().position();
    EXPECT_GT(at.z, 25) << "walked out of the camp";
    // The height is taken at the spot he reached, so the check holds wherever the walk ends.
    EXPECT_NEAR(at.y, content::hunting_ground_height(at.x, at.z), 0.3f) << "on the ground, up the slope";
    EXPECT_TRUE(h->IsGrounded());
}

TEST_F(hunter_on_the_ground, a_hard_fall_throws_the_hunter_limp_and_he_gets_up_where_he_lands_weapon_back) {
    play(content::jungle_mode, 0);
    FPCController* h = hunter();
    ASSERT_NE(h, nullptr);
    engine::scene_object& o = h->object();
    auto* limp = o.get_component<FPAdaptiveRagdoll>();
    ASSERT_NE(limp, nullptr);
    seconds(1);
    auto* inventory = o.get_component<TarvikFPSRuntime::FPInventory>();
    ASSERT_TRUE(inventory->HasActiveWeapon());
    // High enough that he is still falling when checked: at 9.81 m/s² he reaches 10 m/s after
    // about 1 s and has dropped only some 7 m after 1.2 s. He goes limp in the air, before any
    // landing.
    h->transform().set_position({6, 45, -6});
    seconds(1.2);
    EXPECT_TRUE(limp->IsRagdolled()) << "thrown limp by the speed of the fall";
    // While he is limp the controller must not steer him and the gun is hidden; both are checked
    // again once he is up.
    EXPECT_FALSE(h->IsEnabled());
    EXPECT_FALSE(inventory->GetActiveWeaponTransform()->object().active_self());
    ASSERT_TRUE(limp->GetHipsTransform() != nullptr);
    // How long the body takes to settle varies, so this polls in steps of 0.05 s and stops at
    // Animated, with a limit of 600 steps, or 30 s. The check after it tells getting up from
    // running out of time.
    for (int i = 0; i < 600 && !limp->RagdollStateIs(CharacterRagdoll::RagdollState::Animated); ++i) seconds(0.05);
    EXPECT_TRUE(limp->RagdollStateIs(CharacterRagdoll::RagdollState::Animated)) << "he gets up";
    // The gun and the controller are checked after a further pause, not at the moment the state
    // turns Animated.
    seconds(1.5);
    auto* health = o.get_component<FPHealth>();
    EXPECT_TRUE(health->IsAlive()) << "the body took the fall";
    EXPECT_TRUE(h->IsEnabled());
    EXPECT_TRUE(inventory->GetActiveWeaponTransform()->object().active_self()) << "ready to go, gun up";
    // The root was lifted to 45 m, so it must have been brought down to the body for this height
    // to match.
    const engine::vec3 at = o.transform().position();
    EXPECT_NEAR(at.y, content::hunting_ground_height(at.x, at.z), 0.5f) << "standing where the body lay";
    EXPECT_FALSE(shown("Level_Failed_Pannel"));
}

TEST_F(hunter_on_the_ground, a_dead_hunter_lies_limp_the_death_camera_orbits_him_and_the_level_fails) {
    play(content::beast_mode, 0);
    FPCController* h = hunter();
    ASSERT_NE(h, nullptr);
    engine::scene_object& o = h->object();
    seconds(1);
    engine::scene_object* eyes = o.find_child("CameraPivot/PlayerCamera");
    engine::scene_object* death = o.find_child("DeathCamera");
    ASSERT_NE(death, nullptr);
    EXPECT_FALSE(death->active_self());
    // Far more than his health. No frame runs before the next four checks, so the ragdoll and the
    // change of cameras must happen within this call.
    o.get_component<FPHealth>()->TakeDamage(1000);
    EXPECT_TRUE(o.get_component<FPAdaptiveRagdoll>()->IsRagdolled()) << "the death throws the body limp";
    EXPECT_TRUE(o.get_component<FPDynamicRagdoll>()->StateIs(DynamicRagdoll::State::Radolled));
    EXPECT_TRUE(death->active_self());
    EXPECT_FALSE(eyes->active_self());
    // Lets the body drop and the camera settle before their places are measured.
    seconds(1);
    const engine::vec3 hips = o.get_component<FPAdaptiveRagdoll>()->GetHipsTransform()->position();
    const engine::vec3 view = death->transform().position();
    const engine::transform* pivot = o.get_component<FPAdaptiveRagdoll>()->GetFreeCamera().Pivot();
    ASSERT_NE(pivot, nullptr);
    EXPECT_NEAR(engine::vec3::distance(view, pivot->position()), 3, 0.25f) << "the camera stands 3 m off the body";
    // Allows the pivot to be between 0.3 and 0.9 m above the hips, as the limp body may still
    // shift a little.
    EXPECT_NEAR(pivot->position().y - hips.y, 0.6f, 0.3f) << "its pivot above the hips";
    services::touch_controls::current().set_axis("Mouse X", 1);
    seconds(0.5);
    // Released before measuring, so the look input does not go on turning the camera in the steps
    // that follow.
    services::touch_controls::current().set_axis("Mouse X", 0);
    const engine::vec3 turned = death->transform().position();
    EXPECT_GT(engine::vec3::distance(turned, view), 0.5f) << "the look turns it round the body";
    // Together with the line above this tells an orbit from a slide: the camera has moved, yet its
    // distance from the hips is nearly the same.
    EXPECT_NEAR(engine::vec3::distance(turned, hips), engine::vec3::distance(view, hips), 0.5f);
    // Brings the time since death to 1 + 0.5 + 2.1 = 3.6 s, just past the delay before the failure
    // panel.
    seconds(2.1);
    EXPECT_TRUE(shown("Level_Failed_Pannel")) << "3 s after the death";
}

TEST_F(hunter_on_the_ground, standing_up_under_a_beam_the_roof_probe_misses_keeps_the_hunter_on_the_ground) {
    play(content::beast_mode, 0);
    FPCController* h = hunter();
    ASSERT_NE(h, nullptr);
    engine::scene_object& o = h->object();
    auto* capsule = o.get_component<engine::character_controller>();
    seconds(1);
    const engine::vec3 feet = o.transform().position();
    ASSERT_NEAR(feet.y, content::hunting_ground_height(feet.x, feet.z), 0.1f);
    // Crouch works as a toggle: this press lowers him and the second one below stands him up.
    services::touch_controls::current().press("Crouch");
    seconds(1);
    ASSERT_TRUE(h->IsCrouched());
    // Measured from the crouched capsule, so the beam fits whatever the capsule's size is.
    const float crouched_top = capsule->bounds().max().y;
    // A beam across the camp, below the probe over his standing head but above his crouched one.
    engine::scene_object& beam = host.world().create_object("Beam");
    // The beam is 0.3 m thick and centred 0.25 m above the crouched top, so its underside is 0.25
    // - 0.15 = 0.1 m clear of him. It does not touch him now but is in the way of his standing
    // capsule.
    beam.transform().set_position({feet.x, crouched_top + 0.25f, feet.z});
    beam.add_component<engine::box_collider>(engine::vec3{3, 0.3f, 3});
    // A precondition of the test: if the probe saw the beam, this would no longer be the case
    // under test.
    ASSERT_FALSE(h->HasRoofObstacle()) << "the probe above the standing head misses the beam";
    services::touch_controls::current().press("Crouch");
    seconds(1.5);
    EXPECT_FALSE(h->IsCrouched()) << "he stood up";
    const engine::vec3 at = o.transform().position();
    // Standing up makes the capsule overlap the beam, and being pushed out of it downwards would
    // put him through the terrain; the narrow tolerance catches that.
    EXPECT_NEAR(at.y, content::hunting_ground_height(at.x, at.z), 0.1f) << "on the ground, not under it";
    EXPECT_TRUE(h->IsGrounded());
    // Out from under the beam, he walks on over the camp's ground.
    services::touch_controls::current().set_axis("Vertical", 1);
    seconds(2);
    services::touch_controls::current().set_axis("Vertical", 0);
    const engine::vec3 out = o.transform().position();
    // The beam reaches 1.5 m to each side of where he stood, so more than 3 m away he is clear of
    // it and was not left stuck.
    EXPECT_GT(engine::vec3::distance(out, at), 3.0f);
    EXPECT_NEAR(out.y, content::hunting_ground_height(out.x, out.z), 0.1f);
}

} // namespace
