/*
 * Fires a ray-shooting rifle under different controller states and checks that the recoil pattern
 * mapped to the state moves the shot, the camera and the weapon. Rifle builds the gun, its mapping
 * and a wall to shoot at; a hit callback collects the struck points, and Spread reduces a volley
 * to one number. Tests change controller->state between volleys to switch patterns. The others
 * follow the weapon's zoom and movement animation, and the last one uses a LookRig in place of the
 * fixture's controller, to read the view itself while a burst kicks it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/core/mapping/recoil_mapping.h"
#include "framework/weapons/animation/weapon_animation_system.h"
#include "framework/weapons/shooting/weapon_ray_shooting_system.h"
#include "framework/weapons/weapon_report.h"
#include "framework/characters/look_rig.h"
#include "weapon_fixture.h"

namespace framework_tests {
namespace {

using TarvikFPSRuntime::RangedFloat;
using TarvikFPSRuntime::RecoilMapping;
using TarvikFPSRuntime::RecoilPattern;
using TarvikFPSRuntime::WeaponRayShootingSystem;
using State = TarvikFPSRuntime::ControllerState;
using FireMode = TarvikFPSRuntime::WeaponShootingSystem::FireMode;

class RecoilTest : public WeaponFixture {
protected:
    // A rifle with a recoil mapping: standing still it fires true, running it spreads by 4 degrees; no pattern
    // for crouching.
    // Quiet patterns neither shake nor kick, so that only the spread moves the shot.
    WeaponRayShootingSystem& Rifle(bool quiet = false) {
        auto mapping = std::make_shared<RecoilMapping>();
        RecoilPattern still;
        still.verticalBulletSpread = RangedFloat(0, 0, -10, 10);
        still.horizontalBulletSpread = RangedFloat(0, 0, -10, 10);
        RecoilPattern running;
        running.verticalBulletSpread = RangedFloat(-4, 4, -10, 10);
        running.horizontalBulletSpread = RangedFloat(-4, 4, -10, 10);
        // Both patterns are stripped here, before they are added to the mapping.
        for (RecoilPattern* p : {&still, &running}) {
            p->shake = nullptr;
            p->weaponKickbackProperty.kickbackPosition = {};
        }
        // The default pattern brings back shake and kickback for the idle state alone. Running
        // stays quiet in either case, so a test of shake or kickback must shoot while idle.
        if (!quiet) still = RecoilPattern{};
        mapping->Add(State::Idle, still);
        mapping->Add(State::Running, running);
        auto& rifle = Gun<WeaponRayShootingSystem>(30, 90, true);
        hands = &rifle.object().add_component<TarvikFPSRuntime::WeaponAnimationSystem>();
        hands->swayEnabled = false;
        rifle.bulletItem = std::make_shared<TarvikFPSRuntime::BulletItem>();
        rifle.recoilMapping = mapping;
        // Enough for several volleys without a reload. The reserve stays at 90, which gives the
        // 999/90 in the shot report after one round.
        reload->maxAmmoCount = reload->ammoCount = 1000;
        // One shot per press, so the number of presses in Spread is the number of shots.
        rifle.fireMode = FireMode::Single;
        rifle.AddOnFireHitCallback([this](const engine::ray_hit& h) { points.push_back(h.point); });
        engine::scene_object& wall = w.create_object("Wall");
        // The wall is 1 m thick, so its front face is at 19.5 m. At 4 degrees a shot strays about
        // 1.4 m there, well within the 30 m on either side.
        wall.transform().set_position({0, 1, 20});
        wall.add_component<engine::box_collider>(engine::vec3{60, 60, 1});
        rifle.object().set_active(true);
        return rifle;
    }
    // Fires n single shots and answers the largest distance of a hit from the wall's centre line.
    float Spread(int n) {
        // Keeps earlier volleys out of the result and lets a test count the hits of the last one.
        points.clear();
        for (int i = 0; i < n; ++i) {
            services::touch_controls::current().press("Shoot");
            Seconds(0.2);
        }
        float widest = 0;
        // Adds the sideways and the vertical offset instead of taking the straight distance, so a
        // bound on the result must allow for both axes at once.
        for (const engine::vec3& p : points) widest = std::max(widest, std::abs(p.x) + std::abs(p.y - 1));
        return widest;
    }
    TarvikFPSRuntime::WeaponAnimationSystem* hands = nullptr;
    std::vector<engine::vec3> points;
};

TEST_F(RecoilTest, the_pattern_of_the_movement_state_spreads_the_shot_and_the_fire_point_returns) {
    auto& rifle = Rifle(true);
    EXPECT_LT(Spread(10), 1e-3f) << "standing still fires true";
    controller->state = State::Running;
    const float running = Spread(20);
    EXPECT_GT(running, 0.2f) << "running spreads";
    // One axis can reach 19.5 x tan(4.1 degrees), about 1.4 m. Both together give 2.8, and 0.2 of
    // slack makes the limit about 3.0.
    EXPECT_LT(running, 2 * 19.5f * std::tan(4.1f * 3.14159f / 180) + 0.2f);
    // Zooming is added to Running, and the combined value has no entry of its own, so the running
    // pattern must not apply.
    controller->state = State::Running | State::Zooming;
    EXPECT_LT(Spread(10), 1e-3f) << "the whole state is the key: no pattern, a true shot";
    EXPECT_NEAR((rifle.GetFirePoint()->forward() - engine::vec3{0, 0, 1}).length(), 0, 1e-4);
    // Spread also answers 0 when nothing was hit, so the count proves that the ten true shots
    // really reached the wall.
    EXPECT_EQ(points.size(), 10u);
}

TEST_F(RecoilTest, a_patterned_shot_shakes_the_camera_and_kicks_the_weapon_which_returns_to_rest) {
    Rifle();
    // Taken before the shot, as the position both to measure the kickback from and to return to.
    const engine::vec3 rest = hands->transform().local_position();
    services::touch_controls::current().press("Shoot");
    Frames(2);
    EXPECT_GE(shake->ShakeCount(), 1u) << "the pattern's shake";
    EXPECT_GT((hands->GetDefaultPosition() - rest).length(), 0.0f) << "the kickback";
    EXPECT_FALSE(controller->GetCameraControl().IsRecoilIdle()) << "the camera recoil";
    Seconds(2);
    EXPECT_EQ(shake->ShakeCount(), 0u) << "the shake ran out";
    EXPECT_NEAR((hands->transform().local_position() - rest).length(), 0, 1e-4);

    // This state has no entry in the mapping. The earlier shake has already run out, so a count
    // above zero could come only from this shot.
    controller->state = State::Crouched;
    services::touch_controls::current().press("Shoot");
    Frames(2);
    EXPECT_EQ(shake->ShakeCount(), 0u) << "no pattern for the state: no shake";
}

TEST_F(RecoilTest, the_shot_report_names_the_state_whose_pattern_it_took_and_nothing_without_one) {
    std::vector<std::string> said;
    TarvikFPSRuntime::WeaponReport::AddObserver([&](std::string_view l) { said.emplace_back(l); });
    Rifle(true);
    controller->state = State::Running;
    Spread(1);
    controller->state = State::Running | State::Zooming;
    Spread(1);
    // The second line ends after the ammunition: a state without a pattern adds no recoil part,
    // not an empty name.
    EXPECT_EQ(said, (std::vector<std::string>{"shot Rifle 999/90 recoil Running", "shot Rifle 998/90"}));
}

TEST_F(RecoilTest, a_zoomed_camera_plays_the_zoom_shot_and_a_reload_zooms_out) {
    auto& rifle = Rifle();
    auto* animator = rifle.object().get_component<engine::animator>();
    controller->GetCameraControl().IsZooming(true);
    services::touch_controls::current().press("Shoot");
    Frames(2);
    EXPECT_EQ(animator->state_calls().back().state, rifle.zoomFireState.GetNameHash());
    services::touch_controls::current().press("Reload");
    Frames(2);
    EXPECT_TRUE(reload->IsReloading());
    EXPECT_FALSE(controller->GetCameraControl().IsZooming()) << "the reload zoomed out";

    // The zoom states: none while the weapon is off; on again while zoomed, "Zoom In".
    Seconds(4);
    rifle.object().set_active(false);
    const std::size_t calls = animator->state_calls().size();
    controller->GetCameraControl().GetZoomEvent().invoke();
    EXPECT_EQ(animator->state_calls().size(), calls) << "a zoom while the weapon is off changes no state";
    controller->GetCameraControl().IsZooming(true);
    // Switching on while the camera is already zoomed must play the zoom state by itself, since no
    // new zoom event is raised after this.
    rifle.object().set_active(true);
    EXPECT_EQ(animator->state_calls().back().state, hands->zoomInState.GetNameHash());
}

TEST_F(RecoilTest, the_weapon_animator_follows_the_controller_and_its_sprint_event) {
    Rifle();
    auto* animator = hands->GetAnimator();
    controller->speed = 3.5f;
    controller->crouched = true;
    Frames(1);
    EXPECT_FLOAT_EQ(animator->get_float("Movement"), 3.5f);
    EXPECT_TRUE(animator->get_bool("IsCrouching"));
    EXPECT_TRUE(animator->get_bool("IsGrounded"));
    controller->sprinting = true;
    // No frame follows before the check, so the sprint flag has to be set by the event's listener,
    // unlike the values above, which are read after a frame.
    controller->sprintEvent.invoke();
    EXPECT_TRUE(animator->get_bool("IsSprinting"));
}

TEST_F(RecoilTest, the_view_kicked_by_a_burst_is_asked_back_when_shooting_stops) {
    LookRig rig(w);
    // The gun hangs under the rig's camera and so turns with the view it kicks. It stays inactive
    // until its magazine, fire point and mapping are set.
    engine::scene_object& gun = w.create_object("Rifle", &rig.camera->object());
    gun.set_active(false);
    gun.add_component<engine::animator>();
    auto& magazine = gun.add_component<TarvikFPSRuntime::WeaponDefaultReloadSystem>();
    magazine.maxAmmoCount = magazine.ammoCount = 100;
    auto& rifle = gun.add_component<WeaponRayShootingSystem>();
    rifle.firePoint = &w.create_object("Muzzle", &gun).transform();
    rifle.bulletItem = std::make_shared<TarvikFPSRuntime::BulletItem>();
    rifle.fireMode = FireMode::Free;
    auto mapping = std::make_shared<RecoilMapping>();
    RecoilPattern kick;
    // Equal ends leave no chance in the kick: every shot adds 0.5. Four shots give 2.0, which is
    // not above 2, so the check below needs at least five.
    kick.verticalRecoilImpulse = RangedFloat(0.5f, 0.5f, -10, 10);
    kick.speedApplyImpulse = {5, 5};
    kick.speedReturnImpulse = {5, 5};
    kick.shake = nullptr;
    mapping->Add(State::Idle, kick);
    rifle.recoilMapping = mapping;
    gun.set_active(true);
    services::touch_controls::current().hold("Shoot");
    Seconds(1.5);
    const float kicked = rig.look().GetDesiredVector().y;
    ASSERT_GT(kicked, 2) << "five shots or more kicked the view up";
    EXPECT_FALSE(rig.look().IsRecoilIdle());
    Seconds(1);
    // The trigger is still held, so the view may climb further but must not sink back yet.
    EXPECT_GE(rig.look().GetDesiredVector().y, kicked) << "held while the trigger is";
    services::touch_controls::current().release("Shoot");
    Seconds(3);
    EXPECT_TRUE(rig.look().IsRecoilIdle());
    EXPECT_LT(rig.look().GetDesiredVector().y, kicked - 2) << "eased back once the shooting stopped";
}

} // namespace
} // namespace framework_tests
