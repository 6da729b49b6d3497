/*
 * Checks the walking player's rules by setting up both sides of each one: the case where it
 * applies and a near twin where it must not. A test places a player on the field, runs frames so
 * it settles, steers it through the on-screen controls and reads the controller's state. Crouch
 * and zoom are toggled by a press, while sprint and light walk count as long as they are held.
 * Tests that make several players in one world switch each player off, along with its props,
 * before the next case, so that they don't meet.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/physics/rigid_body.h"
#include "framework/core/framework_fixture.h"
#include "walking_player_rig.h"

// The walking player's rules that only show beside their other side: the roof probe, the sprint view, the landing
// dip and the head bob, the speed and acceleration choices, the pushes, the custom locomotion and the jump counter.
namespace framework_tests {
namespace {

using namespace TarvikFPSRuntime;
using S = ControllerState;

class WalkingPlayerRulesTest : public WalkingFieldTest {
protected:
    // A slab whose underside is `bottom` metres up, over the origin.
    engine::scene_object& Roof(float bottom) {
        engine::scene_object& roof = w.create_object("Roof");
        // The slab is 1 m thick, so its centre goes half a metre above the wanted underside.
        roof.transform().set_position({0, bottom + 0.5f, 0});
        roof.add_component<engine::box_collider>(engine::vec3{4, 1, 4});
        return roof;
    }
};

TEST_F(WalkingPlayerRulesTest, the_crouch_control_stands_the_player_up_only_where_the_roof_probe_touches_nothing) {
    WalkingPlayer p(w, {0, 0, 0});
    Frames(5);
    touch.press("Crouch");
    Seconds(0.5);
    ASSERT_TRUE(p.controller->IsCrouched());
    // The probe sits at standing height (2 m), radius 0.1: this slab clears the crouched capsule but meets the probe.
    engine::scene_object& roof = Roof(1.95f);
    Frames(2);
    ASSERT_TRUE(p.controller->HasRoofObstacle());
    touch.press("Crouch");
    Seconds(0.5);
    EXPECT_TRUE(p.controller->IsCrouched()) << "kept under the roof";
    roof.set_active(false);
    // The probe's answer is refreshed as frames run, so the roof's removal shows only after some
    // have passed.
    Frames(2);
    ASSERT_FALSE(p.controller->HasRoofObstacle());
    touch.press("Crouch");
    Seconds(0.5);
    EXPECT_FALSE(p.controller->IsCrouched()) << "stands up in the open";
}

TEST_F(WalkingPlayerRulesTest, airborne_under_a_roof_the_player_is_pushed_down_by_the_stick_force_instead_of_gravity) {
    struct Case {
        bool roof;
        float low, high; // vertical speed after one frame, m/s
    };
    // Stick force 5 (the default): -5 m/s at once; gravity alone gives 9.81 x 2.5 x 0.02 = -0.49 m/s.
    for (const Case c : {Case{true, -5.01f, -4.99f}, Case{false, -0.6f, -0.4f}}) {
        engine::world& world = w;
        WalkingPlayer p(world, {0, 3, 0});
        // The probe is centred 2 m above the feet, here at 5 m. A radius of 0.1 m would end at 5.1
        // m, short of the slab at 5.3 m; 0.5 m reaches 5.5 m.
        p.controller->SetRoofCheckRadius(0.5f);
        engine::scene_object& roof = Roof(3 + 2.3f); // above the capsule's top (5.08 m), inside the probe's reach
        roof.set_active(c.roof);
        // One frame only: gravity adds up with each frame, and the two cases are furthest apart at
        // the start.
        Frames(1);
        EXPECT_GT(p.controller->GetVelocity().y, c.low) << (c.roof ? "roof" : "open sky");
        EXPECT_LT(p.controller->GetVelocity().y, c.high) << (c.roof ? "roof" : "open sky");
        p.body->set_active(false);
        roof.set_active(false);
    }
}

TEST_F(WalkingPlayerRulesTest, sprinting_at_the_sprint_speed_widens_the_view_and_releasing_sprint_takes_the_default) {
    WalkingPlayer p(w, {0, 0, 0});
    p.controller->UseSprintEffect(true);
    p.controller->SetSprintFOVAnimation({90, 0.1f, engine::animation_curve::linear(0, 0, 1, 1)});
    // Three different angles tell the states apart: 75 is the camera's own, 70 the default view
    // and 90 the sprint view.
    p.controller->cameraControl.defaultFOVSettings.fieldOfView = 70;
    Frames(5);
    touch.hold("Sprint");
    Seconds(0.5);
    EXPECT_FLOAT_EQ(p.camera->field_of_view(), 75) << "standing still: no sprint speed, no sprint view";
    touch.release("Sprint");
    Seconds(0.5);
    EXPECT_FLOAT_EQ(p.camera->field_of_view(), 70) << "a release takes the default view";
    Move(0, 1);
    // A second of running first, so that the sprint starts from a moving player; 8.5 m/s is the
    // full sprint speed.
    Seconds(1);
    touch.hold("Sprint");
    Seconds(0.5);
    ASSERT_FLOAT_EQ(p.controller->GetSpeed(), 8.5f);
    EXPECT_FLOAT_EQ(p.camera->field_of_view(), 90);
    touch.release("Sprint");
    Seconds(0.5);
    EXPECT_FLOAT_EQ(p.camera->field_of_view(), 70);
}

TEST_F(WalkingPlayerRulesTest, the_sprint_view_stays_off_without_the_effect) {
    WalkingPlayer p(w, {0, 0, 0});
    p.controller->SetSprintFOVAnimation({90, 0.1f, engine::animation_curve::linear(0, 0, 1, 1)});
    Move(0, 1);
    Seconds(1);
    touch.hold("Sprint");
    Seconds(0.5);
    ASSERT_FLOAT_EQ(p.controller->GetSpeed(), 8.5f);
    // Neither 90 nor the default view: with the effect off the camera keeps the angle it was built
    // with.
    EXPECT_FLOAT_EQ(p.camera->field_of_view(), 75);
}

TEST_F(WalkingPlayerRulesTest, a_landing_dip_asked_for_while_one_runs_is_refused_and_one_after_it_plays) {
    WalkingPlayer p(w, {0, 0, 0});
    Frames(5);
    // Returns the greatest depth of the dip in metres, as the pivot's resting 1.6 m less its
    // lowest height. The 40 frames last 0.8 s, longer than one dip, so the next call starts with
    // none running.
    auto lowest = [&](float first, float second) {
        float low = 10;
        p.controller->PlayLandingEffect(first);
        for (int i = 0; i < 40; ++i) {
            Frames(1);
            // Asked for after three frames, 0.06 s into the first dip. Had it been accepted, the
            // depth would reach 0.8 x 0.5 = 0.4 instead of 0.2.
            if (i == 2 && second > 0) p.controller->PlayLandingEffect(second);
            low = std::min(low, p.pivot->transform().local_position().y);
        }
        return 1.6f - low;
    };
    // Depth = air time x 0.5, within 0.1..0.4.
    EXPECT_NEAR(lowest(0.4f, 0.8f), 0.2f, 0.01f) << "the second dip is refused while the first runs";
    // The same air time that was refused above, which shows that the refusal came from the running
    // dip and not from the value.
    EXPECT_NEAR(lowest(0.8f, 0), 0.4f, 0.01f) << "once it ended a new dip plays";
}

TEST_F(WalkingPlayerRulesTest, the_head_bob_pauses_with_a_wall_ahead_and_while_the_landing_dip_runs) {
    auto bobbing = std::make_shared<HeadBobSettings>();
    // Looped curves keep the bob moving for as long as the player walks, so a still offset means a
    // pause and not a curve that has ended.
    bobbing->xCurve.set_wrap(engine::curve_wrap::loop);
    bobbing->yCurve.set_wrap(engine::curve_wrap::loop);
    struct Case {
        const char* name;
        bool wall, dip;
        bool bobs;
    };
    for (const Case c : {Case{"open field", false, false, true}, Case{"wall ahead", true, false, false},
                         Case{"landing dip", false, true, false}}) {
        WalkingPlayer p(w, {0, 0, 0});
        p.controller->GetCameraHeadBobEffect().SetSettings(bobbing);
        engine::scene_object& wall = w.create_object("Wall");
        wall.transform().set_position({0, 1, 0.5f + 0.05f + 0.5f}); // its face 5 cm beyond the capsule
        wall.add_component<engine::box_collider>(engine::vec3{4, 2, 1});
        wall.set_active(c.wall);
        Frames(3);
        Move(0, 1);
        // Two frames pass before the measuring and twelve during it, 0.28 s in all, so the dip
        // covers the whole measurement.
        if (c.dip) p.controller->PlayLandingEffect(0.4f);
        Frames(2);
        // The bob's own offset: the dip sets the pivot itself while it runs.
        const engine::vec3 from = p.controller->GetCameraHeadBobEffect().GetFinalOffset();
        float moved = 0;
        for (int i = 0; i < 12; ++i) { // 0.24 s, inside the 0.35 s dip
            Frames(1);
            moved = std::max(moved, (p.controller->GetCameraHeadBobEffect().GetFinalOffset() - from).length());
        }
        if (c.bobs)
            EXPECT_GT(moved, 1e-3f) << c.name;
        else
            EXPECT_LT(moved, 1e-6f) << c.name;
        Move(0, 0);
        p.body->set_active(false);
        wall.set_active(false);
    }
}

TEST_F(WalkingPlayerRulesTest, zoom_crouch_and_both_choose_their_speed_whatever_gait_button_is_held) {
    struct Case {
        const char* name;
        bool crouch, zoom;
        const char* hold;
        float y;
        float speed;
    };
    const Case cases[] = {
        {"zoomed", false, true, nullptr, 1, 4},
        {"zoomed with sprint", false, true, "Sprint", 1, 4},
        {"zoomed with light walk", false, true, "Light Walk", 1, 4},
        {"zoomed backward", false, true, nullptr, -1, 2},
        {"crouched with light walk held", true, false, "Light Walk", 1, 3.25f},
        {"crouched and zoomed", true, true, nullptr, 1, 2.5f},
    };
    // Each case gets a new player because crouch and zoom are toggles: a fresh one starts standing
    // and not zoomed.
    for (const Case& c : cases) {
        WalkingPlayer p(w, {0, 0, 0});
        Frames(3);
        // Pressed before the player moves and given three frames to take effect, so the speed is
        // chosen with both states already set.
        if (c.crouch) touch.press("Crouch");
        if (c.zoom) touch.press("Zoom");
        Frames(3);
        Move(0, c.y);
        if (c.hold != nullptr) touch.hold(c.hold);
        Frames(20);
        EXPECT_FLOAT_EQ(p.controller->GetSpeed(), c.speed) << c.name;
        EXPECT_EQ(p.controller->IsCrouched(), c.crouch) << c.name;
        // A button left held would carry over to the next case's player.
        if (c.hold != nullptr) touch.release(c.hold);
        Move(0, 0);
        Frames(2);
        p.body->set_active(false);
    }
}

TEST_F(WalkingPlayerRulesTest, acceleration_is_refused_while_crouch_is_held_while_zoomed_and_below_the_gait_s_threshold) {
    WalkingPlayer p(w, {0, 0, 0});
    Move(0, 1);
    Seconds(1);
    ASSERT_TRUE(p.controller->CanAccelerate());
    // Holding the button also toggles the crouch, so after the release the player is still
    // crouched. That separates the two conditions: the held button refuses, the crouch itself
    // doesn't.
    touch.hold("Crouch");
    Frames(2);
    EXPECT_FALSE(p.controller->CanAccelerate()) << "crouch held";
    touch.release("Crouch");
    Frames(2);
    ASSERT_TRUE(p.controller->IsCrouched());
    EXPECT_TRUE(p.controller->CanAccelerate()) << "crouched with the button up";
    touch.press("Crouch");
    Seconds(1);
    ASSERT_FALSE(p.controller->IsCrouched());
    touch.press("Zoom");
    Frames(2);
    EXPECT_FALSE(p.controller->CanAccelerate()) << "zoomed";
    touch.press("Zoom");
    Seconds(1);
    EXPECT_TRUE(p.controller->CanAccelerate());

    // Running at 7.5 m/s (56.25 squared): the Run gait reads the sprint threshold, the Walk gait the run threshold.
    p.controller->SetRunVelocityThreshold(0);
    p.controller->SetSprintVelocityThreshold(60);
    EXPECT_FALSE(p.controller->CanAccelerate()) << "below the sprint threshold";
    p.controller->SetSprintVelocityThreshold(50);
    EXPECT_TRUE(p.controller->CanAccelerate());
    p.controller->SetMovementType(FPCController::MovementType::Walk);
    // Time to slow from 7.5 to 5.5 m/s; at the old speed the squared value would pass the 31
    // below.
    Seconds(1);
    ASSERT_NEAR(p.controller->GetVelocity().length(), 5.5f, 0.05f);
    p.controller->SetSprintVelocityThreshold(0);
    p.controller->SetRunVelocityThreshold(31); // 5.5 m/s is 30.25 squared
    EXPECT_FALSE(p.controller->CanAccelerate()) << "below the run threshold";
    p.controller->SetRunVelocityThreshold(29);
    // Far above the squared speed, so the Walk gait would be refused here if it read the sprint
    // threshold.
    p.controller->SetSprintVelocityThreshold(1000);
    EXPECT_TRUE(p.controller->CanAccelerate());
}

// The values look like flags of 1 forward, 2 side and 4 backward, but the combined rows are not
// unions of the single ones. 3 adds the forward diagonal and still refuses a pure side step, 6
// does the same for backward, and 7 allows nothing; only -1 allows every input.
TEST_F(WalkingPlayerRulesTest, the_acceleration_direction_allows_the_inputs_of_its_table) {
    WalkingPlayer p(w, {0, 0, 0});
    struct Input {
        float x, y;
    };
    const Input inputs[] = {{0, 1}, {1, 0}, {0, -1}, {1, 1}, {1, -1}};
    struct Row {
        std::int32_t direction;
        bool allowed[5]; // forward, side, backward, forward diagonal, backward diagonal
    };
    const Row rows[] = {
        {0, {false, false, false, false, false}}, {1, {true, false, false, false, false}},
        {2, {false, true, false, false, false}},  {3, {true, false, false, true, false}},
        {4, {false, false, true, false, false}},  {5, {true, false, true, false, false}},
        {6, {false, false, true, false, true}},   {7, {false, false, false, false, false}},
        {-1, {true, true, true, true, true}},
    };
    for (const Row& r : rows) {
        p.controller->SetAccelerationDirection(static_cast<AccelerationDirection>(r.direction));
        for (int i = 0; i < 5; ++i) {
            Move(inputs[i].x, inputs[i].y);
            // The controller takes in the new axes during a frame; without one the check would
            // still see the previous input.
            Frames(1);
            EXPECT_EQ(p.controller->CheckAccelerationDirection(), r.allowed[i])
                << "direction " << r.direction << " input " << inputs[i].x << "," << inputs[i].y;
        }
    }
}

TEST_F(WalkingPlayerRulesTest, a_body_touched_by_a_move_after_one_that_only_met_the_ground_is_not_pushed) {
    WalkingPlayer p(w, {0, 0, 0});
    engine::scene_object& crate = w.create_object("Crate");
    // The crate floats from 0.7 to 1.7 m, clear of the ground, and stays there without gravity.
    // Its near face is at z = 2.5, so the player has some free ground to cross first.
    crate.transform().set_position({0, 1.2f, 3});
    crate.add_component<engine::box_collider>(engine::vec3{1, 1, 1});
    auto& body = crate.add_component<engine::rigid_body>();
    body.set_use_gravity(false);
    Frames(3);
    // The rule depends on the flags being exactly `below`, so the start has to be a move that met
    // the ground and nothing else.
    ASSERT_EQ(p.controller->GetCollisionFlags(), engine::collision_flags::below);
    Move(0, 1);
    int i = 0;
    // Stops at the first move that touches a side. The limit of 100 frames, 2 s, keeps the test
    // from hanging if the crate is never reached.
    for (; i < 100 && !engine::has_any(p.controller->GetCollisionFlags(), engine::collision_flags::sides); ++i) Frames(1);
    ASSERT_LT(i, 100) << "the capsule reached the crate";
    // The touching move came after one whose flags were exactly Below; its impulse would show a step later.
    Frames(1);
    EXPECT_EQ(body.velocity().z, 0) << "no push from the move that first touched the crate";
    Frames(3);
    EXPECT_GT(body.velocity().z, 0.05f) << "the later moves came after ones that met the crate too";
}

TEST_F(WalkingPlayerRulesTest, a_custom_locomotion_probes_the_ground_only_when_it_asks_to) {
    // Rises straight up at 2 m/s whatever the input; `probe` alone decides whether the ground is
    // checked.
    struct Rise : CustomLocomotion {
        explicit Rise(bool probe_) : probe(probe_) {}
        float CalculateSpeed() override { return 2; }
        engine::vec3 CalculateDirection(engine::vec2) override { return {0, 1, 0}; }
        bool CheckGround() override { return probe; }
        bool probe;
    };
    for (const bool probe : {false, true}) {
        WalkingPlayer p(w, {0, 0, 0});
        Frames(5);
        // Needed as the starting point: without the probe the controller keeps its last answer,
        // and only a true kept from here can be told from a fresh false in the air.
        ASSERT_TRUE(p.controller->IsGrounded());
        auto loco = std::make_shared<Rise>(probe);
        loco->Initialize(*p.controller);
        p.controller->SetCustomLocomotion(loco);
        p.controller->SetLocomotionType(FPCController::LocomotionType::Custom);
        Move(0, 1);
        Seconds(1.5);
        ASSERT_GT(p.position().y, 1) << "risen well off the ground";
        EXPECT_EQ(p.controller->IsGrounded(), !probe) << (probe ? "probed: in the air" : "not probed: kept");
        Move(0, 0);
        p.body->set_active(false);
    }
}

TEST_F(WalkingPlayerRulesTest, air_jumps_are_counted_against_the_jump_count) {
    struct Case {
        bool inAir;
        int count;
        int jumps; // of one jump from the ground and three presses in the air
    };
    // The counter returns to 0 at the end of the frame of the jump from the ground: jumpCount jumps in the air.
    for (const Case c : {Case{false, 3, 1}, Case{true, 1, 2}, Case{true, 2, 3}}) {
        WalkingPlayer p(w, {0, 0, 0});
        p.controller->JumpInAir(c.inAir);
        p.controller->SetJumpCount(c.count);
        int jumps = 0;
        // The callback refers to this case's own counter, so the player is switched off before the
        // counter goes out of scope.
        p.controller->AddOnJumpCallback([&] { ++jumps; });
        Frames(5);
        touch.press("Jump");
        // Long enough to be clear of the ground, so that none of the next presses counts as a jump
        // from it.
        Seconds(0.2);
        ASSERT_FALSE(p.controller->IsGrounded());
        for (int i = 0; i < 3; ++i) {
            touch.press("Jump");
            Frames(3);
        }
        EXPECT_EQ(jumps, c.jumps) << "in air " << c.inAir << ", count " << c.count;
        Seconds(3);
        p.body->set_active(false);
    }
}

} // namespace
} // namespace framework_tests
