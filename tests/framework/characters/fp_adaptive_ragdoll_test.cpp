// The player's ragdoll: a fast fall or a hard hit throws the player limp, the weapon goes away and the meshes swap
// layers while the body lies, and once the body is still, the stand delay is over and the player lives, it gets up
// where the body lies and the weapon comes back when it is ready to go.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "../core/framework_fixture.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collision.h"
#include "engine/physics/sphere_collider.h"
#include "framework/characters/controller/i_controller.h"
#include "framework/characters/controller/i_controller_enabled.h"
#include "framework/characters/health/character_health.h"
#include "framework/characters/ragdoll/fp_adaptive_ragdoll.h"
#include "framework/core/fade/screen_fade.h"
#include "framework/weapons/inventory/fp_inventory.h"
#include "framework/weapons/inventory/weapon_identifier.h"
#include "ragdoll_body_rig.h"
#include "walking_player_rig.h"

namespace framework_tests {
namespace {

using TarvikFPSRuntime::CharacterHealth;
using TarvikFPSRuntime::CharacterRagdoll;
using TarvikFPSRuntime::FPAdaptiveRagdoll;
using TarvikFPSRuntime::FPInventory;
using TarvikFPSRuntime::LayerNames;
using State = CharacterRagdoll::RagdollState;

// A movement controller whose velocity the test sets; it counts its switching.
class Mover : public engine::component_of<Mover>,
              public TarvikFPSRuntime::IController,
              public TarvikFPSRuntime::IControllerEnabled {
public:
    engine::vec3 GetVelocity() const override { return velocity; }
    bool IsEnabled() const override { return on; }
    // Stores the last request and nothing more: the velocity is still returned while switched off,
    // and the transform is never moved from here.
    void SetEnabled(bool enabled) override { on = enabled; }
    engine::vec3 velocity;
    bool on = true;
};

// Builds a whole player: controller, health, body rig, meshes on two layers, and an inventory
// holding one rifle. Player may be called again within a test. The pointers and callbacks then
// belong to the new player, while the counters and times carry on, so a loop switches the old
// player and field off first.
class FPAdaptiveRagdollTest : public FrameworkFixture {
protected:
    // The player with its root (its feet) at `at`, a rifle drawn at the start, a body lying on
    // its belly once limp (lean 90) or standing (0). With `walking`, the real character controller moves it;
    // otherwise a Mover the test drives.
    FPAdaptiveRagdoll& Player(engine::vec3 at, bool walking, float lean = 0, float hipsHeight = 1) {
        MakeField(w);
        player = &w.create_object("Player");
        // Everything below is added while the player is inactive, so ragdoll and inventory start
        // up with their references already set.
        player->set_active(false);
        player->set_layer(LayerNames::NameToLayer("Player"));
        player->transform().set_position(at);
        if (walking) {
            auto& capsule = player->add_component<engine::character_controller>();
            capsule.set_height(1.8f); // the hunter's
            capsule.set_radius(0.4f);
            player->add_component<TarvikFPSRuntime::FPCController>();
        } else {
            // With the real controller mover stays null, so only tests that pass walking = false
            // may use it.
            mover = &player->add_component<Mover>();
        }
        player->add_component<engine::audio_source>();
        health = &player->add_component<CharacterHealth>();
        body = std::make_unique<RagdollBody>(w, *player, lean, hipsHeight);
        arms = &w.create_object("Arms", player);
        bodyMesh = &w.create_object("BodyMesh", body->model);
        bodyMesh->set_layer(LayerNames::NameToLayer("Remote Body"));
        engine::scene_object& container = w.create_object("Weapons", player);
        rifle = &w.create_object("Rifle", &container);
        // One item is shared by the rifle's identifier and the inventory slot, which ties the slot
        // to this object.
        auto item = std::make_shared<TarvikFPSRuntime::WeaponItem>();
        item->SetGroup("Rifles");
        rifle->add_component<TarvikFPSRuntime::WeaponIdentifier>().item = item;
        // Starts hidden, so finding it active later proves that the inventory drew it.
        rifle->set_active(false);

        auto& ragdoll = player->add_component<FPAdaptiveRagdoll>();
        ragdoll.fullBody = body->model->transform();
        ragdoll.firstPersonMeshes = {arms};
        ragdoll.fullBodyMeshes = {bodyMesh};
        ragdoll.freeCamera.cameraInstance = w.create_object("RagdollCamera").transform();
        ragdoll.freeCamera.target = body->hips->transform();
        inventory = &player->add_component<FPInventory>();
        inventory->weaponsContainer = container.transform();
        inventory->groups = {TarvikFPSRuntime::InventoryGroup(
            "Rifles", std::make_shared<TarvikFPSRuntime::InventoryGroup::Slots>(
                          TarvikFPSRuntime::InventoryGroup::Slots{{engine::key_code::digit1, item}}))};
        inventory->startWeaponKey = engine::key_code::digit1;
        player->set_active(true);
        // Notes game time rather than a mere flag, so the tests can measure the span between the
        // fall and the get-up.
        ragdoll.AddOnRagdollCallback([this] { ragdolledAt = engine::time().time; });
        ragdoll.AddOnGetUpCallback([this] { gotUpAt = engine::time().time; });
        ragdoll.AddOnReadyToGoCallback([this] { ++ready; });
        return ragdoll;
    }
    // Both meshes must be on their layers; if only one had been swapped, neither this view nor
    // FullBodyView would hold.
    bool FirstPersonView() const {
        return arms->layer() == LayerNames::NameToLayer("Default") &&
               bodyMesh->layer() == LayerNames::NameToLayer("Remote Body");
    }
    bool FullBodyView() const {
        return arms->layer() == LayerNames::NameToLayer("Remote Body") &&
               bodyMesh->layer() == LayerNames::NameToLayer("Default");
    }
    // Frames until `done` holds, at most `seconds` of game time; whether it came.
    template <class F>
    bool Until(F done, double seconds) {
        // The condition is asked before each frame, so no frame runs if it holds already. It is
        // asked once more at the end, so done has to bear repeated calls.
        for (int i = 0; i < static_cast<int>(seconds / frame) && !done(); ++i) Frames(1);
        return done();
    }

    engine::scene_object* player = nullptr;
    Mover* mover = nullptr;
    CharacterHealth* health = nullptr;
    std::unique_ptr<RagdollBody> body;
    engine::scene_object* arms = nullptr;
    engine::scene_object* bodyMesh = nullptr;
    engine::scene_object* rifle = nullptr;
    FPInventory* inventory = nullptr;
    // -1 means not yet; game time is not negative, so any value from 0 up marks an event that
    // came.
    double ragdolledAt = -1, gotUpAt = -1;
    int ready = 0;
};

TEST_F(FPAdaptiveRagdollTest, a_fast_fall_throws_the_player_limp_and_it_gets_up_on_the_ground_with_its_weapon_back) {
    FPAdaptiveRagdoll& r = Player({0, 30, 0}, true);
    auto* controller = player->get_component<TarvikFPSRuntime::FPCController>();
    // The start weapon needs a frame to be drawn, and the fall is still slow then.
    Frames(1);
    ASSERT_TRUE(rifle->active_self()) << "the start weapon is drawn";
    float fastest = 0;
    ASSERT_TRUE(Until(
        [&] {
            // Overwritten on each frame before the fall takes hold, so it ends as the last speed
            // seen while still upright.
            if (!r.IsRagdolled()) fastest = std::fabs(controller->GetVelocity().y);
            return r.IsRagdolled();
        },
        4));
    // That last reading is from just before the throw, so it may lie a little under the limit;
    // half a metre per second allows for it.
    EXPECT_GE(fastest, r.GetRelativeVelocityLimit() - 0.5f) << "not before the fall is fast";
    // At 9.81 m/s² a fall reaches 10 m/s after about 5 m, so from 30 m the throw comes far above
    // the ground.
    EXPECT_GT(player->transform().position().y, 5) << "thrown while still falling";
    EXPECT_FALSE(rifle->active_self()) << "the weapon goes at once";
    EXPECT_TRUE(inventory->MuteSelecting());
    EXPECT_FALSE(controller->IsEnabled());
    EXPECT_TRUE(FullBodyView());
    ASSERT_NE(TarvikFPSRuntime::ScreenFade::Instance(), nullptr);
    EXPECT_TRUE(TarvikFPSRuntime::ScreenFade::Instance()->IsPingPonging());
    EXPECT_LT(body->hips->get_component<engine::rigid_body>()->velocity().y, -9) << "the body keeps the fall's speed";

    Frames(10);
    const engine::transform* pivot = r.GetFreeCamera().Pivot();
    ASSERT_NE(pivot, nullptr);
    EXPECT_LT(engine::distance(pivot->position(), body->hips->transform().position()), 3.0f)
        << "the free camera follows the body as it falls";

    // The 20 s have to cover the rest of the fall, the time to come to rest and the stand delay.
    ASSERT_TRUE(Until([&] { return r.RagdollStateIs(State::BlendToAnim); }, 20)) << "it gets up";
    EXPECT_GE(gotUpAt - ragdolledAt, r.GetStandDelay() - 1e-6);
    // Kept from the moment of getting up, since the last check compares the settled player with
    // this height.
    const engine::vec3 bodyAt = body->model->transform().position();
    EXPECT_NEAR(bodyAt.y, 0, 0.05f) << "the body stands on the ground";
    EXPECT_NEAR(player->transform().position().y, bodyAt.y + 1, 1e-3f) << "the root stands on the body";
    EXPECT_NEAR(player->transform().position().x, bodyAt.x, 1e-3f);
    EXPECT_NEAR(player->transform().position().z, bodyAt.z, 1e-3f);
    EXPECT_FALSE(rifle->active_self()) << "not before it is ready to go";

    // Whether the body landed on its belly or its back is left open, so the longer of the two
    // stand times is waited for.
    Seconds(std::max(r.GetBellyStandTime(), r.GetBackStandTime()) + 0.1);
    EXPECT_EQ(ready, 1);
    EXPECT_TRUE(rifle->active_self()) << "ready to go: the weapon is back";
    EXPECT_FALSE(inventory->MuteSelecting());
    EXPECT_TRUE(controller->IsEnabled());
    EXPECT_TRUE(FirstPersonView());
    // The root drops about 1 m here, which at 9.81 m/s² ends near 4.4 m/s, too slow to throw the
    // player again.
    Seconds(2);
    EXPECT_TRUE(r.RagdollStateIs(State::Animated)) << "standing again, it stays up";
    EXPECT_NEAR(player->transform().position().y, bodyAt.y, 0.1f) << "dropped the metre onto its feet";
}

TEST_F(FPAdaptiveRagdollTest, only_a_vertical_speed_at_the_limit_throws_the_player) {
    struct row {
        engine::vec3 velocity;
        bool limp;
    };
    // The last row moves at about 43.6 m/s in all, yet only 9.9 m/s of it is vertical, so it must
    // not throw. The second row shows that rising counts as much as falling.
    for (const row c :
         {row{{0, -12, 0}, true}, row{{0, 12, 0}, true}, row{{0, -9.9f, 0}, false}, row{{30, -9.9f, 30}, false}}) {
        FPAdaptiveRagdoll& r = Player({0, 1, 0}, false);
        // A frame at zero velocity lets the weapon be drawn; otherwise its absence after the throw
        // would prove nothing.
        Frames(1);
        mover->velocity = c.velocity;
        Frames(1);
        EXPECT_EQ(r.IsRagdolled(), c.limp) << c.velocity.x << " " << c.velocity.y;
        EXPECT_EQ(rifle->active_self(), !c.limp);
        EXPECT_EQ(mover->on, !c.limp);
        // The next pass builds a new player and a new field, so the old ones are switched off to
        // keep them from acting in it.
        player->set_active(false);
        w.find("Field")->set_active(false);
    }
}

TEST_F(FPAdaptiveRagdollTest, a_hit_at_the_limit_throws_the_player_and_is_passed_on) {
    struct row {
        float speed;
        bool limp;
    };
    for (const row c : {row{10, true}, row{9.99f, false}}) {
        FPAdaptiveRagdoll& r = Player({0, 1, 0}, false);
        Frames(1);
        int hits = 0;
        r.AddOnCollisionHitCallback([&](const engine::collision&) { ++hits; });
        engine::collision hit;
        // (3, 0, 4) has length 5, so scaled to 10 it becomes (6, 0, 8). Nothing in it is vertical:
        // a hit counts by its whole speed, unlike a fall.
        hit.relative_velocity = engine::vec3{3, 0, 4}.normalized() * c.speed;
        // Called directly, with no frame in between, so the throw and the callback must both come
        // within this call.
        r.on_collision_enter(hit);
        EXPECT_EQ(r.IsRagdolled(), c.limp) << c.speed;
        // The hit is passed on only when it throws the player; a softer one is not reported.
        EXPECT_EQ(hits, c.limp ? 1 : 0);
        r.on_collision_enter(hit);
        EXPECT_EQ(hits, c.limp ? 1 : 0) << "a limp body is not thrown again";
        player->set_active(false);
        w.find("Field")->set_active(false);
    }
}

TEST_F(FPAdaptiveRagdollTest, a_ball_thrown_hard_at_the_player_knocks_it_down) {
    // Starting 1 m up, the player cannot fall fast enough to be thrown by that, so only the ball
    // can knock it down.
    FPAdaptiveRagdoll& r = Player({0, 1, 0}, true);
    Frames(2);
    int hits = 0;
    r.AddOnCollisionHitCallback([&](const engine::collision&) { ++hits; });
    engine::scene_object& ball = w.create_object("Ball");
    ball.transform().set_position({0, 1.2f, -4});
    ball.add_component<engine::sphere_collider>(0.2f);
    // At 25 m/s the 4 m to the player take about 0.16 s, well inside the 1 s allowed below.
    ball.add_component<engine::rigid_body>().set_velocity({0, 0, 25});
    ASSERT_TRUE(Until([&] { return r.IsRagdolled(); }, 1)) << "knocked down";
    EXPECT_EQ(hits, 1);
    EXPECT_FALSE(rifle->active_self());
}

TEST_F(FPAdaptiveRagdollTest, a_death_the_scene_binds_to_the_ragdoll_throws_the_player_limp_where_it_stood) {
    FPAdaptiveRagdoll& r = Player({0, 0, 0}, false);
    // The step is bound by its name as text, so the compiler does not check it; the last line
    // shows that call returns false for an unknown name.
    health->GetOnDeathEvent().bind(r, "RagdollIn");
    Seconds(1);
    ASSERT_FALSE(r.IsRagdolled());
    health->TakeDamage(50);
    EXPECT_FALSE(r.IsRagdolled()) << "a wound is not a death";
    health->TakeDamage(50);
    EXPECT_TRUE(r.IsRagdolled());
    // Longer than the stand delay, which a living player outlasts within 3.4 s in the stand delay
    // test, so it is death that keeps the body down.
    Seconds(4);
    EXPECT_TRUE(r.IsRagdolled()) << "and stays down";
    EXPECT_FALSE(r.call("NoSuchStep"));
}

TEST_F(FPAdaptiveRagdollTest, going_limp_makes_the_bone_colliders_solid_even_when_switched_off_at_rest) {
    FPAdaptiveRagdoll& r = Player({0, 0, 0}, false);
    Frames(1);
    auto* head = body->head->get_component<engine::collider>();
    ASSERT_TRUE(head->is_trigger()) << "a trigger at rest";
    head->set_enabled(false); // as the player's dynamic ragdoll keeps its bones' colliders at rest
    mover->velocity = {0, -12, 0};
    Frames(1);
    ASSERT_TRUE(r.IsRagdolled());
    // Both checks are needed: a collider that is switched off, or one that is still a trigger,
    // would not hold the body up on the ground.
    EXPECT_TRUE(head->enabled());
    EXPECT_FALSE(head->is_trigger());
}

TEST_F(FPAdaptiveRagdollTest, it_gets_up_the_stand_delay_after_the_fall_and_never_while_dead) {
    FPAdaptiveRagdoll& r = Player({0, 0, 0}, false);
    // Brings the clock to 20 s before the fall. A delay counted from the start of the game would
    // be long over by then, and the early get-up would show.
    Seconds(20 - engine::time().time);
    mover->velocity = {0, -12, 0};
    Frames(1);
    // Left at -12, the velocity would still be over the limit once the player is up and would
    // throw it again.
    mover->velocity = {};
    ASSERT_TRUE(r.IsRagdolled());

    // The body has to be still before the delay ends, so that the delay is the last condition met
    // and its length is what gets measured.
    ASSERT_TRUE(Until([&] { return r.IsStablePosition(); }, 1.4)) << "it lies still before the delay is over";
    ASSERT_TRUE(Until([&] { return gotUpAt >= 0; }, 2));
    EXPECT_NEAR(gotUpAt - ragdolledAt, r.GetStandDelay(), frame + 1e-6) << "at the delay, not before";
    // The check above also allows a frame too early; this one rules that out, leaving only the
    // frame after the delay.
    EXPECT_GE(gotUpAt - ragdolledAt, r.GetStandDelay() - 1e-6);
    Seconds(std::max(r.GetBellyStandTime(), r.GetBackStandTime()) + 0.1);
    ASSERT_EQ(ready, 1);
    ASSERT_TRUE(rifle->active_self());

    // Thrown again, then killed while limp: it stays down; the wake-up alone does not bring the weapon back.
    gotUpAt = -1;
    // Lets the blend back to animation run out, so the second throw starts from a player fully up.
    Seconds(CharacterRagdoll::BLEND_TIME);
    mover->velocity = {0, -12, 0};
    Frames(1);
    mover->velocity = {};
    ASSERT_TRUE(r.IsRagdolled());
    // Killed only once limp, so it is the get-up that death must hold back, not the fall.
    health->TakeDamage(1000);
    Seconds(5);
    EXPECT_TRUE(r.IsRagdolled()) << "a dead player stays down";
    EXPECT_LT(gotUpAt, 0);
    health->SetHealth(100);
    Frames(1);
    EXPECT_FALSE(rifle->active_self()) << "the get-up brings the weapon back, not the wake-up";
    // The stand delay ran out during the 5 s, so only health was missing and the get-up follows
    // within a second.
    ASSERT_TRUE(Until([&] { return gotUpAt >= 0; }, 1)) << "alive again, it gets up";
    Seconds(std::max(r.GetBellyStandTime(), r.GetBackStandTime()) + 0.1);
    // One from each get-up; the death in between added none.
    EXPECT_EQ(ready, 2);
    EXPECT_TRUE(rifle->active_self());
    EXPECT_FALSE(inventory->MuteSelecting());
}

} // namespace
} // namespace framework_tests
