/*
 * Runs a player built by WalkingPlayer in a simulated world, with scripted touch input, and checks
 * what its controller and health report. A test sets input with Move or touch, advances the world
 * with Frames or Seconds in steps of 0.02 s, then reads speed, state flags, position or health.
 * Input stays in force until it is changed, so several tests rely on an earlier Move still acting.
 * Tests of the game hooks create their GameHooksDouble before the player, so the hooks are filled
 * while the player runs. The health tests reuse the same setup and build the player with a third
 * argument of true.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/input/input_state.h"
#include "engine/physics/rigid_body.h"
#include "framework/core/framework_fixture.h"
#include "framework/core/game_hooks_double.h"
#include "framework/core/input/a_input.h"
#include "framework/core/input/default_input_controller.h"
#include "framework/core/input/default_input_mapping.h"
#include "walking_player_rig.h"

namespace framework_tests {
namespace {

using namespace TarvikFPSRuntime;
using S = ControllerState;

class WalkingPlayerTest : public WalkingFieldTest {};

// HasState asks whether the given bits are all set, so None, which asks for no bits, is true and
// All is false for a state of two flags. CompareState needs the whole value to be equal, so Idle
// alone fails while Zooming is also set.
TEST_F(WalkingPlayerTest, the_state_tests_compare_the_whole_value_or_every_bit) {
    WalkingPlayer p(w, {0, 0, 0});
    p.controller->SetControllerState(S::Idle | S::Zooming);
    EXPECT_TRUE(p.controller->HasState(S::None));
    EXPECT_TRUE(p.controller->HasState(S::Idle));
    EXPECT_FALSE(p.controller->CompareState(S::Idle));
    EXPECT_TRUE(p.controller->CompareState(S::Idle | S::Zooming));
    EXPECT_FALSE(p.controller->HasState(S::Climbing));
    EXPECT_FALSE(p.controller->HasState(S::All));
}

TEST_F(WalkingPlayerTest, the_side_and_forward_input_is_the_input_facade_s_on_and_off_android) {
    auto& input = w.create_object("input").add_component<DefaultInputController>();
    input.SetDefaultInputMapping(std::make_shared<DefaultInputMapping>());
    WalkingPlayer p(w, {0, 0, 0});
    engine::input_state& keys = engine::input_state::current();
    // The keys and the touch controls point in opposite directions on both axes, so the sign of
    // the result alone tells which source the controller read.
    keys.set_axis("Horizontal", -1.0f);
    keys.set_axis("Vertical", 1.0f);
    Move(0.5f, -0.25f);
    Frames(1);
    EXPECT_FLOAT_EQ(p.controller->GetHorizontalInput(), 0.5f) << "on Android: the touch controls";
    EXPECT_FLOAT_EQ(p.controller->GetVerticalInput(), -0.25f);
    OffAndroid();
    Frames(1);
    // The exact value is compared with what AInput answers, and the checks below pin only the
    // sign, so the test does not depend on how the mapping shapes a raw axis of -1 or 1.
    EXPECT_FLOAT_EQ(p.controller->GetHorizontalInput(), AInput::GetAxis("Horizontal"));
    EXPECT_FLOAT_EQ(p.controller->GetVerticalInput(), AInput::GetAxis("Vertical"));
    EXPECT_LT(p.controller->GetHorizontalInput(), 0) << "elsewhere: the key mapping's axes, not the touch controls";
    EXPECT_GT(p.controller->GetVerticalInput(), 0);
}

TEST_F(WalkingPlayerTest, standing_still_on_the_ground_is_idle_and_the_look_takes_the_game_s_sensitivity) {
    GameHooksDouble game;
    WalkingPlayer p(w, {0, 0, 0});
    // 5 is neither the game's 42 nor the default 70, so the later check proves that the controller
    // overwrote it.
    p.controller->cameraControl.SetSensitivity({5, 5});
    Seconds(0.5);
    EXPECT_TRUE(p.controller->IsGrounded());
    EXPECT_EQ(p.controller->GetState(), S::Idle);
    EXPECT_EQ(p.controller->GetSpeed(), 0);
    EXPECT_EQ(p.controller->cameraControl.GetSensitivity(), (engine::vec2{42, 42}));
    EXPECT_NEAR(p.position().y, 0, 0.1f);
}

TEST_F(WalkingPlayerTest, without_the_game_s_sensitivity_the_look_takes_the_default_every_frame) {
    WalkingPlayer p(w, {0, 0, 0});
    p.controller->cameraControl.SetSensitivity({5, 5});
    // One frame is enough to replace the value set by hand; a sensitivity set directly on the
    // camera control does not last while the controller runs.
    Frames(1);
    EXPECT_EQ(p.controller->cameraControl.GetSensitivity(), (engine::vec2{70, 70}));
}

TEST_F(WalkingPlayerTest, switched_off_mid_fall_and_on_again_it_starts_at_rest) {
    WalkingPlayer p(w, {0, 20, 0});
    Seconds(1);
    ASSERT_LT(p.controller->GetVelocity().y, -10) << "falling fast";
    p.controller->SetEnabled(false);
    Seconds(0.5);
    // The height is read after half a second switched off, so it is the point from which the new
    // fall must start.
    const float held = p.position().y;
    p.controller->SetEnabled(true);
    // Checked before a frame runs: switching the controller on must itself leave the velocity at
    // zero. The next frame then adds only one 0.02 s step of gravity, hence the loose limits of 1
    // m/s and 0.05 m.
    EXPECT_EQ(p.controller->GetVelocity(), engine::vec3{}) << "no speed kept from before";
    Frames(1);
    EXPECT_GT(p.controller->GetVelocity().y, -1) << "it falls again from rest";
    EXPECT_GT(p.position().y, held - 0.05f);
}

// The forward speeds are 7.5, 8.5 with sprint and 5.5 with light walk. The others follow from 7.5:
// sideways is 0.75 x 7.5 = 5.625 and backward is 0.5 x 7.5 = 3.75, even on a diagonal. Both still
// count as Running, so the flag follows the gait and not the reduced speed.
TEST_F(WalkingPlayerTest, the_buttons_held_choose_the_speed_and_the_state_flags) {
    WalkingPlayer p(w, {0, 0, 0});
    Frames(5);
    struct Case {
        const char* name;
        float x, y;
        const char* hold;
        float speed;
        S state;
    };
    const Case cases[] = {
        {"forward runs", 0, 1, nullptr, 7.5f, S::Running},
        {"sprint held", 0, 1, "Sprint", 8.5f, S::Sprinting},
        {"light walk held", 0, 1, "Light Walk", 5.5f, S::Walking},
        {"sideways", 1, 0, nullptr, 5.625f, S::Running},
        {"backward diagonal", 1, -1, nullptr, 3.75f, S::Running},
        {"diagonal sprint is refused", 1, 1, "Sprint", 7.5f, S::Running},
    };
    for (const Case& c : cases) {
        Move(c.x, c.y);
        if (c.hold != nullptr) touch.hold(c.hold);
        Frames(10);
        EXPECT_FLOAT_EQ(p.controller->GetSpeed(), c.speed) << c.name;
        EXPECT_EQ(p.controller->GetState(), c.state) << c.name;
        // The button is released and the stick centred for 10 frames, so that one case's sprint or
        // walk cannot leak into the next.
        if (c.hold != nullptr) touch.release(c.hold);
        Move(0, 0);
        Frames(10);
    }
}

TEST_F(WalkingPlayerTest, walking_forward_moves_the_player_and_crouch_and_zoom_slow_it) {
    WalkingPlayer p(w, {0, 0, 0});
    Move(0, 1);
    Seconds(2);
    // Two seconds at 7.5 m/s would cover about 15 m; the limit of 10 leaves room for getting up to
    // speed.
    EXPECT_GT(p.position().z, 10);
    EXPECT_NEAR(p.position().x, 0, 0.01f);
    // Forward input stays on from here to the end, so the speeds below are those of a moving
    // player. One press is enough to crouch, and the player stays down without the button being
    // held.
    touch.press("Crouch");
    Seconds(1);
    EXPECT_TRUE(p.controller->IsCrouched());
    EXPECT_EQ(p.controller->GetState(), S::Crouched) << "no gait speed matches: only the crouch flag";
    EXPECT_FLOAT_EQ(p.controller->GetSpeed(), 3.25f);
    EXPECT_NEAR(p.pivot->transform().local_position().y, 1.6f - 0.8f, 0.05f) << "the pivot lowered";
    touch.press("Zoom");
    Frames(2);
    EXPECT_FLOAT_EQ(p.controller->GetSpeed(), 2.5f);
    EXPECT_TRUE(p.controller->HasState(S::Crouched | S::Zooming));
    // The second press ends the zoom, so that the sprint is tested against the crouch alone.
    touch.press("Zoom");
    touch.press("Sprint");
    Seconds(1);
    EXPECT_FALSE(p.controller->IsCrouched()) << "sprinting stands the player up";
    EXPECT_NEAR(p.controller->GetCharacterController()->height(), 2, 1e-3f);
}

TEST_F(WalkingPlayerTest, a_jump_leaves_the_ground_for_a_while_and_lands_once) {
    WalkingPlayer p(w, {0, 0, 0});
    int landings = 0, jumps = 0;
    // Both callbacks are added before the first frame, so a landing reported merely for settling
    // on the ground at the start would be counted and break the final count of 1.
    p.controller->AddOnGroundedCallback([&] { ++landings; });
    p.controller->AddOnJumpCallback([&] { ++jumps; });
    Frames(5);
    touch.press("Jump");
    Frames(1);
    EXPECT_TRUE(p.controller->IsJumped());
    Frames(1);
    // Reads as an implication: if the controller still says it jumped, the state must carry the
    // flag. The flag may already have been dropped by this frame, which is also accepted.
    EXPECT_TRUE(p.controller->HasState(S::Jumped) || !p.controller->IsJumped());
    Frames(10);
    EXPECT_GT(p.position().y, 0.5f);
    EXPECT_EQ(p.controller->GetState(), S::InAir);
    touch.press("Jump");
    Frames(2);
    EXPECT_EQ(jumps, 1) << "no second jump in the air";
    Seconds(1.5);
    EXPECT_EQ(landings, 1);
    EXPECT_EQ(p.controller->GetState(), S::Idle);
    // The 0.6 s lets the crouch settle before the jump is tried; the count must stay at the 1 from
    // the first jump.
    touch.press("Crouch");
    Seconds(0.6);
    touch.press("Jump");
    Frames(2);
    EXPECT_EQ(jumps, 1) << "no jump while crouched";
}

TEST_F(WalkingPlayerTest, a_landing_dips_the_camera_pivot_once_by_the_time_since_the_jump) {
    WalkingPlayer p(w, {0, 0, 0});
    Frames(5);
    touch.press("Jump");
    // Starts above any real pivot height, so the first sample after the landing replaces it.
    float lowest = 10;
    bool landed = false;
    p.controller->AddOnGroundedCallback([&] { landed = true; });
    // 120 frames are 2.4 s, enough for the jump, the landing and the pivot's return. Only frames
    // from the landing on are sampled, so movement of the pivot during the flight cannot pass for
    // the dip.
    for (int i = 0; i < 120; ++i) {
        Frames(1);
        if (landed) lowest = std::min(lowest, p.pivot->transform().local_position().y);
    }
    ASSERT_TRUE(landed);
    // About 0.6 s in the air: 0.3 below eye height at the bottom of the dip, then back.
    EXPECT_NEAR(1.6f - lowest, 0.3f, 0.08f);
    EXPECT_NEAR(p.pivot->transform().local_position().y, 1.6f, 1e-3f);
}

TEST_F(WalkingPlayerTest, the_sprint_event_fires_on_each_crossing_and_listeners_read_the_value_before_it) {
    WalkingPlayer p(w, {0, 0, 0});
    std::vector<bool> seen;
    // The listener reads IsSprinting during the event, when it still holds the old value. Going up
    // to 0.9 therefore records true and coming back to 0.5 records false. Three frames run at each
    // input but add one entry, so the event marks a change and is not repeated per frame.
    p.controller->GetSprintEvent().add_listener([&] { seen.push_back(p.controller->IsSprinting()); });
    Frames(3);
    EXPECT_TRUE(seen.empty());
    EXPECT_TRUE(p.controller->IsSprinting()) << "true below the threshold, as the game has it";
    Move(0, 0.9f);
    Frames(3);
    Move(0, 0.5f);
    Frames(3);
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
}

TEST_F(WalkingPlayerTest, walking_into_a_loose_crate_pushes_it) {
    WalkingPlayer p(w, {0, 0, 0});
    engine::scene_object& crate = w.create_object("Crate");
    // With gravity off the 1 m crate hangs from 0.7 to 1.7 m, in the path of the walking capsule,
    // with its near face at z = 2.5.
    crate.transform().set_position({0, 1.2f, 3});
    crate.add_component<engine::box_collider>(engine::vec3{1, 1, 1});
    auto& body = crate.add_component<engine::rigid_body>();
    body.set_use_gravity(false);
    Move(0, 1);
    // Stops at the first push, within 2 s at most, so that later contacts do not add to the
    // velocity being measured. The upper limit is then 0.1 x 7.5 = 0.75 plus a small tolerance.
    for (int i = 0; i < 100 && body.velocity().z <= 0; ++i) Frames(1);
    EXPECT_GT(body.velocity().z, 0.05f) << "10 % of the capsule's velocity, as an impulse";
    EXPECT_LT(body.velocity().z, 0.1f * 7.5f + 1e-3f);
}

TEST_F(WalkingPlayerTest, a_custom_locomotion_with_the_defaults_gets_no_gravity_and_keeps_the_grounded_flag) {
    // Overrides only speed and direction, leaving the other steps to the base class, whose
    // behaviour is what this test pins. The direction ignores the input and points along z.
    struct Float : CustomLocomotion {
        float CalculateSpeed() override { return 2; }
        engine::vec3 CalculateDirection(engine::vec2) override { return {0, 0, 1}; }
    };
    WalkingPlayer p(w, {0, 3, 0});
    auto loco = std::make_shared<Float>();
    loco->Initialize(*p.controller);
    p.controller->SetCustomLocomotion(loco);
    p.controller->SetLocomotionType(FPCController::LocomotionType::Custom);
    Frames(1);
    // The flag is taken after one frame in the air and compared a second later; the test asks only
    // that it is not changed, not which value it has.
    const bool grounded = p.controller->IsGrounded();
    Move(0, 1);
    Seconds(1);
    EXPECT_EQ(p.controller->IsGrounded(), grounded);
    EXPECT_NEAR(p.position().y, 3, 0.05f) << "no gravity";
    EXPECT_GT(p.position().z, 0.5f) << "the next move vector is taken unchanged";
}

TEST_F(WalkingPlayerTest, without_a_player_layer_the_probes_lose_bit_31) {
    // Clears the name before the player is built. The masks then hold bits 0 to 30, which is
    // 0x7fffffff. The fixture restores the project's table for the next test.
    LayerNames::SetLayerName(21, "");
    WalkingPlayer p(w, {0, 0, 0});
    EXPECT_EQ(p.controller->GetGroundCullingLayer(), 0x7fffffff);
    EXPECT_EQ(p.controller->GetRoofCullingLayer(), 0x7fffffff);
}

class PlayerHealthTest : public WalkingPlayerTest {};

TEST_F(PlayerHealthTest, death_switches_the_player_and_cameras_off_and_waking_up_reverses_it) {
    WalkingPlayer p(w, {0, 0, 0}, true);
    Frames(2);
    p.health->TakeDamage(100);
    EXPECT_FALSE(p.controller->IsEnabled());
    EXPECT_FALSE(p.controller->GetCharacterController()->enabled());
    EXPECT_FALSE(p.camera->object().active_self());
    EXPECT_TRUE(p.deathCamera->object().active_self());
    // The forward input given next is never withdrawn, so the same Move that has no effect while
    // the player is dead carries it more than 2 m in the second after it wakes.
    const engine::vec3 at = p.position();
    Move(0, 1);
    Seconds(1);
    EXPECT_EQ(p.position(), at) << "a switched-off player stands";
    p.health->SetHealth(100);
    EXPECT_TRUE(p.controller->IsEnabled());
    EXPECT_TRUE(p.camera->object().active_self());
    EXPECT_FALSE(p.deathCamera->object().active_self());
    Seconds(1);
    EXPECT_GT(p.position().z, at.z + 2);
}

TEST_F(PlayerHealthTest, landings_hurt_by_their_vertical_speed_and_a_deadly_fall_fails_the_level) {
    GameHooksDouble game;
    struct Case {
        float height;
        int health; // after the landing
    };
    // Bands: 10 points from 10 m/s, 100 more from 30 m/s (both ends included); sideways speed does not count.
    for (const Case c : {Case{1, 100}, Case{5, 90}, Case{25, 0}}) {
        // The starts lie at x = 3, 15 and 75, apart from each other, because the three cases share
        // one world.
        WalkingPlayer p(w, {c.height * 3, c.height, 0}, true);
        // The 1 m fall stays under 10 m/s and costs nothing, the 5 m fall reaches the first band
        // and costs 10, and the 25 m fall reaches both, 110 points in all, yet health reads 0 and
        // not -10.
        p.health->velocityDamageProperties = {VelocityDamage(10, 10, 1000), VelocityDamage(100, 30, 1000)};
        Move(1, 0);
        Seconds(3);
        EXPECT_EQ(p.health->GetHealth(), c.health) << c.height << " m";
        Move(0, 0);
        p.body->set_active(false);
    }
    // The deadly fall used up part of its own 3 s before landing, so less than 3 s have passed
    // since the death and the level has not failed yet. It fails later even though the body was
    // switched off.
    EXPECT_EQ(game.fails, 0);
    Seconds(3.1);
    EXPECT_EQ(game.fails, 1) << "3 s after the death";
}

TEST_F(PlayerHealthTest, a_fall_cut_short_by_switching_the_player_off_hurts_nothing_once_it_is_put_on_the_ground) {
    // As when the ragdoll catches a fall and the player gets up on the ground: switched off falling fast, put down,
    // switched on again.
    WalkingPlayer p(w, {0, 20, 0}, true);
    // The band starts at 9 m/s, below the speed asserted next, so a remembered fall speed would
    // cost 10 points at the first ground contact.
    p.health->velocityDamageProperties = {VelocityDamage(10, 9, 1000)};
    Seconds(1);
    ASSERT_LT(p.controller->GetVelocity().y, -9) << "falling fast";
    p.controller->SetEnabled(false);
    Frames(1);
    // Moved while still off, so that the controller wakes at the ground and has only 0.05 m left
    // to fall.
    p.body->transform().set_position({0, 0.05f, 0});
    p.controller->SetEnabled(true);
    Seconds(0.5);
    EXPECT_TRUE(p.controller->IsGrounded());
    EXPECT_EQ(p.health->GetHealth(), 100) << "the speed from before it was off is forgotten";

    // A control for the check above: the same band does hurt when the fall is not interrupted.
    p.body->transform().set_position({0, 12, 0});
    Seconds(2);
    EXPECT_EQ(p.health->GetHealth(), 90) << "a fall of its own still hurts";
}

} // namespace
} // namespace framework_tests
