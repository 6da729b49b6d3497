// The dynamic ragdoll: limp on death (after an optional blend animation), back to animation on wake-up or on its own
// once the hips rest; the player's variant over a separate character model.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../core/framework_fixture.h"
#include "engine/physics/physics_queries.h"
#include "framework/characters/health/object_health.h"
#include "framework/characters/ragdoll/dynamic_ragdoll.h"
#include "framework/characters/ragdoll/fp_dynamic_ragdoll.h"
#include "framework/characters/ragdoll/ragdoll_report.h"
#include "ragdoll_body_rig.h"
#include "walking_player_rig.h"

namespace framework_tests {
namespace {

using TarvikFPSRuntime::DynamicRagdoll;
using TarvikFPSRuntime::FPDynamicRagdoll;
using TarvikFPSRuntime::ObjectHealth;
using State = DynamicRagdoll::State;
using engine::vec3;

// Drives the ragdoll from animation to limp and back, through health changes and direct calls, and
// reads the state, the bones' bodies and the animator after each step. Most tests start from
// Character, which builds the scene under an inactive root and switches it on last; the player's
// test builds its own scene in the same order. Watch ties the ragdoll's callbacks to the fixture's
// counters. Frames and Seconds move game time, so a check with no such call before it proves that
// a change came within the call itself.
class DynamicRagdollTest : public FrameworkFixture {
protected:
    // A character whose ragdoll and health sit on its model (the model's own animator and transform); in the air
    // without gravity unless `ground`, so a body keeps the speed it was given.
    DynamicRagdoll& Character(bool ground = false, float lean = 0) {
        if (ground)
            MakeField(w);
        else
            engine::physics::set_gravity({});
        root = &w.create_object("Bear");
        // The root stays inactive until health and ragdoll are both on the model, so neither
        // starts up while the other is missing.
        root->set_active(false);
        body = std::make_unique<RagdollBody>(w, *root, lean);
        health = &body->model->add_component<ObjectHealth>();
        auto& ragdoll = body->model->add_component<DynamicRagdoll>();
        root->set_active(true);
        // The counters belong to the fixture, not to the ragdoll, so a test that calls Character
        // again adds to the old counts unless it zeroes them first.
        Watch(ragdoll);
        return ragdoll;
    }
    void Watch(DynamicRagdoll& ragdoll) {
        ragdoll.AddOnStartRagdollCallback([this] { ++limp; });
        ragdoll.AddOnStartAnimatorCallback([this] { ++getUps; });
        ragdoll.AddOnBlendCompleteCallback([this] { ++blends; });
    }
    // Gives the model's animator a root motion of `speed` m/s along z for the next frame's velocity read.
    void Moving(float speed) { body->animator->set_root_motion({0, 0, speed * frame}); }
    // Reads the hips alone and takes them for the whole skeleton; a test that cares about another
    // bone has to ask that bone.
    bool Kinematic() const { return body->hips->get_component<engine::rigid_body>()->is_kinematic(); }

    engine::scene_object* root = nullptr;
    std::unique_ptr<RagdollBody> body;
    ObjectHealth* health = nullptr;
    // blends rises when a blend ends in either direction, so one fall and one get-up leave it at
    // 2, while limp and getUps stand at 1.
    int limp = 0, getUps = 0, blends = 0;
};

TEST_F(DynamicRagdollTest,
       at_rest_the_bones_are_kinematic_and_a_death_without_blend_goes_limp_at_once_at_the_animators_speed) {
    DynamicRagdoll& ragdoll = Character();
    EXPECT_TRUE(Kinematic());
    EXPECT_TRUE(ragdoll.StateIs(State::Animated));
    Frames(1);
    // This sets 3 * frame metres of root motion, which over one frame is 3 m/s, the speed the head
    // must have below.
    Moving(3);
    health->SetHealth(0);
    EXPECT_TRUE(ragdoll.StateIs(State::Radolled)) << "in the same call";
    EXPECT_FALSE(Kinematic());
    EXPECT_FALSE(body->animator->enabled());
    EXPECT_EQ(limp, 1);
    // Completion is announced even when there is no blend animation to wait for, so listeners can
    // rely on it for every way of falling.
    EXPECT_EQ(blends, 1);
    EXPECT_EQ(body->head->get_component<engine::rigid_body>()->velocity(), (vec3{0, 0, 3}));
}

TEST_F(DynamicRagdollTest, a_blend_animation_plays_its_time_first_and_a_second_death_meanwhile_is_ignored) {
    DynamicRagdoll& ragdoll = Character();
    ragdoll.blendAnimation = TarvikFPSRuntime::AnimatorState("Stagger");
    health->SetHealth(0);
    EXPECT_TRUE(ragdoll.StateIs(State::BlendingToRagdoll));
    EXPECT_TRUE(body->animator->state_is(0, "Stagger"));
    // 1.2 s and then 0.1 s more bracket the end of the blend: still blending at 1.2 s, limp by 1.3
    // s.
    Seconds(1.2);
    ragdoll.StartRagdoll();
    EXPECT_TRUE(ragdoll.StateIs(State::BlendingToRagdoll));
    EXPECT_EQ(limp, 0);
    Seconds(0.1);
    EXPECT_TRUE(ragdoll.StateIs(State::Radolled));
    EXPECT_EQ(limp, 1) << "once";
    // A second fall kept for later would show here as limp == 2. Health is still 0, so no get-up
    // can disturb the count.
    Seconds(2);
    EXPECT_EQ(limp, 1);
}

TEST_F(DynamicRagdollTest, it_gets_up_on_its_own_only_while_alive_allowed_and_still_for_its_delay) {
    // The first row meets every condition for getting up and each later row breaks exactly one, so
    // a failure names the condition that is not respected. 0.08 m/s counts as still, 0.2 m/s does
    // not.
    struct Case {
        const char* name;
        float speed; // of the body once limp, m/s
        bool autoGetUp;
        bool revive; // health given back without a wake-up's forced get-up
        bool expectUp;
    } cases[] = {
        {"still and alive", 0.08f, true, true, true},
        {"sliding", 0.2f, true, true, false},
        {"no automatic get-up", 0.08f, false, true, false},
        {"dead", 0.08f, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DynamicRagdoll& ragdoll = Character();
        ragdoll.autoGetUp = c.autoGetUp;
        Frames(1);
        Moving(c.speed);
        ragdoll.StartRagdoll();
        // Health goes only after the body is limp, so death acts here as a bar to getting up and
        // not as the cause of the fall. With revive set, health is never touched.
        if (!c.revive) health->SetHealth(0);
        // 0.9 s and 1.2 s lie on either side of the 1 s wait.
        Seconds(0.9);
        EXPECT_TRUE(ragdoll.StateIs(State::Radolled)) << "not before the delay";
        Seconds(0.3);
        // Both states pass, because a get-up begun at about 1 s with a blend of 0.25 s ends close
        // to this moment.
        EXPECT_EQ(ragdoll.StateIs(State::BlendingToAnimation) || ragdoll.StateIs(State::Animated), c.expectUp);
        Seconds(3);
        EXPECT_EQ(getUps, c.expectUp ? 1 : 0);
        // Only the sliding row gets here. Its speed holds back the automatic get-up but not one
        // that is asked for.
        if (!c.expectUp && c.autoGetUp && c.revive) {
            ragdoll.StartAnimator();
            EXPECT_TRUE(ragdoll.StateIs(State::BlendingToAnimation)) << "asked, it gets up";
        }
        w.destroy(*root);
        // The counters are zeroed after this frame, so nothing the old character reports while it
        // goes can leak into the next row.
        Frames(1);
        getUps = limp = blends = 0;
    }
}

TEST_F(DynamicRagdollTest, the_blend_back_takes_its_time_and_a_forced_get_up_ends_at_its_first_step) {
    std::vector<std::string> report;
    // Each line is copied into a string, since a view need not outlive the call that passes it.
    TarvikFPSRuntime::RagdollReport::AddObserver([&](std::string_view l) { report.emplace_back(l); });
    DynamicRagdoll& ragdoll = Character();
    ragdoll.autoGetUp = false;
    ragdoll.StartRagdoll();
    Frames(5);
    ragdoll.StartAnimator();
    // Bones and animator switch at the start of the blend, within the call, not when the blend
    // ends.
    EXPECT_TRUE(Kinematic());
    EXPECT_TRUE(body->animator->enabled());
    Seconds(0.2);
    EXPECT_TRUE(ragdoll.StateIs(State::BlendingToAnimation));
    Seconds(0.1);
    EXPECT_TRUE(ragdoll.StateIs(State::Animated)) << "0.25 s";
    // One for the fall, which had no blend to play, and one for the return to animation.
    EXPECT_EQ(blends, 2);
    EXPECT_EQ(report, (std::vector<std::string>{"limp Model", "getting up Model", "up Model"}));

    // autoGetUp is still off, so only the rise of health from 0 can start the get-up that follows.
    health->SetHealth(0);
    Frames(5);
    health->SetHealth(100);
    EXPECT_TRUE(ragdoll.StateIs(State::BlendingToAnimation)) << "the wake-up gets it up";
    Frames(1);
    EXPECT_TRUE(ragdoll.StateIs(State::Animated)) << "forced: over at the next step";

    // This get-up is an ordinary one, not forced, so its end after a single frame comes from the
    // zero duration alone.
    ragdoll.ragdollToAnimBlendTime = 0;
    ragdoll.StartRagdoll();
    Frames(2);
    ragdoll.StartAnimator();
    Frames(1);
    EXPECT_TRUE(ragdoll.StateIs(State::Animated)) << "a blend of no time ends at once";
}

TEST_F(DynamicRagdollTest, a_death_during_the_blend_back_throws_it_limp_again_once_the_blend_ends) {
    DynamicRagdoll& ragdoll = Character();
    ragdoll.autoGetUp = false;
    ragdoll.StartRagdoll();
    Frames(3);
    ragdoll.StartAnimator();
    Seconds(0.1);
    health->SetHealth(0);
    EXPECT_TRUE(ragdoll.StateIs(State::BlendingToAnimation));
    // 0.1 s and 0.2 s make 0.3 s, past the 0.25 s blend. The death at 0.1 s is held until then and
    // only afterwards makes the body limp.
    Seconds(0.2);
    EXPECT_TRUE(ragdoll.StateIs(State::Radolled)) << "the death is not lost";
    EXPECT_EQ(limp, 2);

    // A wake-up after such a death gets it up: the kept ragdoll does not follow the blend.
    health->SetHealth(100);
    Frames(2);
    ragdoll.StartAnimator();
    Seconds(0.1);
    health->SetHealth(0);
    health->SetHealth(100);
    Seconds(0.5);
    EXPECT_TRUE(ragdoll.StateIs(State::Animated));
}

TEST_F(DynamicRagdollTest, a_forced_get_up_during_the_automatic_wait_leaves_a_single_get_up) {
    DynamicRagdoll& ragdoll = Character();
    ragdoll.StartRagdoll();
    Seconds(0.5); // lying still: the automatic wait of 1 s runs
    ragdoll.StartAnimatorForce();
    Frames(1);
    ASSERT_TRUE(ragdoll.StateIs(State::Animated));
    EXPECT_EQ(getUps, 1);
    // 0.5 s and 1 s carry the clock past the moment when the first wait runs out; a wait still
    // acting on its own would raise getUps to 2.
    Seconds(1);
    EXPECT_EQ(getUps, 1) << "the wait finds the body up and does nothing";
    EXPECT_TRUE(ragdoll.StateIs(State::Animated));
}

TEST_F(DynamicRagdollTest, getting_up_moves_the_root_under_the_lying_hips_onto_the_floor) {
    DynamicRagdoll& ragdoll = Character(true, -90);
    ragdoll.autoGetUp = false;
    ragdoll.StartRagdoll();
    Seconds(1);
    // Taken before the get-up, and no frame runs until the checks, so the model has to move within
    // StartAnimator.
    const vec3 hips = body->hips->transform().position();
    ragdoll.StartAnimator();
    const vec3 model = body->model->transform().position();
    EXPECT_NEAR(model.x, hips.x, 1e-3f);
    EXPECT_NEAR(model.z, hips.z, 1e-3f);
    EXPECT_NEAR(model.y, 0, 0.05f) << "on the field's top";
    // Compared exactly, not within a tolerance: the move of the model must leave no trace on the
    // hips.
    EXPECT_EQ(body->hips->transform().position(), hips) << "the bones stay where they lie";
    EXPECT_TRUE(body->animator->state_is(0, "FromBack"));
}

// ---- the player's variant ----------------------------------------------------------------------------------------

TEST_F(DynamicRagdollTest, the_players_model_goes_limp_with_its_colliders_and_stands_at_the_player_after_the_blend) {
    MakeField(w);
    engine::scene_object& player = w.create_object("Player");
    player.set_active(false);
    // Away from the origin, so standing at the player cannot be mistaken for a position reset to
    // zero.
    player.transform().set_position({4, 0, 0});
    body = std::make_unique<RagdollBody>(w, player, 0);
    health = &player.add_component<ObjectHealth>();
    auto& ragdoll = player.add_component<FPDynamicRagdoll>();
    // Health and ragdoll sit on the player while the limp body is this separate model, so the two
    // can drift apart and the get-up has to bring them together.
    ragdoll.character = &body->model->transform();
    player.set_active(true);
    Watch(ragdoll);
    auto* bone = body->head->get_component<engine::collider>();
    bone->set_trigger(true); // as the player's adaptive ragdoll keeps it at rest
    EXPECT_FALSE(bone->enabled()) << "kinematic bones: colliders off";
    health->SetHealth(0);
    EXPECT_TRUE(bone->enabled());
    EXPECT_FALSE(bone->is_trigger()) << "solid while limp";
    Seconds(1);
    // Stands in for a body that slid away: 2 m along x and 1 m along z from the player.
    body->model->transform().set_position({6, 0, 1});
    health->SetHealth(100);
    EXPECT_FALSE(bone->enabled());
    Frames(1);
    EXPECT_TRUE(ragdoll.StateIs(State::Animated));
    EXPECT_EQ(body->model->transform().position(), (vec3{4, 0, 0})) << "back at the player";
}

} // namespace
} // namespace framework_tests
