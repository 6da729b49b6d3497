// The hunting game's feedback around the player: the hit flash's fade, the enemies' health bars turning with the
// camera, and the characters' hand and foot pins in the IK pass.
#include <gtest/gtest.h>

#include "engine/anim/animator.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_image.h"
#include "missions/GameController.h"
#include "missions/HealthBarManager.h"
#include "missions/IkContolAdjust.h"
#include "missions/PlayerHitEffect.h"
#include "missions/PlayerIkCOde.h"
#include "support/scene_host.h"

namespace {

// Fixed step, so frame counts convert exactly: 50 frames are one second.
constexpr float dt = 0.02f;

struct player_feedback : ::testing::Test {
    void frames(int n) {
        for (int i = 0; i < n; ++i) host.world().step(dt);
    }
    // Builds a flash on a red image with alpha 0.7. That start value is neither 0 nor 1, so hiding
    // the image and setting it to full both show up as changes.
    PlayerHitEffect& flash(float speed) {
        engine::scene_object& o = host.world().create_object("PlayerhitEffect");
        o.add_component<engine::ui_image>().set_color({1, 0, 0, 0.7f});
        auto& f = o.add_component<PlayerHitEffect>();
        f.Speed = speed;
        return f;
    }
    float alpha(const PlayerHitEffect& f) const { return f.CurrerntImage->color().a; }

    support::scene_host host{support::first_start::skipped};
};

TEST_F(player_feedback, the_flash_fades_from_full_to_nothing_over_one_over_its_speed) {
    struct row {
        float speed;
        int frames_to_clear; // 1 / speed seconds
    };
    // At speed 0.1 the fade lasts 10 s, or 500 frames; at speed 2 it lasts 0.5 s, or 25 frames.
    for (const row r : {row{0.1f, 500}, row{2, 25}}) {
        PlayerHitEffect& f = flash(r.speed);
        EXPECT_EQ(alpha(f), 0) << "hidden from the start";
        EXPECT_EQ(f.CurrerntImage->color().r, 1) << "the colour is kept";
        f.OnHitEffect();
        EXPECT_EQ(alpha(f), 1);
        // Integer division makes this 12 frames for the fast row: 0.24 s at speed 2 leaves alpha
        // 0.52, within the margin of 0.03. The second run of 13 completes the 25.
        frames(r.frames_to_clear / 2);
        EXPECT_NEAR(alpha(f), 0.5f, 0.03f) << "speed " << r.speed;
        frames(r.frames_to_clear / 2 + 1);
        EXPECT_EQ(alpha(f), 0);
        EXPECT_FALSE(f.CanSet) << "the fade has ended";
    }
}

TEST_F(player_feedback, a_second_hit_during_the_fade_starts_it_again_at_full) {
    PlayerHitEffect& f = flash(2);
    f.OnHitEffect();
    frames(10); // 0.2 s
    // After 0.2 s at speed 2 the alpha is about 0.6, so the return to 1 below is a real restart.
    EXPECT_LT(alpha(f), 0.7f);
    f.OnHitEffect();
    EXPECT_EQ(alpha(f), 1);
    EXPECT_EQ(f.CurrentTime, 0);
}

TEST_F(player_feedback, a_health_bar_lies_parallel_to_the_cameras_view_plane) {
    auto& game = host.world().create_object("GameController").add_component<GameController>();
    engine::scene_object& eye = host.world().create_object("PlayerCamera");
    eye.transform().set_euler_angles({20, 135, 0});
    game.MainCamera = eye.add_component<engine::camera>();
    engine::scene_object& bar = host.world().create_object("HealthBar");
    // Placed off the camera's axis, so a bar turned towards the camera's position would fail.
    // Copying the camera's orientation passes wherever the bar stands.
    bar.transform().set_position({5, 2, -3});
    bar.add_component<HealthBarManager>();
    frames(1);
    EXPECT_LT(engine::distance(bar.transform().forward(), eye.transform().forward()), 1e-4f);
    // Forward alone would leave the roll free; matching up as well fixes the whole orientation.
    EXPECT_LT(engine::distance(bar.transform().up(), eye.transform().up()), 1e-4f);
}

TEST_F(player_feedback, the_hand_adjuster_releases_hands_and_elbows_when_switched_off) {
    engine::scene_object& body = host.world().create_object("Hunter");
    auto& anim = body.add_component<engine::animator>();
    // Turns on the IK pass for layer 0, the pass in which the adjuster sets its goals and hints.
    anim.set_ik_pass(0, true);
    auto& ik = body.add_component<IkContolAdjust>();
    engine::scene_object& grip = host.world().create_object("Grip");
    grip.transform().set_position({0.3f, 1.2f, 0.5f});
    ik.leftHandTarget = grip.transform();
    ik.rightElbowTarget = grip.transform();
    frames(1);
    EXPECT_EQ(anim.ik_position_weight(engine::ik_goal::left_hand), 1);
    EXPECT_EQ(anim.ik_position(engine::ik_goal::left_hand), grip.transform().position());
    EXPECT_EQ(anim.ik_hint_position_weight(engine::ik_hint::right_elbow), 1);
    EXPECT_EQ(anim.ik_position_weight(engine::ik_goal::right_hand), 0) << "no target: untouched";
    // Switching off must write zero weights on the next frame. Merely ceasing to write would leave
    // the hand held at the grip by the last values.
    ik.useIK = false;
    frames(1);
    EXPECT_EQ(anim.ik_position_weight(engine::ik_goal::left_hand), 0);
    EXPECT_EQ(anim.ik_rotation_weight(engine::ik_goal::left_hand), 0);
    EXPECT_EQ(anim.ik_hint_position_weight(engine::ik_hint::right_elbow), 0);
}

TEST_F(player_feedback, the_limb_pins_weigh_every_goal_and_follow_the_targets_they_have) {
    engine::scene_object& body = host.world().create_object("Keeper");
    auto& anim = body.add_component<engine::animator>();
    anim.set_ik_pass(0, true);
    auto& ik = body.add_component<PlayerIkCOde>();
    // A weight unlike the default shows that each limb uses its own field. This foot has no
    // target, yet its weight is still applied.
    ik.leftFootWeight = 0.25f;
    engine::scene_object& step = host.world().create_object("Step");
    step.transform().set_position({0.2f, 0.1f, 0.3f});
    ik.rightFoot = step.transform();
    frames(1);
    EXPECT_EQ(anim.ik_position_weight(engine::ik_goal::left_foot), 0.25f);
    // The left hand has no target either and gets full weight, unlike the hand adjuster, which
    // leaves a goal without a target untouched.
    EXPECT_EQ(anim.ik_rotation_weight(engine::ik_goal::left_hand), 1);
    EXPECT_EQ(anim.ik_position(engine::ik_goal::right_foot), step.transform().position());
}

} // namespace
