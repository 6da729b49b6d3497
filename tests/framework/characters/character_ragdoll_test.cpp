// The character ragdoll on a small jointed body: it goes limp and falls, rests, gets up on the side it lies on,
// blends back to the animation in half a second and is ready to go after its stand time; the joints' limits open
// and close again as it goes limp.
#include <gtest/gtest.h>

#include <cmath>

#include "../core/framework_fixture.h"
#include "engine/anim/animator.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/character_joint.h"
#include "engine/physics/rigid_body.h"
#include "framework/characters/ragdoll/character_ragdoll.h"
#include "ragdoll_body_rig.h"

namespace {

using TarvikFPSRuntime::CharacterRagdoll;

// Feeds the ragdoll its velocity, animator and root from plain fields, so no character controller
// is needed, and records the switching of components instead of doing any.
class TestRagdoll : public engine::component_of<TestRagdoll, CharacterRagdoll> {
public:
    engine::vec3 velocity;
    engine::handle<engine::animator> body_animator;
    engine::handle<engine::transform> body;
    int enabled_switches = 0;
    bool components_on = true;

    engine::vec3 GetControllerVelocity() override { return velocity; }
    engine::animator* GetBodyAnimator() override { return body_animator.get(); }
    engine::transform* GetBodyTransform() override { return body.get(); }
    void SwitchComponentsEnabled(bool on) override {
        ++enabled_switches;
        components_on = on;
    }
};

class CharacterRagdollTest : public framework_tests::FrameworkFixture {
protected:
    // A body of hips, spine, head and two legs, standing with its hips 1 m up, turned by `lean` about x.
    TestRagdoll& Build(float lean_degrees, float hips_height = 1.0f) {
        engine::scene_object& ground = w.create_object("Ground");
        ground.transform().set_position({0, -0.5f, 0});
        ground.add_component<engine::box_collider>(engine::vec3{20, 1, 20});

        engine::scene_object& root = w.create_object("Character");
        auto& ragdoll = root.add_component<TestRagdoll>();
        // The rig is a local that only carries pointers out. The objects it made belong to the
        // world, so the pointers copied below stay good after it is gone.
        const framework_tests::RagdollBody rig(w, root, lean_degrees, hips_height);
        ragdoll.body_animator = *rig.animator;
        ragdoll.body = rig.model->transform();
        hips = rig.hips;
        head = rig.head;
        left = rig.left;
        right = rig.right;
        return ragdoll;
    }
    float HipsSpeed() const { return hips->get_component<engine::rigid_body>()->speed(); }

    engine::scene_object* hips = nullptr;
    engine::scene_object* head = nullptr;
    engine::scene_object* left = nullptr;
    engine::scene_object* right = nullptr;
};

TEST_F(CharacterRagdollTest, it_falls_rests_and_gets_up_then_blends_and_is_ready_after_its_stand_time) {
    TestRagdoll& r = Build(0);
    // Gives the ragdoll a frame to settle into its animated state, with the bones kinematic and
    // their colliders as triggers.
    Frames(1);
    ASSERT_TRUE(r.RagdollStateIs(CharacterRagdoll::RagdollState::Animated));
    EXPECT_TRUE(hips->get_component<engine::rigid_body>()->is_kinematic());
    EXPECT_TRUE(hips->get_component<engine::collider>()->is_trigger()) << "animated bones only sense";
    int ready = 0, ragdolled = 0;
    r.AddOnReadyToGoCallback([&] { ++ready; });
    r.AddOnRagdollCallback([&] { ++ragdolled; });

    // Set before going limp, because the bones take over the controller's velocity within the
    // call: the check below finds it on the hips with no frame run in between.
    r.velocity = {0, 0, 2};
    r.RagdollIn();
    EXPECT_TRUE(r.IsRagdolled());
    EXPECT_EQ(ragdolled, 1);
    EXPECT_FALSE(r.components_on);
    EXPECT_FALSE(r.GetBodyAnimator()->enabled());
    EXPECT_FALSE(hips->get_component<engine::rigid_body>()->is_kinematic());
    EXPECT_FALSE(hips->get_component<engine::collider>()->is_trigger());
    EXPECT_EQ(hips->get_component<engine::rigid_body>()->velocity(), (engine::vec3{0, 0, 2}));

    double rested = 0;
    // Bounded at 500 frames, or 10 s, so that a body which never comes to rest fails the test
    // instead of hanging it.
    for (int i = 0; i < 500 && !r.IsStablePosition(); ++i) {
        Frames(1);
        rested += frame;
    }
    // The hips started 1 m up, so this rules out a body that counts as stable because it never
    // left its feet.
    EXPECT_LT(hips->transform().position().y, 0.6f) << "it fell";
    EXPECT_TRUE(r.IsStablePosition()) << "hips speed " << HipsSpeed() << " after " << rested << " s";

    r.GetUp();
    EXPECT_TRUE(r.RagdollStateIs(CharacterRagdoll::RagdollState::BlendToAnim));
    EXPECT_TRUE(r.GetBodyAnimator()->enabled());
    EXPECT_TRUE(hips->get_component<engine::rigid_body>()->is_kinematic());
    EXPECT_NEAR(r.GetBodyTransform()->position().x, hips->transform().position().x, 1e-3f)
        << "the root moved under the body";
    // The two waits bracket the end of the blend: 0.05 s before it the state must still be
    // blending, 0.05 s after it must be animated.
    Seconds(CharacterRagdoll::BLEND_TIME - 0.05);
    EXPECT_TRUE(r.RagdollStateIs(CharacterRagdoll::RagdollState::BlendToAnim));
    Seconds(0.1);
    EXPECT_TRUE(r.RagdollStateIs(CharacterRagdoll::RagdollState::Animated));
    // Being animated again is not yet being ready: the callback and the components wait for the
    // stand time.
    EXPECT_EQ(ready, 0);
    Seconds(r.GetBackStandTime());
    EXPECT_EQ(ready, 1);
    EXPECT_TRUE(r.components_on);
}

TEST_F(CharacterRagdollTest, the_side_it_lies_on_picks_the_get_up_state) {
    struct row {
        float lean;
        const char* state;
    };
    // A turn of -90 about x brings the front of the body up, so it lies on its back; +90 puts it
    // face down. With the hips at 0.2 m it starts almost on the ground and has little room to roll
    // over.
    for (const row c : {row{-90, "FromBack"}, row{90, "FromBelly"}}) {
        TestRagdoll& r = Build(c.lean, 0.2f);
        Frames(1);
        r.RagdollIn();
        Seconds(2);
        r.GetUp();
        EXPECT_TRUE(r.GetBodyAnimator()->state_is(0, c.state)) << "lean " << c.lean;
        // The next row builds another character and ground in the same world, so this pair is
        // switched off.
        r.object().set_active(false);
        w.find("Ground")->set_active(false);
    }
}

TEST_F(CharacterRagdollTest, it_is_ready_after_the_stand_time_of_the_side_it_lay_on) {
    struct row {
        float lean;
        float stand; // seconds from the get-up to ready
    };
    for (const row c : {row{-90, 2.5f}, row{90, 1.0f}}) { // on its back, on its belly
        TestRagdoll& r = Build(c.lean, 0.2f);
        // Two clearly different times: on its back, a body using the belly's 1.0 s would be ready
        // too early; on its belly, one using the back's 2.5 s would be late.
        r.SetBackStandTime(2.5f);
        r.SetBellyStandTime(1.0f);
        int ready = 0;
        r.AddOnReadyToGoCallback([&] { ++ready; });
        Frames(1);
        r.RagdollIn();
        Seconds(2);
        r.GetUp();
        // Counted from the get-up, so the stand time includes the blend. The checks fall 0.1 s
        // before and 0.1 s after the expected moment.
        Seconds(c.stand - 0.1);
        EXPECT_EQ(ready, 0) << "lean " << c.lean;
        Seconds(0.2);
        EXPECT_EQ(ready, 1) << "lean " << c.lean;
        r.object().set_active(false);
        w.find("Ground")->set_active(false);
    }
}

TEST_F(CharacterRagdollTest, the_joints_open_wide_as_it_goes_limp_and_close_again) {
    TestRagdoll& r = Build(0);
    Frames(1);
    auto* joint = head->get_component<engine::character_joint>();
    // Read before going limp, while the joint still has its own limit; the end of the test
    // compares with it exactly.
    const float own = joint->high_twist_limit().limit;
    r.RagdollIn();
    Frames(1);
    EXPECT_GT(joint->high_twist_limit().limit, own + 50) << "eased from wide open";
    // The automatic anchor is off while the limits ease and comes back together with them.
    EXPECT_FALSE(joint->auto_configure_connected_anchor());
    Seconds(CharacterRagdoll::JOINT_EASE_TIME + 0.1);
    EXPECT_FLOAT_EQ(joint->high_twist_limit().limit, own);
    EXPECT_TRUE(joint->auto_configure_connected_anchor());
}

TEST_F(CharacterRagdollTest, extra_moves_push_only_a_limp_body) {
    TestRagdoll& r = Build(0);
    Frames(1);
    r.AddExtraMove({10, 3, -20});
    // Uses up the frame in which the move would act, so a push kept for later would show in the
    // limp body's change below.
    Frames(1);
    EXPECT_EQ(hips->get_component<engine::rigid_body>()->velocity(), engine::vec3{}) << "animated: nothing";
    r.RagdollIn();
    // Taken after going limp and before the move, so the difference leaves out whatever velocity
    // the switch itself gave.
    const engine::vec3 before = hips->get_component<engine::rigid_body>()->velocity();
    r.AddExtraMove({10, 3, -20});
    Frames(1);
    const engine::vec3 change = hips->get_component<engine::rigid_body>()->velocity() - before;
    // One frame turns the move into a twentieth of itself as velocity: 10 gives 0.5 and -20 gives
    // -1. The y part goes unchecked, as gravity changes it in the same frame.
    EXPECT_NEAR(change.x, 0.5f, 0.05f);
    EXPECT_NEAR(change.z, -1.0f, 0.05f);
}

TEST_F(CharacterRagdollTest, going_limp_again_before_ready_stops_the_ready_call) {
    TestRagdoll& r = Build(0);
    Frames(1);
    int ready = 0;
    r.AddOnReadyToGoCallback([&] { ++ready; });
    r.RagdollIn();
    Seconds(3);
    r.GetUp();
    Seconds(0.5);
    // The get-up has started its wait for ready; going limp again has to cancel it, or the
    // callback would fire during the next 2 s for a body lying on the ground.
    r.RagdollIn();
    Seconds(2);
    EXPECT_EQ(ready, 0);
}

} // namespace
