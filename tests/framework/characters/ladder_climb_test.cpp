// Ladder climbing of the walking player: the probe and the start, the climb's steering, the camera ranges, the
// ends (jump, the top, ground under a climb begun in the air, never ground under one begun on the ground), the
// pause until the probe misses, and the yaw range shifted to the look's whole turns.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/quat.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_world.h"
#include "framework/characters/ladder/InteractiveLadder.h"
#include "framework/characters/ladder/ladder_climb_system.h"
#include "framework/core/framework_fixture.h"
#include "services/touch_controls.h"
#include "walking_player_rig.h"

namespace framework_tests {
namespace {

using namespace TarvikFPSRuntime;

// A 6 m ladder on layer 12 facing the player, who stands 1.5 m in front of it facing it; the player's capsule does
// not collide with the ladder (the probe still sees it), so the climb can draw it in.
class LadderClimbTest : public FrameworkFixture {
protected:
    static constexpr int LadderLayer = 12;
    services::touch_controls& touch = services::touch_controls::current();
    engine::scene_object& field = MakeField(w);

    engine::scene_object& MakeLadder(engine::vec3 at, float height = 6) {
        engine::scene_object& o = w.create_object("Ladder");
        o.set_layer(LadderLayer);
        o.transform().set_position(at);
        o.transform().set_rotation(engine::quat::euler(0, 180, 0)); // its front toward -z
        o.add_component<engine::box_collider>(engine::vec3{1, height, 0.1f}, engine::vec3{0, height / 2, 0});
        o.add_component<InteractiveLadder>();
        engine::physics_world::ensure().set_layers_collide(LadderLayer, LayerNames::NameToLayer("Player"), false);
        return o;
    }
    LadderClimbSystem& Climber(WalkingPlayer& p) {
        auto& s = p.body->add_component<LadderClimbSystem>();
        s.SetCullingLayer(1 << LadderLayer);
        return s;
    }
    void Move(float x, float y) {
        touch.set_axis("Horizontal", x);
        touch.set_axis("Vertical", y);
    }
    // Runs until the player climbs (at most two seconds); true when it does.
    bool UntilClimbing(LadderClimbSystem& s) {
        for (int i = 0; i < 100 && !s.IsClimbing(); ++i) Frames(1);
        return s.IsClimbing();
    }
};

TEST_F(LadderClimbTest, pushing_forward_at_a_ladder_climbs_it_with_the_pitch_narrowed_and_jump_ends_it) {
    MakeLadder({0, 0, 2});
    WalkingPlayer p(w, {0, 0, 0.5f});
    LadderClimbSystem& s = Climber(p);
    Frames(10);
    EXPECT_FALSE(s.IsClimbing()) << "not without forward input";
    Move(0, 1);
    ASSERT_TRUE(UntilClimbing(s));
    EXPECT_EQ(p.controller->GetLocomotionType(), FPCController::LocomotionType::Custom);
    EXPECT_EQ(p.controller->cameraControl.GetVerticalRotationLimits(), (RangedFloat{-10, 75}));
    const float y = p.position().y;
    Seconds(1);
    EXPECT_GT(p.position().y - y, 0.8f) << "up at about 1.25 m/s";
    EXPECT_NEAR(p.position().z, 1.75f, 0.15f) << "drawn to 0.25 m in front of the ladder";
    touch.press("Jump");
    Frames(2);
    EXPECT_FALSE(s.IsClimbing());
    EXPECT_EQ(p.controller->GetLocomotionType(), FPCController::LocomotionType::Movement);
    EXPECT_EQ(p.controller->GetCustomLocomotion(), nullptr);
    EXPECT_EQ(p.controller->cameraControl.GetVerticalRotationLimits(), (RangedFloat{-90, 90, -180, 180}));
}

TEST_F(LadderClimbTest, standing_within_reach_of_a_ladder_climbs_only_while_pushing_forward) {
    MakeLadder({0, 0, 2});
    WalkingPlayer p(w, {0, 0, 1.5f}); // the probe reaches the ladder from here
    LadderClimbSystem& s = Climber(p);
    struct Step {
        float vertical;
        bool climbing;
    };
    for (const Step step : {Step{0, false}, Step{1, true}}) {
        Move(0, step.vertical);
        Frames(3);
        EXPECT_EQ(s.IsClimbing(), step.climbing) << "vertical input " << step.vertical;
    }
}

TEST_F(LadderClimbTest, after_a_climb_the_player_at_the_ladder_climbs_again_only_once_the_probe_has_missed) {
    MakeLadder({0, 0, 2});
    WalkingPlayer p(w, {0, 0, 0.5f});
    LadderClimbSystem& s = Climber(p);
    Move(0, 1);
    ASSERT_TRUE(UntilClimbing(s));
    touch.press("Jump");
    Move(0, 0);
    Seconds(2); // falls back to the ground at the ladder
    EXPECT_FALSE(s.IsClimbing());
    EXPECT_NEAR(p.position().y, 0, 0.1f);
    Move(0, -1);
    Seconds(1); // backs away: the probe misses
    Move(0, 1);
    EXPECT_TRUE(UntilClimbing(s));
}

TEST_F(LadderClimbTest, a_climb_ends_within_half_a_metre_of_the_ladders_top) {
    MakeLadder({0, 0, 2}, 3);
    WalkingPlayer p(w, {0, 0, 0.5f});
    LadderClimbSystem& s = Climber(p);
    // The end point lies 0.25 m behind the top (against the ladder's forward); steering there lets the climb end.
    Move(0, 1);
    ASSERT_TRUE(UntilClimbing(s));
    s.GetLadderClimbLocomotion()->ladder->centerOffset = {0, 0, 0.5f};
    for (int i = 0; i < 250 && s.IsClimbing(); ++i) Frames(1);
    ASSERT_FALSE(s.IsClimbing());
    const engine::vec3 top{0, 3, 2.25f};
    EXPECT_LT((p.position() - top).length(), LadderClimbSystem::TopReach) << "it ended near the top";
    EXPECT_GT((p.position() - top).length(), LadderClimbSystem::TopReach - 0.05f) << "as soon as it came within reach";
}

TEST_F(LadderClimbTest, a_climb_begun_on_the_ground_never_ends_by_ground_one_begun_in_the_air_does) {
    MakeLadder({0, 0, 2});
    WalkingPlayer ground(w, {0, 0, 0.5f});
    LadderClimbSystem& from_ground = Climber(ground);
    Move(0, 1);
    ASSERT_TRUE(UntilClimbing(from_ground));
    Seconds(1);
    Move(0, -1); // back down to the ground
    Seconds(2);
    EXPECT_NEAR(ground.position().y, 0, 0.15f);
    EXPECT_TRUE(from_ground.IsClimbing()) << "the controller keeps the grounded flag of the start";

    MakeLadder({10, 0, 2});
    WalkingPlayer air(w, {10, 3, 1.35f}); // the probe reaches the ladder from there
    LadderClimbSystem& from_air = Climber(air);
    Move(0, 1);
    ASSERT_TRUE(UntilClimbing(from_air)) << "caught while falling";
    EXPECT_GT(air.position().y, 0.5f);
    Move(0, -1);
    Seconds(4);
    EXPECT_FALSE(from_air.IsClimbing()) << "ground after the controller was seen in the air";
}

TEST_F(LadderClimbTest, the_yaw_range_goes_to_the_whole_turns_nearest_the_look_and_clamps_only_when_asked) {
    MakeLadder({0, 0, 2});
    WalkingPlayer p(w, {0, 0, 0.5f});
    LadderClimbSystem& s = Climber(p);
    touch.set_axis("Mouse X", 1); // two whole turns to the right before the climb
    const float per_second = p.controller->cameraControl.GetSensitivity().x;
    Seconds(720.0 / 70);
    touch.set_axis("Mouse X", 0);
    Frames(5);
    const float yaw = p.controller->cameraControl.GetDesiredVector().x;
    ASSERT_NEAR(yaw, 720, 20) << per_second;
    Move(0, 1);
    ASSERT_TRUE(UntilClimbing(s));
    EXPECT_NEAR(s.GetStoredHorizontalRange().min, 720 - 15, 1e-3);
    EXPECT_NEAR(s.GetStoredHorizontalRange().max, 720 + 15, 1e-3);
    touch.set_axis("Mouse X", 1);
    Seconds(1);
    EXPECT_GT(p.controller->cameraControl.GetDesiredVector().x, 760) << "free without the clamp";
    s.ClampHorizontalRotation(true);
    Frames(3);
    EXPECT_LE(p.controller->cameraControl.GetDesiredVector().x, 735 + 3);
}

TEST(LadderClimbLocomotionTest, free_climbing_moves_by_the_input_in_world_axes_and_vertical_by_the_point) {
    LadderClimbLocomotion l;
    l.climbDirection = LadderClimbLocomotion::ClimbDirection::Free;
    EXPECT_EQ(l.CalculateDirection({0.5f, -1}), (engine::vec3{0.5f, -1, 0}));
    l.climbDirection = LadderClimbLocomotion::ClimbDirection::Vertical;
    EXPECT_EQ(l.CalculateDirection({0.5f, 0.8f}), (engine::vec3{0, 0.8f, 0})) << "level counts as above";
    EXPECT_FLOAT_EQ(l.CalculateSpeed(), 1.25f);
}

} // namespace
} // namespace framework_tests
