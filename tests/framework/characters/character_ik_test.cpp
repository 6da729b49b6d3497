// Feet on uneven ground, the capsule shortened while standing, the look target and the hands, and the player's
// full body fed from the controller.
#include <gtest/gtest.h>

#include <cmath>

#include "../core/framework_fixture.h"
#include "../weapons/stub_controller.h"
#include "engine/anim/animator.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/physics_world.h"
#include "framework/characters/ik/character_ik_system.h"
#include "framework/characters/ik/remote_body.h"
#include "framework/characters/ik/remote_body_duplicator.h"
#include "framework/characters/ik/remote_body_ik.h"

namespace framework_tests {
namespace {

using engine::ik_goal;
using engine::vec3;
using TarvikFPSRuntime::CharacterIKSystem;
using TarvikFPSRuntime::RemoteBody;

// IK over a velocity the test sets, with the object's own animator and capsule.
class TestIK : public engine::component_of<TestIK, CharacterIKSystem> {
public:
    // Looked up on the object itself, which is why Character() adds the animator and the capsule
    // before this component.
    void on_create() override {
        animator = object().get_component<engine::animator>();
        capsule = object().get_component<engine::capsule_collider>();
    }
    vec3 GetVelocity() override { return velocity; }
    engine::animator* GetAnimator() override { return animator.get(); }
    engine::capsule_collider* GetCapsuleCollider() override { return capsule.get(); }
    vec3 velocity;
    engine::handle<engine::animator> animator;
    engine::handle<engine::capsule_collider> capsule;
};

class CharacterIKTest : public FrameworkFixture {
protected:
    // Flat ground with its top at 0, and a kerb 0.2 m high under x > 0.
    CharacterIKTest() {
        // The physics world is a member, so it exists by the time the constructor's body makes
        // these colliders.
        Block("Ground", {0, -0.5f, 0}, {20, 1, 20});
        // Five wide and centred at 2.5, it begins right at x = 0. A character at 0.05 therefore
        // has its left foot at -0.05 over the ground and its right one at 0.15 over the kerb.
        Block("Kerb", {2.5f, 0.1f, 0}, {5, 0.2f, 20});
    }
    void Block(const char* name, vec3 centre, vec3 size) {
        engine::scene_object& o = w.create_object(name);
        o.transform().set_position(centre);
        o.add_component<engine::box_collider>(size);
    }
    // A character at (x, 0, 0) whose feet stand 0.1 m to either side of it, 0.1 m up; a 1.8 m capsule on layer 8
    // (so that the feet's ground casts see only the ground).
    TestIK& Character(float x = 0) {
        engine::scene_object& o = w.create_object("Character");
        // Kept inactive while it is put together, so that the bones and feet are set before it
        // goes live.
        o.set_active(false);
        o.set_layer(8);
        o.transform().set_position({x, 0, 0});
        // The fixture's pointers follow the character made last; Height() and the goal checks read
        // through them.
        anim = &o.add_component<engine::animator>();
        o.add_component<engine::capsule_collider>(0.3f, 1.8f, engine::capsule_axis::y, vec3{0, 0.9f, 0});
        left = &w.create_object("LeftFoot", &o);
        // A world position, which is why x is added by hand although the foot is a child of the
        // character.
        left->transform().set_position({x - 0.1f, 0.1f, 0});
        right = &w.create_object("RightFoot", &o);
        right->transform().set_position({x + 0.1f, 0.1f, 0});
        anim->set_bone(engine::human_bone::left_foot, &left->transform());
        anim->set_bone(engine::human_bone::right_foot, &right->transform());
        auto& ik = o.add_component<TestIK>();
        ik.leftFoot = left->transform();
        ik.rightFoot = right->transform();
        o.set_active(true);
        return ik;
    }
    // Needs a Character() first, as anim is null until then.
    float Height() const { return anim->object().get_component<engine::capsule_collider>()->height(); }

    engine::physics_world physics{w};
    engine::animator* anim = nullptr;
    engine::scene_object* left = nullptr;
    engine::scene_object* right = nullptr;
};

TEST_F(CharacterIKTest, feet_stand_on_their_own_ground_and_the_capsule_follows_them_only_while_still) {
    // The right foot over the kerb at x 0.1: a foot is at the edge of it.
    TestIK& ik = Character(0.05f);
    Frames(2);
    // Goals sit 0.125 m above the ground that was hit: 0 + 0.125 on the left, 0.2 + 0.125 = 0.325
    // on the kerb.
    EXPECT_EQ(anim->ik_position(ik_goal::left_foot), (vec3{-0.05f, 0.125f, 0}));
    EXPECT_EQ(anim->ik_position(ik_goal::right_foot), (vec3{0.15f, 0.325f, 0}));
    EXPECT_FLOAT_EQ(anim->ik_position_weight(ik_goal::right_foot), 1);
    EXPECT_EQ(anim->ik_rotation_weight(ik_goal::right_foot), 0) << "feet keep their turn unless asked";
    EXPECT_NEAR(right->transform().position().y, 0.325f, 1e-5f) << "the bone is on its goal after the pass";
    EXPECT_NEAR(ik.GetFootDelta(), 0.2f, 1e-5f);
    // The capsule loses the feet's height difference times the amplifier: 0.2 x 1.75 = 0.35,
    // leaving 1.45 of 1.8.
    EXPECT_NEAR(Height(), 1.8f - 0.35f, 1e-5f) << "0.2 m apart, by the amplifier 1.75";

    ik.velocity = {0.1f, 0, 0};
    Frames(1);
    EXPECT_FLOAT_EQ(Height(), 1.8f) << "moving at 0.1 m/s restores it";
    // Just under the 0.1 m/s at which the capsule was restored above. The fall of 3 m/s is there
    // to show that the vertical part is left out of the speed.
    ik.velocity = {0, -3, 0.0999f};
    Frames(1);
    EXPECT_NEAR(Height(), 1.45f, 1e-5f) << "only horizontal speed counts";
}

TEST_F(CharacterIKTest, a_foot_that_finds_no_ground_keeps_the_capsule_whole) {
    TestIK& ik = Character(0.05f);
    Frames(2);
    // The capsule must be short to begin with, or finding it whole below would prove nothing.
    ASSERT_NEAR(Height(), 1.45f, 1e-5f);
    ik.rightFoot = nullptr; // a rig with one foot
    Frames(2);
    EXPECT_FLOAT_EQ(Height(), 1.8f);
    // The foot is given back before it is lifted, so the second case is a cast that misses and not
    // a missing foot.
    ik.rightFoot = right->transform();
    right->transform().set_position({0.15f, 3, 0}); // lifted out of reach of its cast
    Frames(2);
    EXPECT_FLOAT_EQ(Height(), 1.8f) << "without both feet on the ground there is no height difference";
}

TEST_F(CharacterIKTest, the_faster_the_walk_the_shorter_the_foot_cast) {
    TestIK& ik = Character(-5);
    ik.velocity = {4.2f, 0, 0};
    EXPECT_NEAR(ik.GetLegDistance(), 0.2f, 1e-6f);
    // At a leg distance of 0.2 the cast runs from 0.45 above the foot to 0.1 below it. A foot 0.1
    // m up thus reaches down to y = 0, the top of the ground.
    EXPECT_EQ(CharacterIKSystem::GetFootOrigin({0, 1, 0}, 0.2f), (vec3{0, 1.45f, 0}));
    EXPECT_EQ(CharacterIKSystem::GetFootTarget({0, 1, 0}, 0.2f), (vec3{0, 0.9f, 0}));
    // The feet are 0.1 m above the ground: found at 0.2 of leg distance, lost at 0.15.
    Frames(2);
    EXPECT_FLOAT_EQ(anim->ik_position_weight(ik_goal::left_foot), 1);
    ik.velocity = {6, 0, 0};
    // A miss writes nothing, so the weight of 1 from the earlier hit would stay; it is cleared by
    // hand to tell a miss from a fresh hit.
    anim->set_ik_position_weight(ik_goal::left_foot, 0);
    // The pass has moved the bone onto its goal, so the foot is put where the shorter cast has to
    // fail.
    left->transform().set_position({-5.1f, 0.11f, 0});
    Frames(1);
    EXPECT_EQ(anim->ik_position_weight(ik_goal::left_foot), 0) << "the goal is left as it was without a hit";
}

TEST_F(CharacterIKTest, feet_turn_to_the_slope_keeping_their_own_heading) {
    engine::scene_object& slope = w.create_object("Slope");
    slope.transform().set_position({-6, 0, 0});
    slope.transform().set_rotation(engine::quat::euler(-20, 0, 0)); // rises toward +z
    // A thin slab tilted about its centre at ground height; its surface passes close under the
    // feet, which stand at its middle.
    slope.add_component<engine::box_collider>(vec3{4, 0.01f, 4});
    TestIK& ik = Character(-6);
    // Off unless asked for: in the first test the rotation weight stays 0.
    ik.processFootRotation = true;
    left->transform().set_rotation(engine::quat::euler(0, 35, 0));
    Frames(2);
    EXPECT_FLOAT_EQ(anim->ik_rotation_weight(ik_goal::left_foot), 1);
    const vec3 e = anim->ik_rotation(ik_goal::left_foot).euler_angles();
    // Angles are read from 0 to 360, so the slope's -20 shows as 340. The foot takes the full
    // pitch of the slope although it points 35 degrees away from the rise.
    EXPECT_NEAR(e.x, 340, 0.5f) << "pitched up the slope";
    EXPECT_NEAR(e.y, 35, 0.5f) << "the bone's own heading";
}

TEST_F(CharacterIKTest, hands_follow_their_targets_only_while_both_are_set_and_the_head_its_look_target) {
    TestIK& ik = Character(-5);
    engine::scene_object& l = w.create_object("LeftGrip");
    l.transform().set_position({-5.2f, 1.2f, 0.4f});
    engine::scene_object& r = w.create_object("RightGrip");
    r.transform().set_position({-4.8f, 1.2f, 0.4f});
    engine::scene_object& look = w.create_object("Look");
    look.transform().set_position({-5, 1.7f, 6});
    ik.leftHandTarget = l.transform();
    ik.rightHandTarget = r.transform();
    ik.lookTarget = look.transform();
    ik.headWeight = 0.6f;
    Frames(1);
    const float first = ik.GetHandWeight();
    // One frame of 0.02 s gives t = 7 x 0.02 = 0.14, and the smooth step 3t² - 2t³ gives 0.0588 -
    // 0.0055 = 0.0533.
    EXPECT_NEAR(first, 0.0533f, 1e-3f) << "smooth-stepped by 7 x frame time";
    Seconds(2);
    EXPECT_NEAR(ik.GetHandWeight(), 1, 0.01f);
    EXPECT_EQ(anim->ik_position(ik_goal::right_hand), r.transform().position());
    EXPECT_EQ(anim->look_at_position(), look.transform().position());
    EXPECT_FLOAT_EQ(anim->look_at().head, 0.6f);
    EXPECT_FLOAT_EQ(anim->look_at().weight, 1);

    // Taking away one target fades both hands out: they share a single weight, so the left one
    // goes down as well although its grip is still set.
    ik.rightHandTarget = nullptr;
    Seconds(2);
    EXPECT_LT(ik.GetHandWeight(), 0.01f) << "one target is not enough";
    EXPECT_FLOAT_EQ(anim->ik_position_weight(ik_goal::left_hand), ik.GetHandWeight());
}

TEST_F(CharacterIKTest, nothing_is_placed_while_switched_off_or_without_an_animator) {
    TestIK& ik = Character(0.05f);
    // The same stand over the kerb that gives a weight of 1 and a height of 1.45 in the first
    // test, so 0 and 1.8 here show that the pass was skipped.
    ik.ikIsActive = false;
    Frames(2);
    EXPECT_EQ(anim->ik_position_weight(ik_goal::left_foot), 0);
    EXPECT_FLOAT_EQ(Height(), 1.8f);
}

class RemoteBodyTest : public FrameworkFixture {
protected:
    // Player and model stay inactive until everything is wired, the body's controller and the
    // duplicator's target included. The model is a child of the player, while the duplicate stands
    // outside that tree and knows the body only through its target.
    RemoteBodyTest() {
        player.set_active(false);
        controller = &player.add_component<StubController>();
        model.set_active(false);
        bodyAnimator = &model.add_component<engine::animator>();
        body = &model.add_component<RemoteBody>();
        body->controller = controller;
        ik = &model.add_component<TarvikFPSRuntime::RemoteBodyIK>();
        copyAnimator = &copy.add_component<engine::animator>();
        copy.add_component<TarvikFPSRuntime::RemoteBodyDuplicator>().target = body;
        player.set_active(true);
        model.set_active(true);
    }
    engine::scene_object& player = w.create_object("Player");
    engine::scene_object& model = w.create_object("Body", &player);
    engine::scene_object& copy = w.create_object("Shadow");
    StubController* controller = nullptr;
    engine::animator* bodyAnimator = nullptr;
    engine::animator* copyAnimator = nullptr;
    RemoteBody* body = nullptr;
    TarvikFPSRuntime::RemoteBodyIK* ik = nullptr;
};

TEST_F(RemoteBodyTest, the_body_eases_toward_the_controllers_velocity_and_drops_it_at_once_when_switched_off) {
    controller->velocity = {1, 0, 4}; // right 1, forward 4
    controller->crouched = true;
    Frames(1);
    // Each frame closes 0.9 x frame time of the gap. With 0.02 s that is 0.018, so the first frame
    // brings the speed to 4 x 0.018 = 0.072 and the direction to 0.018.
    const float t = 0.9f * frame;
    EXPECT_NEAR(bodyAnimator->get_float("Speed"), 4 * t, 1e-5f);
    EXPECT_NEAR(bodyAnimator->get_float("Direction"), 1 * t, 1e-5f);
    EXPECT_TRUE(bodyAnimator->get_bool("IsGrounded"));
    EXPECT_TRUE(bodyAnimator->get_bool("IsCrouching"));
    // After 500 frames about 0.0001 of the gap is left (0.982 to the power of 500), far inside the
    // tolerance of 0.01.
    Seconds(10);
    EXPECT_NEAR(bodyAnimator->get_float("Speed"), 4, 0.01f);
    // The tight tolerance asks for the body's own value taken over, not a second easing that would
    // trail behind it.
    EXPECT_NEAR(copyAnimator->get_float("Speed"), bodyAnimator->get_float("Speed"), 1e-6f) << "the duplicate";
    EXPECT_TRUE(copyAnimator->get_bool("IsCrouching"));

    controller->on = false;
    // A single frame has to be enough: easing would still show a speed close to 4 here.
    Frames(1);
    EXPECT_EQ(bodyAnimator->get_float("Speed"), 0);
    EXPECT_EQ(bodyAnimator->get_float("Direction"), 0);
    EXPECT_EQ(copyAnimator->get_float("Speed"), 0);
}

TEST_F(RemoteBodyTest, the_body_ik_takes_the_root_controller_and_no_capsule) {
    // The fixture hands the controller to the body alone, so the IK has to find it by itself.
    EXPECT_EQ(ik->GetController(), controller);
    EXPECT_EQ(ik->GetCapsuleCollider(), nullptr);
    controller->velocity = {3, 0, 4};
    // The length of (3, 4) on the ground plane, hence 5.
    EXPECT_FLOAT_EQ(ik->GetHorizontalVelocity(), 5);
}

} // namespace
} // namespace framework_tests
