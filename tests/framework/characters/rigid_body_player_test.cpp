// The rigid-body player: speeds and state flags, the sprint's gradual test, jumps, the hold crouch under a roof,
// friction by state, switching off and on, and ladder climbing.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/audio_clip.h"
#include "engine/math/quat.h"
#include "engine/physics/box_collider.h"
#include "framework/core/framework_fixture.h"
#include "framework/core/utility/not_implemented_exception.h"
#include "rigid_body_player_rig.h"
#include "services/touch_controls.h"
#include "walking_player_rig.h"

namespace framework_tests {
namespace {

using namespace TarvikFPSRuntime;
using S = ControllerState;

// Players, boxes and input share one world and one set of touch controls, so input meant for one
// player moves every active one. RigidBodyPlayer holds plain pointers and removes nothing when it
// goes out of scope, so tests that build several in a loop switch each off themselves.
class RigidBodyPlayerTest : public WalkingFieldTest {
protected:
    // The collider has no offset, so centre is the middle of the box and its top lies at centre.y
    // + size.y / 2.
    engine::scene_object& Box(const char* name, engine::vec3 centre, engine::vec3 size, int layer = 0) {
        engine::scene_object& o = w.create_object(name);
        o.set_layer(layer);
        o.transform().set_position(centre);
        o.add_component<engine::box_collider>(size);
        return o;
    }
};

TEST_F(RigidBodyPlayerTest, the_sprint_queries_always_throw_the_documented_error) {
    RigidBodyPlayer p(w, {0, 1, 0});
    // The second round shows that the error comes on every call, not just the first.
    for (int i = 0; i < 2; ++i) {
        EXPECT_THROW((void)p.controller->IsSprinting(), NotImplementedException);
        EXPECT_THROW((void)p.controller->GetSprintEvent(), NotImplementedException);
    }
}

TEST_F(RigidBodyPlayerTest, forward_runs_at_run_speed_backward_and_sideways_slower_and_idle_stands) {
    RigidBodyPlayer p(w, {0, 1, 0});
    // At y = 1 the capsule of height 2 just touches the ground; the pause lets the grounded test
    // see it before any input.
    Seconds(0.5);
    EXPECT_TRUE(p.controller->IsGrounded());
    EXPECT_EQ(p.controller->GetState(), S::Idle);
    struct Case {
        const char* name;
        float x, y;
        float speed;
        S state;
    };
    // Run speed is 5; backward takes half of it and sideways three quarters. The state follows
    // from the speed matching a gait, so 2.5 and 3.75 give none.
    const Case cases[] = {
        {"forward", 0, 1, 5, S::Running},
        {"backward", 0, -1, 2.5f, S::None},
        {"sideways", 1, 0, 3.75f, S::None},
    };
    for (const Case& c : cases) {
        Move(c.x, c.y);
        Frames(10);
        EXPECT_FLOAT_EQ(p.controller->GetSpeed(), c.speed) << c.name;
        EXPECT_EQ(p.controller->GetState(), c.state) << c.name << ": the back and side factors match no gait";
    }
    Move(0, 1);
    // Only z is measured, so speed left over from the sideways case does not disturb the distance.
    const float z = p.position().z;
    Seconds(1);
    // Each step sets 5 m/s and the grounded drag (5 per second) takes a tenth of it over the 0.02 s step.
    EXPECT_NEAR(p.position().z - z, 4.5f, 0.15f) << "less the step of the frame the speed is chosen in";
    EXPECT_NEAR(p.controller->GetVelocity().z, 4.5f, 0.05f);
}

TEST_F(RigidBodyPlayerTest, a_zoomed_walk_moves_at_two_and_a_quarter_and_sets_no_gait_flag) {
    RigidBodyPlayer p(w, {0, 1, 0});
    Seconds(0.3);
    Move(0, 1);
    touch.hold("Light Walk");
    Frames(5);
    EXPECT_FLOAT_EQ(p.controller->GetSpeed(), 3);
    EXPECT_EQ(p.controller->GetState(), S::Walking);
    p.controller->cameraControl.IsZooming(true);
    Frames(2);
    // Zooming takes three quarters of the walk speed: 3 becomes 2.25. That no longer equals the
    // walk speed, so the walking flag drops and zooming stands alone.
    EXPECT_FLOAT_EQ(p.controller->GetSpeed(), 2.25f);
    EXPECT_EQ(p.controller->GetState(), S::Zooming);
}

TEST_F(RigidBodyPlayerTest, sprint_waits_for_the_body_to_reach_most_of_run_speed_with_gradual_acceleration) {
    RigidBodyPlayer p(w, {0, 1, 0});
    Seconds(0.3);
    touch.hold("Sprint");
    Move(0, 1);
    Frames(1);
    EXPECT_FLOAT_EQ(p.controller->GetSpeed(), 5) << "from rest: not yet";
    // Drag holds the running body near 4.5 m/s, so the sprint has to accept less than the full run
    // speed of 5 or it would never begin.
    Seconds(1);
    EXPECT_FLOAT_EQ(p.controller->GetSpeed(), 7);
    EXPECT_EQ(p.controller->GetState(), S::Sprinting);
    Move(1, 1);
    Frames(2);
    EXPECT_FLOAT_EQ(p.controller->GetSpeed(), 5) << "a diagonal is no forward sprint";
}

TEST_F(RigidBodyPlayerTest, without_gradual_acceleration_the_sprint_starts_from_rest) {
    struct Case {
        bool gradual;
        float firstSpeed; // m/s, in the first frame of the sprint from rest
    };
    // The second player starts 10 m to the side, clear of where the first one ran.
    for (const Case c : {Case{true, 5}, Case{false, 7}}) {
        RigidBodyPlayer p(w, {c.gradual ? 0.0f : 10.0f, 1, 0});
        p.controller->SetGradualAcceleration(c.gradual);
        Seconds(0.3);
        touch.hold("Sprint");
        Move(0, 1);
        Frames(1);
        EXPECT_FLOAT_EQ(p.controller->GetSpeed(), c.firstSpeed) << "gradual " << c.gradual;
        touch.release("Sprint");
        Move(0, 0);
        // The object outlives p, and without this it would answer the next case's input as well.
        p.body->set_active(false);
    }
}

TEST(RigidBodySprintCondition, the_direction_flags_choose_the_inputs_that_may_sprint) {
    struct Case {
        int direction;
        bool forward, side, back, diagonal;
    };
    // The flags are 1 forward, 2 side and 4 back, but a combination is not simply their sum. 3
    // allows forward and the diagonal yet not pure sideways, 6 allows only back, and 7 allows
    // nothing while -1 allows all four inputs.
    const Case cases[] = {
        {1, true, false, false, false}, {2, false, true, false, false}, {3, true, false, false, true},
        {4, false, false, true, false}, {5, true, false, true, false},  {6, false, false, true, false},
        {-1, true, true, true, true},   {0, false, false, false, false}, {7, false, false, false, false},
    };
    for (const Case& c : cases) {
        const auto d = static_cast<SprintDirection>(c.direction);
        // The forward input comes before the sideways one here, the reverse of Move(x, y).
        EXPECT_EQ(FPRController::IsSprintCondition(d, 1, 0), c.forward) << c.direction;
        EXPECT_EQ(FPRController::IsSprintCondition(d, 0, 1), c.side) << c.direction;
        EXPECT_EQ(FPRController::IsSprintCondition(d, -1, 0), c.back) << c.direction;
        EXPECT_EQ(FPRController::IsSprintCondition(d, 1, 1), c.diagonal) << c.direction;
    }
}

TEST_F(RigidBodyPlayerTest, a_jump_leaves_at_five_metres_a_second_lands_once_and_allows_an_air_jump_when_asked) {
    RigidBodyPlayer p(w, {0, 1, 0});
    int landings = 0, jumps = 0;
    p.controller->AddOnGroundedCallback([&] { ++landings; });
    p.controller->AddOnJumpCallback([&] { ++jumps; });
    Seconds(0.5);
    // Settling on the ground at the start may count as a landing; only the one after the jump is
    // wanted.
    landings = 0;
    touch.press("Jump");
    Frames(3);
    EXPECT_TRUE(p.controller->IsJumping());
    EXPECT_GT(p.controller->GetVelocity().y, 4);
    Seconds(0.3);
    EXPECT_FALSE(p.controller->IsGrounded());
    EXPECT_TRUE(p.controller->HasState(S::InAir));
    touch.press("Jump");
    Frames(3);
    // The callback answers the press, not a take-off, so it also counts a jump that is then
    // refused.
    EXPECT_EQ(jumps, 2) << "the request is raised";
    EXPECT_LT(p.controller->GetVelocity().y, 3) << "but one jump is all by default";
    Seconds(1.5);
    EXPECT_TRUE(p.controller->IsGrounded());
    EXPECT_FALSE(p.controller->IsJumping());
    EXPECT_EQ(landings, 1);

    // The count includes the jump from the ground, so 2 leaves one for the air.
    p.controller->SetMaxJumpCount(2);
    touch.press("Jump");
    Seconds(0.3);
    touch.press("Jump");
    Frames(3);
    // The refused press above was below 3 m/s after the same 0.3 s, so only a fresh push can
    // exceed that bound.
    EXPECT_GT(p.controller->GetVelocity().y, 3) << "the air jump";
}

TEST_F(RigidBodyPlayerTest, hold_crouch_stays_down_under_a_roof_and_stands_by_itself_once_clear) {
    RigidBodyPlayer p(w, {0, 1, 0});
    Seconds(0.3);
    touch.hold("Crouch");
    Seconds(1);
    EXPECT_TRUE(p.controller->IsCrouched());
    EXPECT_NEAR(p.capsule->height(), 1.25f, 0.02f);
    EXPECT_NEAR(p.position().y - p.capsule->height() / 2, 0, 0.05f) << "the bottom stays on the ground";
    // Its underside is at 1.6 - 0.1 = 1.5 m: above the crouched 1.25 m and below the standing 2 m.
    // It is added only once the player is down, or it would overlap the standing capsule.
    engine::scene_object& roof = Box("Roof", {0, 1.6f, 0}, {4, 0.2f, 4});
    touch.release("Crouch");
    Seconds(0.5);
    EXPECT_TRUE(p.controller->IsCrouched()) << "no room to stand";
    // No input follows, so the rise comes from the controller trying again each time until there
    // is room.
    w.destroy(roof);
    Seconds(1);
    EXPECT_FALSE(p.controller->IsCrouched()) << "stands up by itself";
    EXPECT_NEAR(p.capsule->height(), 2, 0.02f);
}

TEST_F(RigidBodyPlayerTest, friction_follows_the_state_and_a_still_player_stays_put_on_a_slope) {
    engine::scene_object& ramp = w.create_object("Ramp");
    ramp.transform().set_position({20, 0, 0});
    ramp.transform().set_rotation(engine::quat::euler(20, 0, 0));
    ramp.add_component<engine::box_collider>(engine::vec3{10, 1, 10});
    // Just above rest: the tilted top and the round bottom each add 0.5 / cos 20°, about 0.53 m,
    // and half the capsule's straight part adds 0.5, about 1.56 m in all.
    RigidBodyPlayer p(w, {20, 1.6f, 0});
    Seconds(1);
    EXPECT_EQ(p.material(), "MaxFrictionPhysics");
    // Taken after a second of settling, so the small drop onto the ramp does not count as sliding.
    const engine::vec3 rest = p.position();
    Seconds(2);
    EXPECT_LT((p.position() - rest).length(), 0.05f);
    EXPECT_LT(p.rb->velocity().length(), 1e-3f) << "put to sleep, which stops it, in every step";

    // A second player on level ground, away from the ramp. The first one gets the same input from
    // here on, but is not checked again.
    RigidBodyPlayer flat(w, {0, 1, -30});
    Seconds(0.3);
    Move(0, 1);
    Frames(10);
    EXPECT_EQ(flat.material(), "FrictionPhysics");
    touch.press("Jump");
    Seconds(0.3);
    EXPECT_EQ(flat.material(), "ZeroFrictionPhysics");
}

TEST_F(RigidBodyPlayerTest, a_low_step_ahead_is_climbed_and_a_wall_is_not) {
    // Its top is at 0.3 m and its near edge at z = 2, so a player standing on it has its centre at
    // 1.3 m.
    Box("Step", {0, 0.15f, 12}, {4, 0.3f, 20});
    // The near face is also at z = 2. With a radius of 0.5 the capsule's centre stops at about
    // 1.5, just inside the limit of 1.6 below.
    Box("Wall", {10, 1, 3}, {4, 2, 2});
    RigidBodyPlayer onto(w, {0, 1, 0});
    RigidBodyPlayer into(w, {10, 1, 0});
    Seconds(0.3);
    Move(0, 1);
    Seconds(1.5);
    EXPECT_NEAR(onto.position().y, 1.3f, 0.05f) << "standing on the step";
    EXPECT_GT(onto.position().z, 2.5f);
    EXPECT_NEAR(into.position().y, 1, 0.05f);
    EXPECT_LT(into.position().z, 1.6f) << "held by the wall";
}

TEST_F(RigidBodyPlayerTest, a_step_too_high_to_roll_over_is_stepped_up_to_its_offset_and_no_higher) {
    struct Case {
        float height; // metres
        bool onTop;
    };
    // The capsule's round bottom rides over a low edge alone; these take the step offset (up to 0.5 m).
    for (const Case c : {Case{0.45f, true}, Case{0.6f, false}}) {
        SCOPED_TRACE(c.height);
        const float x = c.onTop ? 0.0f : 10.0f;
        engine::scene_object& step = Box("Step", {x, c.height / 2, 12}, {4, c.height, 20});
        RigidBodyPlayer p(w, {x, 1, 0});
        Seconds(0.3);
        Move(0, 1);
        Seconds(1.5);
        Move(0, 0);
        // On top the centre rests at 1 + height, so 0.45 asks for more than 1.4. Comparing with
        // onTop makes the high step fail the test if it is climbed, too.
        EXPECT_EQ(p.position().y > 1 + c.height - 0.05f, c.onTop) << p.position().y;
        EXPECT_EQ(p.position().z > 2.5f, c.onTop) << p.position().z;
        // Player and step both stay in the world after the case, so both are switched off before
        // the next one.
        p.body->set_active(false);
        step.set_active(false);
    }
}

TEST_F(RigidBodyPlayerTest, switched_off_it_is_kinematic_without_collisions_and_switched_on_it_falls_again) {
    RigidBodyPlayer p(w, {0, 3, 0});
    p.controller->SetEnabled(false);
    EXPECT_TRUE(p.rb->is_kinematic());
    EXPECT_FALSE(p.rb->detect_collisions());
    EXPECT_FALSE(p.capsule->enabled());
    EXPECT_FALSE(p.controller->enabled());
    // Two metres above its standing height, the body would have dropped visibly in this time if
    // gravity still moved it.
    Seconds(0.5);
    EXPECT_NEAR(p.position().y, 3, 1e-4);
    p.controller->SetEnabled(true);
    EXPECT_FALSE(p.rb->is_kinematic());
    Seconds(1);
    EXPECT_NEAR(p.position().y, 1, 0.1f);
}

// Adds a ladder to the walking tests. It is built by a member initialiser, which works because the
// base class, and with it the world, is constructed first; it therefore stands before a test
// creates its player.
class RigidBodyLadderTest : public RigidBodyPlayerTest {
protected:
    // A ladder 6 m high on layer 8, climbed from its +z side (the side the climb steers to): its origin at the
    // foot, its rungs 0.1 to 0.3 m behind it. The player starts 1.5 m in front of it, facing it.
    static constexpr int LadderLayer = 8;
    engine::scene_object& ladder = MakeLadder();
    engine::scene_object& MakeLadder() {
        engine::scene_object& o = w.create_object("Ladder");
        o.set_layer(LadderLayer);
        o.add_component<engine::box_collider>(engine::vec3{1, 6, 0.2f}, engine::vec3{0, 3, -0.2f});
        return o;
    }
    // Turns the player to look along -z, so that from z = 1.5 a forward push leads to the ladder
    // at the origin.
    static constexpr float FacingLadder = 180; // yaw
};

TEST_F(RigidBodyLadderTest, with_the_default_layers_no_ladder_is_ever_found) {
    RigidBodyPlayer p(w, {0, 1, 1.5f}, FacingLadder);
    Move(0, 1);
    // More than twice the pushing time in which the next test is already climbing, so a miss here
    // is due to the layers and not to the distance.
    Seconds(2);
    EXPECT_FALSE(p.controller->IsClimbing());
}

TEST_F(RigidBodyLadderTest, a_found_ladder_is_climbed_at_climb_speed_without_gravity_and_jump_leaves_it) {
    RigidBodyPlayer p(w, {0, 1, 1.5f}, FacingLadder);
    // The argument is a bit mask, not a layer number: layer 8 is bit 8, or 256.
    p.controller->SetClimbCullingLayer(1 << LadderLayer);
    p.controller->SetClimbSound(std::make_shared<engine::audio_clip>("Rung", 0.1f));
    Seconds(0.5);
    Move(0, 1);
    Seconds(0.8);
    ASSERT_TRUE(p.controller->IsClimbing());
    EXPECT_NEAR(p.position().z, 0.5f, 0.1f) << "drawn to half a metre along +z from the ladder";
    EXPECT_FALSE(p.rb->use_gravity());
    const float y = p.position().y;
    Seconds(1);
    // climbSpeed (2) set each step, less the drag the ground left on the body (5 per second: a tenth a step).
    EXPECT_NEAR(p.position().y - y, 1.8f, 0.02f) << "climbSpeed, not the grounded-only move speed (0 off the ground)";
    EXPECT_GE(p.audio->one_shot_count(), 2);
    EXPECT_LE(p.audio->one_shot_count(), 3) << "at most one climb sound each half second";
    touch.press("Jump");
    Frames(3);
    EXPECT_FALSE(p.controller->IsClimbing());
    EXPECT_TRUE(p.rb->use_gravity());
    // Released before the fall, because the ladder is found again at the bottom; a held push would
    // carry the player straight back up and the height below would not be 1.
    Move(0, 0);
    Seconds(2);
    EXPECT_NEAR(p.position().y, 1, 0.01f) << "back on the ground";
    EXPECT_TRUE(p.controller->IsClimbing()) << "at the ladder, the probe the landing started finds it again";
    EXPECT_NEAR(p.controller->GetVelocity().y, 0, 1e-4f) << "and without input it hangs still";
}

} // namespace
} // namespace framework_tests
