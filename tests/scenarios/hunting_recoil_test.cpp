// The guns' recoil by movement state: every gun of every player template has a pattern for each state the walking
// hunter reports; the hunter, walked through his ways of standing and moving, reports no other; and a shot in any
// of them, crouched as much as standing, kicks: spread, camera climb, shake and the gun thrown back.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "content/data/movement_states.h"
#include "content/scenes/gameplay_scene.h"
#include "engine/input/input_state.h"
#include "fp_play_fixture.h"
#include "framework/characters/camera/camera_shake.h"
#include "framework/characters/controller/controller_state_text.h"
#include "framework/characters/controller/fp_c_controller.h"
#include "framework/core/mapping/recoil_mapping.h"
#include "framework/weapons/animation/weapon_animation_system.h"
#include "framework/weapons/inventory/fp_inventory.h"
#include "framework/weapons/shooting/weapon_shooting_system.h"
#include "framework/weapons/weapon_report.h"
#include "services/touch_controls.h"

namespace {

using TarvikFPSRuntime::ControllerState;
using TarvikFPSRuntime::ControllerStateText;
using TarvikFPSRuntime::FPCController;
using TarvikFPSRuntime::WeaponShootingSystem;

// Collects two records while a test runs: the weapon report's lines, and the set of states seen by
// hold_for. Frames run by other means, such as seconds(), add nothing to the states.
class hunting_recoil : public fp_play::fixture {
protected:
    // Registered before any level is played, so no shot in a test is missed. Each line is copied
    // into a string, because a string_view does not own its text.
    hunting_recoil() {
        TarvikFPSRuntime::WeaponReport::AddObserver([this](std::string_view l) { lines.emplace_back(l); });
    }
    // Looked up on each call, and front() needs a controller in the world, so call it only after
    // play().
    FPCController& hunter() { return *host.world().find_objects_of_type<FPCController>().front(); }
    services::touch_controls& touch() { return services::touch_controls::current(); }
    // Runs frames for that long, noting each state the hunter reports.
    void hold_for(double s) {
        // The state is sampled after every frame of 1/60 s, so one second gives about 60 samples
        // and a brief state such as InAir is caught too.
        for (double t = 0; t < s; t += 1.0 / 60) {
            host.frame();
            reported.insert(static_cast<int>(hunter().GetState()));
        }
    }
    bool said(const std::string& line) const { return std::find(lines.begin(), lines.end(), line) != lines.end(); }
    // States are combined flags, and the whole combination has to be in the list: Idle and
    // Crouched being listed separately would not make Idle with Crouched reportable.
    static bool reportable(int state) {
        const auto all = content::walking_states();
        return std::ranges::find(all, static_cast<ControllerState>(state)) != all.end();
    }

    // Gathered over the whole test and never cleared, so the checks at the end cover every
    // hold_for before them.
    std::set<int> reported;
    std::vector<std::string> lines;
};

TEST_F(hunting_recoil, every_gun_of_every_template_has_a_pattern_for_every_state_the_hunter_reports) {
    play(content::beast_mode, 0);
    int guns = 0;
    for (const auto& t : game().Playerprefabs)
        for (WeaponShootingSystem* gun : t->get_components_in_children<WeaponShootingSystem>(true)) {
            if (!gun->recoilMapping) continue; // the grenades throw, they do not recoil
            ++guns;
            for (ControllerState s : content::walking_states()) {
                EXPECT_TRUE(gun->recoilMapping->ContainsKey(s))
                    << t->name() << " " << gun->object().name() << " " << ControllerStateText(s);
            }
        }
    // Guards against an empty pass: with no templates or no guns the loops above would check
    // nothing and still succeed. The minimum of 12 is a total over all templates.
    EXPECT_GE(guns, 3 * 4) << "each template racks every gun";
}

TEST_F(hunting_recoil, walked_through_his_ways_of_moving_the_hunter_reports_only_states_every_gun_has) {
    play(content::beast_mode, 0);
    hold_for(1);
    touch().set_axis("Vertical", 1);
    hold_for(1.5); // running
    // Vertical is still 1 from the run, as an axis keeps its value until it is set again; Sprint,
    // and Light Walk after it, change the way he moves forward.
    touch().hold("Sprint");
    hold_for(1.5);
    touch().release("Sprint");
    touch().hold("Light Walk");
    hold_for(1);
    touch().release("Light Walk");
    touch().set_axis("Vertical", -1);
    hold_for(0.5);
    // Forward movement is cleared first, so the next stretch is purely sideways.
    touch().set_axis("Vertical", 0);
    touch().set_axis("Horizontal", 1);
    hold_for(0.5);
    touch().set_axis("Horizontal", 0);
    touch().press("Jump");
    hold_for(1.5);
    // Crouch and Zoom are toggles: a press here crouches him until the second press further down,
    // and Zoom works the same way. The overlap of the two gives the crouched, the aiming and the
    // combined states.
    touch().press("Crouch");
    hold_for(1);
    touch().set_axis("Vertical", 1);
    hold_for(1); // moving crouched
    touch().set_axis("Vertical", 0);
    touch().press("Zoom");
    hold_for(1);
    // Moving drops the Idle flag: standing here was Idle with Crouched and Zooming, and pushing
    // forward leaves Crouched with Zooming.
    touch().set_axis("Vertical", 1);
    hold_for(1); // crouched, aiming, moving
    touch().set_axis("Vertical", 0);
    touch().press("Crouch");
    hold_for(1);
    touch().set_axis("Vertical", 1);
    hold_for(1); // aiming on the move
    touch().set_axis("Vertical", 0);
    touch().press("Zoom");
    hold_for(1);

    using S = ControllerState;
    // Makes sure the walk really reached these eleven states; otherwise a hunter who reported only
    // Idle would pass the checks below.
    for (S s : {S::Idle, S::Running, S::Sprinting, S::Walking, S::InAir, S::Idle | S::Crouched, S::Crouched,
                S::Idle | S::Crouched | S::Zooming, S::Crouched | S::Zooming, S::Idle | S::Zooming, S::Zooming})
        EXPECT_TRUE(reported.contains(static_cast<int>(s))) << "walked through " << ControllerStateText(s);
    const std::vector<WeaponShootingSystem*> rack =
        hunter().object().get_components_in_children<WeaponShootingSystem>(true);
    // The opposite direction: whatever was seen, expected or not, must be in the list and have a
    // pattern on each recoiling gun the spawned hunter carries.
    for (int s : reported) {
        EXPECT_TRUE(reportable(s)) << ControllerStateText(static_cast<S>(s));
        for (WeaponShootingSystem* gun : rack) {
            if (!gun->recoilMapping) continue;
            EXPECT_TRUE(gun->recoilMapping->ContainsKey(static_cast<S>(s)))
                << gun->object().name() << " " << ControllerStateText(static_cast<S>(s));
        }
    }
}

TEST_F(hunting_recoil, a_crouched_shot_kicks_the_camera_and_the_gun) {
    play(content::beast_mode, 0);
    FPCController& h = hunter();
    auto& inventory = *h.object().get_component<TarvikFPSRuntime::FPInventory>();
    seconds(1);
    ASSERT_TRUE(inventory.HasActiveWeapon());
    touch().press("Crouch");
    seconds(1);
    // The report line below names the state of the shot, so the test stops here if he is not
    // standing still and crouched.
    ASSERT_EQ(h.GetState(), ControllerState::Idle | ControllerState::Crouched);
    engine::scene_object& rifle = inventory.GetActiveWeaponTransform()->object();
    auto* hands = rifle.get_component<TarvikFPSRuntime::WeaponAnimationSystem>();
    auto* shake = h.object().get_component_in_children<TarvikFPSRuntime::CameraShake>();
    // A copy taken before the shot, to compare with the position after it.
    const engine::vec3 rest = hands->GetDefaultPosition();
    touch().press("Shoot");
    // Only two frames are run, so the kick is looked at while it is fresh and not after the gun
    // and camera have had time to settle.
    host.frame();
    host.frame();
    // The whole line must match, so the gun, both numbers and the state all count; a shot with the
    // standing pattern would end in different text.
    EXPECT_TRUE(said("shot Rifle 29/120 recoil Idle+Crouched")) << "the crouched pattern";
    EXPECT_GT(shake->ShakeCount(), 0u) << "the camera shakes";
    EXPECT_GT(engine::distance(hands->GetDefaultPosition(), rest), 1e-4f) << "the gun is thrown back";
    EXPECT_FALSE(h.GetCameraControl().IsRecoilIdle()) << "the camera climbs";
}

} // namespace
