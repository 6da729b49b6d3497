// Grenades: the grenade weapon's throw on "Fire" (its animation, release, rate, an empty magazine, a pool that gives
// nothing), the fuse and the return to the pool, and the explosion's distance bands (damage, push, shake, the
// band edges, colliders beyond every band, walls in between).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/name_hash.h"
#include "engine/app/log.h"
#include "engine/core/scene_object.h"
#include "engine/physics/box_collider.h"
#include "framework/core/framework_fixture.h"
#include "framework/weapons/grenades/explosion_property.h"
#include "framework/weapons/grenades/grenade_report.h"
#include "grenade_rig.h"
#include "services/touch_controls.h"

namespace framework_tests {
namespace {

using TarvikFPSRuntime::ExplosionProperty;
using TarvikFPSRuntime::ObjectHealth;
using TarvikFPSRuntime::PhysicsGrenade;

class GrenadeTest : public FrameworkFixture {
protected:
    // Only presses the button; the caller has to run at least one frame before the weapon can
    // react.
    void Fire() { services::touch_controls::current().press("Fire"); }
    // Copies the template directly, so the pool does not track the copy, and overwrites the
    // template's 1.5 s delay. The tests using it set off the blast themselves through Explosion().
    PhysicsGrenade& Loose(engine::vec3 at) {
        // A grenade outside the pool, exploded by hand.
        engine::scene_object& o = w.instantiate(rig.grenade->object(), at, engine::quat::identity());
        o.get_component<PhysicsGrenade>()->SetDelayedTime(-1);
        return *o.get_component<PhysicsGrenade>();
    }
    // Works only for targets created with a body; one made with body = false has no rigid body to
    // read.
    static engine::vec3 Velocity(const ObjectHealth& target) {
        return target.object().get_component<engine::rigid_body>()->velocity();
    }

    // `w` comes from the base class, which is constructed before this member, so the world already
    // exists when the rig builds its template in it.
    GrenadeRig rig{w};
    std::vector<PhysicsGrenade*> thrown;
};

TEST_F(GrenadeTest, fire_plays_the_throw_and_releases_a_grenade_along_the_throw_point_after_its_delay) {
    auto& weapon = rig.Weapon(2);
    // Weapon() hands back an inactive object, which leaves room to register the callback before
    // the weapon goes live.
    weapon.AddOnThrowCallback([this](PhysicsGrenade* g) { thrown.push_back(g); });
    weapon.object().set_active(true);
    Frames(1);
    Fire();
    Frames(2);
    ASSERT_EQ(rig.animator->state_calls().size(), 1u);
    const engine::state_call& play = rig.animator->state_calls().back();
    EXPECT_EQ(play.kind, engine::state_call_kind::play_fixed);
    EXPECT_EQ(play.state, engine::string_to_hash("Throw"));
    EXPECT_EQ(play.layer, 0);
    EXPECT_FLOAT_EQ(play.time, 0.1f);
    // Together with the two frames since the press this stays under the 0.5 s of timeToThrow; the
    // next 0.12 s carry it past, so the release is pinned between the two checks.
    Seconds(0.4);
    EXPECT_TRUE(thrown.empty()) << "released 0.5 s after the press";
    Seconds(0.12);
    ASSERT_EQ(thrown.size(), 1u);
    EXPECT_EQ(rig.ammo->ammoCount, 1);
    const engine::vec3 start = thrown[0]->transform().position();
    // The throw point is 1 m up and the template has gravity off, so the height holds even if the
    // grenade has already moved a little.
    EXPECT_NEAR(start.y, 1, 0.05f);
    Frames(5);
    EXPECT_GT(thrown[0]->transform().position().z, start.z + 1) << "pushed along +z at 20 m/s";

    Fire();
    // The wait is longer than the 0.5 s throw delay, so a press that had been accepted would have
    // released its grenade by now.
    Seconds(0.7);
    EXPECT_EQ(thrown.size(), 1u) << "a press during the rate pause is not read";
    // Brings the time since the first release to over 1.2 s, past the pause of 1 s, so the next
    // press counts.
    Seconds(0.5);
    Fire();
    Seconds(0.6);
    EXPECT_EQ(thrown.size(), 2u);
    EXPECT_EQ(rig.ammo->ammoCount, 0);
}

TEST_F(GrenadeTest, with_no_grenade_left_the_throw_plays_and_nothing_leaves) {
    auto& weapon = rig.Weapon(0);
    weapon.AddOnThrowCallback([this](PhysicsGrenade* g) { thrown.push_back(g); });
    weapon.object().set_active(true);
    Frames(1);
    Fire();
    // Twice the throw delay, so a release would have shown; the empty magazine stops the grenade
    // but not the animation, and the count stays at 0 instead of going negative.
    Seconds(1);
    EXPECT_EQ(rig.animator->state_calls().size(), 1u);
    EXPECT_TRUE(thrown.empty());
    EXPECT_EQ(rig.ammo->ammoCount, 0);
}

TEST_F(GrenadeTest, a_pool_that_gives_nothing_throws_nothing_and_keeps_the_grenade_with_a_log_line) {
    auto* pool = TarvikFPSRuntime::Singleton<TarvikFPSRuntime::PoolManager>::Instance();
    // A fixed pool of one, emptied by the pop below, has nothing left to hand out when the weapon
    // asks.
    ASSERT_TRUE(pool->InstantiateContainer(rig.grenade, TarvikFPSRuntime::PoolContainer::Allocator::Fixed, 1));
    rig.Pop({0, -50, 0}); // the pool's one grenade, in use
    auto& weapon = rig.Weapon(2);
    weapon.AddOnThrowCallback([this](PhysicsGrenade* g) { thrown.push_back(g); });
    weapon.object().set_active(true);
    engine::log_capture log;
    Frames(1);
    // Called directly, which skips the press, the animation and the delay.
    weapon.Throw();
    EXPECT_TRUE(thrown.empty());
    // Both grenades are still there, so one is taken off the count only when the pool really
    // delivers.
    EXPECT_EQ(rig.ammo->ammoCount, 2);
    EXPECT_TRUE(log.contains(engine::log_level::warning, "the grenade is kept"));
    weapon.grenade = nullptr;
    weapon.Throw();
    EXPECT_EQ(log.count("the grenade is kept"), 2) << "a missing template is treated the same";
}

// The timeline is: fuse ends at 1.5 s, effect ends at 1.5 + 2 = 3.5 s. The checks fall at 1.4,
// 1.6, 3.4 and 3.7 s, on either side of each event.
TEST_F(GrenadeTest, the_fuse_explodes_then_the_grenade_waits_for_its_effect_and_goes_back_to_the_pool) {
    auto& near = rig.Target("Deer", 1, 0);
    PhysicsGrenade& g = rig.Pop({0, 0, 0});
    engine::scene_object* body = g.grenadeObject.get();
    Seconds(1.4);
    EXPECT_EQ(near.GetHealth(), 100) << "the fuse is the pool delay of 1.5 s";
    EXPECT_TRUE(body->active_self());
    Seconds(0.2);
    // At 1 m the target is in the 0..2 band, so 80 of its 100 health goes.
    EXPECT_EQ(near.GetHealth(), 20);
    EXPECT_FALSE(body->active_self()) << "the body is hidden while it explodes";
    EXPECT_TRUE(g.explosionEffect->is_playing());
    EXPECT_EQ(g.GetAudioSource()->one_shot_count(), 1);
    Seconds(1.8);
    EXPECT_TRUE(g.object().active_self()) << "the effect lasts 2 s, longer than the sound";
    Seconds(0.3);
    EXPECT_FALSE(g.object().active_self());
    EXPECT_TRUE(body->active_self()) << "the body is back for the next throw";
    engine::scene_object* stored = nullptr;
    // Finding this very object in the pool shows that it was returned and not just switched off.
    EXPECT_TRUE(TarvikFPSRuntime::Singleton<TarvikFPSRuntime::PoolManager>::Instance()->TryPeek(rig.grenade, stored));
    EXPECT_EQ(stored, &g.object());
}

TEST_F(GrenadeTest, a_longer_clip_on_the_grenade_s_audio_source_holds_it_out_of_the_pool_longer) {
    // The clip is set on the template before the pop, so the popped grenade carries it. The blast
    // at 1.5 s plus 3 s ends at 4.5 s; the checks stand at 4.4 and 4.8 s.
    rig.grenade->object().get_component<engine::audio_source>()->set_clip(
        std::make_shared<engine::audio_clip>("Debris", 3.0f));
    PhysicsGrenade& g = rig.Pop({0, 0, 0});
    Seconds(1.6);
    ASSERT_FALSE(g.grenadeObject->active_self()) << "exploded";
    Seconds(2.8);
    EXPECT_TRUE(g.object().active_self()) << "3 s of the source's clip, longer than the 2 s effect";
    Seconds(0.4);
    EXPECT_FALSE(g.object().active_self());
}

TEST_F(GrenadeTest, a_grenade_switched_off_before_its_fuse_ends_does_not_explode) {
    auto& near = rig.Target("Deer", 1, 0);
    PhysicsGrenade& g = rig.Pop({0, 0, 0});
    Seconds(1);
    g.object().set_active(false);
    // Runs to 3 s after the pop, twice the fuse, so a countdown that had survived the switch-off
    // would have gone off.
    Seconds(2);
    EXPECT_EQ(near.GetHealth(), 100);
}

TEST_F(GrenadeTest, each_collider_takes_the_damage_and_push_of_the_first_band_holding_its_distance) {
    // The targets stand at 1, 2, 3, 5 and 7 m, against bands of 0..2 and 2..4 and a radius of 6.
    // The last one's near face is at 6.5 m, so not even its box reaches into the radius.
    auto& close = rig.Target("Close", 1, 0);
    auto& edge = rig.Target("Edge", 0, 2);   // exactly the end of the first band and the start of the second
    auto& middle = rig.Target("Middle", -3, 0);
    auto& far = rig.Target("Far", 0, -5);    // in the radius, beyond every band
    auto& outside = rig.Target("Outside", 7, 0);
    std::vector<std::string> caught;
    PhysicsGrenade& g = Loose({0, 0, 0});
    g.AddOnAnyHitCallback([&](engine::transform* t) { caught.push_back(t->object().name()); });
    int farHits = 0;
    far.AddOnTakeDamageCallback([&](int amount) {
        ++farHits;
        EXPECT_EQ(amount, 0);
    });
    g.Explosion();
    // The damage is dealt in the call, while the push is read as velocity after a frame of
    // physics.
    Frames(1);
    EXPECT_EQ(close.GetHealth(), 20);
    EXPECT_EQ(edge.GetHealth(), 20) << "the first band in order wins at the shared edge";
    EXPECT_EQ(middle.GetHealth(), 70);
    EXPECT_EQ(far.GetHealth(), 100);
    EXPECT_EQ(farHits, 1) << "beyond every band: still a hit of 0";
    EXPECT_EQ(outside.GetHealth(), 100);
    // The order equals the order in which the targets were created; Outside is missing because the
    // radius did not reach it.
    EXPECT_EQ(caught, (std::vector<std::string>{"Close", "Edge", "Middle", "Far"})) << "in collider order";
    EXPECT_GT(Velocity(close).x, 0) << "pushed away from the blast";
    EXPECT_GT(Velocity(edge).z, 0);
    EXPECT_EQ(Velocity(middle), engine::vec3{}) << "the second band pushes with 0";
    EXPECT_EQ(Velocity(far), engine::vec3{});
}

TEST_F(GrenadeTest, the_distance_is_to_the_collider_s_transform_and_walls_do_not_shelter) {
    // A long box whose near face is 0.5 m from the blast but whose transform stands 3 m away.
    auto& longBox = rig.Target("Log", 0, 3, /*body=*/false);
    // A length of 5 around z = 3 spans 0.5..5.5. Measured to the face, 0.5 m would be the first
    // band and leave 20 health; measured to the transform, 3 m is the second and leaves 70.
    longBox.object().get_component<engine::box_collider>()->set_size({1, 1, 5});
    engine::scene_object& wall = w.create_object("Wall");
    wall.transform().set_position({1, 0, 0});
    // The wall fills x 0.9..1.1, between the blast and the target's near face at 1.3. It is not
    // put on the target layer, so the blast's layer mask does not pick it up as a hit.
    wall.add_component<engine::box_collider>(engine::vec3{0.2f, 3, 3});
    auto& behind = rig.Target("Behind", 1.8f, 0, false);
    Loose({0, 0, 0}).Explosion();
    EXPECT_EQ(longBox.GetHealth(), 70) << "second band by its transform, not the first by its face";
    EXPECT_EQ(behind.GetHealth(), 20) << "the wall between does not shelter it";
}

TEST_F(GrenadeTest, the_player_shakes_once_per_collider_caught_and_other_objects_never) {
    auto* shaker = TarvikFPSRuntime::Singleton<TarvikFPSRuntime::CameraShake>::Instance();
    ASSERT_NE(shaker, nullptr);
    auto& player = rig.Target("Player", 1, 0, false);
    player.object().set_tag("Player");
    // A second collider of the same player, with its own tag and layer, so one blast catches the
    // player twice. The deer stands in the same band but has no tag, which leaves the count at 2.
    engine::scene_object& arm = w.create_object("Arm", &player.object());
    arm.set_layer(GrenadeRig::TargetLayer);
    arm.set_tag("Player");
    arm.add_component<engine::sphere_collider>(0.2f);
    rig.Target("Deer", -1, 0, false);
    Loose({0, 0, 0}).Explosion();
    EXPECT_EQ(shaker->ShakeCount(), 2u);
}

TEST_F(GrenadeTest, without_a_camera_shake_service_the_blast_still_damages) {
    auto* shaker = TarvikFPSRuntime::Singleton<TarvikFPSRuntime::CameraShake>::Instance();
    w.destroy(shaker->object());
    // Lets a frame pass after the destruction, so the blast runs with the service gone. The tagged
    // player in the first band, which has a shake, makes sure the shake is really asked for.
    Frames(1);
    auto& player = rig.Target("Player", 1, 0, false);
    player.object().set_tag("Player");
    Loose({0, 0, 0}).Explosion();
    EXPECT_EQ(player.GetHealth(), 20);
}

TEST_F(GrenadeTest, the_report_names_the_throw_the_blast_each_collider_s_band_and_the_kills) {
    std::vector<std::string> lines;
    TarvikFPSRuntime::GrenadeReport::AddObserver([&](std::string_view l) { lines.emplace_back(l); });
    auto& deer = rig.Target("Deer", 1, 0);
    // With 50 health, the 80 damage of the first band is fatal and adds a kill line right after
    // the hit line.
    deer.SetHealth(50);
    rig.Target("Boar", 0, 5);
    PhysicsGrenade& g = Loose({0, 0, 0});
    g.object().set_name("Frag");
    g.Explosion();
    // Bands are numbered from 0, and -1 stands for a collider inside the radius but beyond every
    // band.
    EXPECT_EQ(lines, (std::vector<std::string>{"explode Frag at 0.00 0.00 0.00",
                                               "hit Deer distance 1.00 band 0 damage 80", "kill Deer",
                                               "hit Boar distance 5.00 band -1 damage 0"}));
}

TEST_F(GrenadeTest, bands_are_equal_by_their_distances_and_equal_bands_hash_alike) {
    // a and b share only their range 0..2 and differ in damage and force, yet must be equal; c
    // copies a's values but ends at 3 and must not be. Equal bands need equal hash codes, or a
    // hashed lookup would miss them.
    const ExplosionProperty a{80, 1, 400, 0.5f, 0, 2, nullptr};
    const ExplosionProperty b{10, 9, 0, 0, 0, 2, nullptr};
    const ExplosionProperty c{80, 1, 400, 0.5f, 0, 3, nullptr};
    EXPECT_EQ(a, b);
    EXPECT_EQ(a.GetHashCode(), b.GetHashCode());
    EXPECT_FALSE(a == c);
    EXPECT_EQ(ExplosionProperty::none.damage, 0);
    EXPECT_EQ(ExplosionProperty::none.shake, nullptr);
    // 9 m is past the last band's end at 4, so the lookup falls back to a band of zero damage,
    // while 3 m lands in 2..4.
    EXPECT_EQ(rig.grenade->GetProjectileExplosion(9).damage, 0) << "no band: none";
    EXPECT_EQ(rig.grenade->GetProjectileExplosion(3).damage, 30);
}

} // namespace
} // namespace framework_tests
