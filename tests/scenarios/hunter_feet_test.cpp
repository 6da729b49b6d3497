// The hunter's full body in a hunting level: its animator follows the walk, its feet stand on the rolling
// hunting ground, and his steps sound the grass or the earth under them.
#include <gtest/gtest.h>

#include <cmath>

#include "content/data/hunts.h"
#include "content/parts/hunting_terrain.h"
#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "fp_play_fixture.h"
#include "framework/characters/footsteps/fp_footstep_sound_system.h"
#include "framework/characters/ik/remote_body.h"
#include "framework/characters/ik/remote_body_ik.h"
#include "services/touch_controls.h"

namespace {

using engine::ik_goal;

class hunter_feet : public fp_play::fixture {};

TEST_F(hunter_feet, the_body_walks_with_the_hunter_feet_on_the_ground_and_boots_sounding_it) {
    play(content::beast_mode, 0);
    engine::transform& hunter = *game().PlayerTransform;
    engine::scene_object* model = hunter.object().find_child("Model");
    ASSERT_NE(model, nullptr);
    auto* ik = model->get_component<TarvikFPSRuntime::RemoteBodyIK>();
    ASSERT_NE(ik, nullptr);
    EXPECT_EQ(ik->GetCapsuleCollider(), nullptr) << "the player's capsule never follows the feet";
    auto* anim = model->get_component<engine::animator>();
    host.touch().set_axis("Vertical", 1);
    seconds(6); // out of the camp onto the slopes
    const float walking = anim->get_float("Speed");
    EXPECT_GT(walking, 1) << "the body walks forward";
    EXPECT_TRUE(anim->get_bool("IsGrounded"));
    for (ik_goal foot : {ik_goal::left_foot, ik_goal::right_foot}) {
        ASSERT_FLOAT_EQ(anim->ik_position_weight(foot), 1);
        const engine::vec3 goal = anim->ik_position(foot);
        EXPECT_NEAR(goal.y, content::hunting_ground_height(goal.x, goal.z) + ik->GetFootOffset(), 0.15f)
            << "on the ground under it, raised by the foot's offset";
    }
    const auto& records = hunter.object().get_component<engine::audio_source>()->records();
    int boots = 0;
    for (const auto& r : records)
        if (r.clip && r.clip->name().rfind("Boot ", 0) == 0) ++boots;
    EXPECT_GE(boots, 4) << "steps on the way";
    host.touch().set_axis("Vertical", 0);
    seconds(3);
    EXPECT_LT(anim->get_float("Speed"), walking * 0.5f) << "easing to a stand";
}

} // namespace
