// The quick actions of a gun: the quick grenade throw on G (the gun's fire routine down for the throw, no throw
// without a grenade or while shooting, the shooting component back when the gun is switched off mid-throw), and
// the quick melee attack (a hit damages a character, a miss only raises the attack event).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/name_hash.h"
#include "engine/input/input_state.h"
#include "engine/physics/physic_material.h"
#include "framework/characters/health/character_health.h"
#include "framework/core/mapping/decal_mapping.h"
#include "framework/weapons/decals/decal.h"
#include "framework/weapons/decals/decal_object.h"
#include "framework/weapons/grenades/quick_grenade_thrower.h"
#include "framework/weapons/grenades/quick_melee_attacker.h"
#include "grenade_rig.h"
#include "weapon_fixture.h"

namespace framework_tests {
namespace {

using TarvikFPSRuntime::PhysicsGrenade;
using TarvikFPSRuntime::QuickGrenadeThrower;
using TarvikFPSRuntime::QuickMeleeAttacker;
using FireMode = TarvikFPSRuntime::WeaponShootingSystem::FireMode;

// The fire routine is overridden with an empty body, so a shot here has no effect of its own and
// the tests judge firing by the fixture's shots counter.
class Blank : public engine::component_of<Blank, TarvikFPSRuntime::WeaponShootingSystem> {
public:
    void FireProcessing() override {}
};

class QuickThrowTest : public WeaponFixture {
protected:
    // Builds the grenade weapon first and links it to a thrower on the gun. The gun is switched on
    // last, once weaponGrenadeSystem and timeToThrow are set, so the components start with their
    // fields filled. Call it before using gun, gunAnimator or thrown.
    QuickGrenadeThrower& Armed(int grenades) {
        auto& weapon = rig.Weapon(grenades);
        weapon.AddOnThrowCallback([this](PhysicsGrenade* g) { thrown.push_back(g); });
        gun = &Gun<Blank>();
        gun->fireMode = FireMode::Free;
        auto& thrower = gun->object().add_component<QuickGrenadeThrower>();
        thrower.weaponGrenadeSystem = weapon;
        // The waits in the tests are built around this delay: 0.3 s is too early for the grenade,
        // 0.3 + 0.12 = 0.42 s is just past it, and 0.6 s leaves ample room.
        thrower.timeToThrow = 0.4f;
        gunAnimator = gun->object().get_component<engine::animator>();
        gun->object().set_active(true);
        return thrower;
    }
    // Presses and releases before any frame has run, so the tap is noticed in the next frame. The
    // caller must step the world afterwards.
    void G() {
        engine::input_state::current().press(engine::key_code::g);
        engine::input_state::current().release(engine::key_code::g);
    }

    GrenadeRig rig{w};
    Blank* gun = nullptr;
    engine::animator* gunAnimator = nullptr;
    // Filled by the throw callback, one entry for each throw. The pointers are borrowed, so the
    // grenades belong to the world and not to this list.
    std::vector<PhysicsGrenade*> thrown;
};

TEST_F(QuickThrowTest, the_linked_grenade_weapon_is_created_at_the_gun_s_creation_and_off_after_its_first_frame) {
    Armed(2);
    EXPECT_TRUE(rig.ammo->object().active_self());
    // The weapon is still active before this frame and inactive after it, which pins the moment it
    // goes off to the first frame and not to creation.
    Frames(1);
    EXPECT_FALSE(rig.ammo->object().active_self());
    EXPECT_TRUE(thrown.empty());
}

TEST_F(QuickThrowTest, g_takes_the_fire_routine_down_plays_the_throw_and_throws_from_the_grenade_weapon) {
    auto& thrower = Armed(2);
    Frames(1);
    G();
    Frames(1);
    EXPECT_TRUE(thrower.IsThrowing());
    EXPECT_FALSE(gun->enabled()) << "the gun's shooting component is off during the throw";
    // An assertion that stops the test, since back() on an empty list would be undefined.
    ASSERT_FALSE(gunAnimator->state_calls().empty());
    const engine::state_call& play = gunAnimator->state_calls().back();
    EXPECT_EQ(play.state, engine::string_to_hash("Grenade Throw"));
    EXPECT_EQ(play.kind, engine::state_call_kind::play_fixed);
    EXPECT_FLOAT_EQ(play.time, 0.1f) << "the state's own fixed time";
    // The trigger goes down early in the throw and stays down. That makes the zero shots below
    // meaningful, and lets the same hold produce shots once the component is back, without a
    // second pull.
    Hold();
    Seconds(0.3);
    EXPECT_EQ(shots, 0) << "no fire during the throw";
    EXPECT_TRUE(thrown.empty());
    Seconds(0.12);
    ASSERT_EQ(thrown.size(), 1u);
    EXPECT_NEAR(thrown[0]->transform().position().y, 1, 0.05f) << "from the grenade weapon's throw point";
    EXPECT_EQ(rig.ammo->ammoCount, 1);
    EXPECT_TRUE(gun->enabled());
    Seconds(0.3);
    EXPECT_GT(shots, 0) << "the fire routine is back";
}

// Refusals are tried one after another on the same gun, each with its own cause. The throw at the
// end proves that the setup could throw all along, so the empty lists before it come from the
// refusals.
TEST_F(QuickThrowTest, no_throw_without_a_grenade_while_shooting_or_on_another_key) {
    auto& thrower = Armed(0);
    Frames(1);
    G();
    Seconds(0.6);
    EXPECT_FALSE(thrower.IsThrowing());
    EXPECT_TRUE(gun->enabled());
    // Another state may have been played, so the test accepts either no call or a last call that
    // is not the throw. The empty check comes first to keep back() from running on an empty list.
    EXPECT_TRUE(gunAnimator->state_calls().empty() ||
                gunAnimator->state_calls().back().state != engine::string_to_hash("Grenade Throw"));
    // With grenades in stock, shooting is the one reason left for the next refusal.
    rig.ammo->ammoCount = 3;
    Hold();
    Frames(2);
    ASSERT_TRUE(gun->IsShooting());
    G();
    Seconds(0.6);
    EXPECT_TRUE(thrown.empty()) << "not while the gun shoots";
    // The pause after the release lets the shooting end, so that it cannot be what stops the H key
    // from throwing.
    Release();
    Seconds(0.3);
    engine::input_state::current().press(engine::key_code::h);
    Seconds(0.6);
    EXPECT_TRUE(thrown.empty());
    G();
    Seconds(0.6);
    EXPECT_EQ(thrown.size(), 1u);
}

TEST_F(QuickThrowTest, the_gun_switched_off_during_a_throw_gets_its_shooting_back_and_fires_when_it_returns) {
    Armed(2);
    Frames(1);
    G();
    // The throw has begun but is far from its 0.4 s, so the gun goes off in the middle of it.
    Frames(2);
    ASSERT_FALSE(gun->enabled());
    gun->object().set_active(false);
    // No frame runs between the switch-off and this check: the shooting component must be restored
    // during the deactivation itself, because a switched-off gun gets no later chance.
    EXPECT_TRUE(gun->enabled());
    Seconds(1);
    EXPECT_TRUE(thrown.empty()) << "the throw went with the gun";
    gun->object().set_active(true);
    Hold();
    Seconds(0.3);
    EXPECT_GT(shots, 0);
}

TEST_F(QuickThrowTest, the_quick_thrower_switched_off_alone_reads_its_key_no_more) {
    auto& thrower = Armed(2);
    Frames(1);
    thrower.set_enabled(false);
    G();
    Seconds(0.6);
    EXPECT_TRUE(thrown.empty());
    EXPECT_TRUE(gun->enabled());
    // One throw in total, not two: the press made while the thrower was off is lost and does not
    // come back when it is enabled again.
    thrower.set_enabled(true);
    G();
    Seconds(0.6);
    EXPECT_EQ(thrown.size(), 1u);
}

class QuickMeleeTest : public WeaponFixture {
protected:
    // The gun is inactive while its parts are added and filled, and wakes with everything in
    // place. The three callbacks write to one list, so a test can check their order as well as
    // their number.
    QuickMeleeAttacker& Knife() {
        engine::scene_object& gun = w.create_object("Pistol");
        gun.set_active(false);
        knifeAnimator = &gun.add_component<engine::animator>();
        knifeSource = &gun.add_component<engine::audio_source>();
        engine::scene_object& point = w.create_object("Blade", &gun);
        // The same height as the foe and the crate, so an attack straight ahead from here meets
        // them.
        point.transform().set_position({0, 1, 0});
        auto& knife = gun.add_component<QuickMeleeAttacker>();
        knife.attackPoint = point.transform();
        // Measured against the near face of a target. A 1 m box centred at 1.2 starts at 0.7 and
        // is hit, while one centred at 3.5 starts at 3.0 and is missed.
        knife.range = 2;
        knife.damage = 35;
        knife.timeToAttack = 0.2f;
        knife.attackRate = 0.5f;
        knife.attackKey = engine::key_code::v;
        knife.attackSound = std::make_shared<engine::audio_clip>("Slash", 0.3f);
        knife.attackLayer = engine::all_layers;
        knife.SetAttackState("Stab");
        knife.AddOnAttackCallback([this] { events.push_back("attack"); });
        knife.AddOnAttackHittedCallback([this](engine::transform* t) { events.push_back("hit " + t->object().name()); });
        knife.AddOnAttackHealthHitCallback(
            [this](engine::transform* t) { events.push_back("health " + t->object().name()); });
        gun.set_active(true);
        return knife;
    }
    TarvikFPSRuntime::CharacterHealth& Foe(float z) {
        engine::scene_object& o = w.create_object("Foe");
        o.transform().set_position({0, 1, z});
        o.add_component<engine::box_collider>(engine::vec3{1, 1, 1});
        return o.add_component<TarvikFPSRuntime::CharacterHealth>();
    }
    void V() {
        engine::input_state::current().press(engine::key_code::v);
        engine::input_state::current().release(engine::key_code::v);
    }

    engine::animator* knifeAnimator = nullptr;
    engine::audio_source* knifeSource = nullptr;
    std::vector<std::string> events;
};

TEST_F(QuickMeleeTest, the_key_attacks_after_its_delay_and_a_hit_damages_the_character_with_sound_and_animation) {
    auto& foe = Foe(1.2f);
    Knife();
    Frames(1);
    V();
    Seconds(0.1);
    EXPECT_TRUE(events.empty());
    // Together with the 0.1 s before, 0.26 s have passed, just beyond the 0.2 s delay of the
    // attack.
    Seconds(0.16);
    EXPECT_EQ(events, (std::vector<std::string>{"health Foe", "hit Foe", "attack"}));
    // One hit of 35 leaves 65; a second would leave 30, which is how the last check of this test
    // would notice it.
    EXPECT_EQ(foe.GetHealth(), 65);
    EXPECT_EQ(knifeSource->one_shot_count(), 1);
    ASSERT_FALSE(knifeAnimator->state_calls().empty());
    EXPECT_EQ(knifeAnimator->state_calls().back().state, engine::string_to_hash("Stab"));
    EXPECT_FLOAT_EQ(knifeAnimator->state_calls().back().time, 0.1f);
    // Comes about 0.26 s after the first press, inside the 0.5 s attack rate. The 0.3 s wait that
    // follows exceeds the attack delay, so an accepted press would have landed by then.
    V();
    Seconds(0.3);
    EXPECT_EQ(foe.GetHealth(), 65) << "a press during the attack rate is not read";
}

TEST_F(QuickMeleeTest, a_miss_raises_only_the_attack_event) {
    Foe(3.5f); // beyond the 2 m reach
    Knife();
    Frames(1);
    V();
    Seconds(0.3);
    EXPECT_EQ(events, (std::vector<std::string>{"attack"}));
    EXPECT_EQ(knifeSource->one_shot_count(), 0);
    EXPECT_TRUE(knifeAnimator->state_calls().empty());
}

TEST_F(QuickMeleeTest, a_hit_on_something_without_a_character_health_damages_nothing_and_leaves_its_mark) {
    TarvikFPSRuntime::Decal::ResetForTests();
    auto bark = engine::physic_material::make("Bark");
    engine::scene_object& crate = w.create_object("Crate");
    crate.transform().set_position({0, 1, 1});
    // The crate's collider and the decal mapping share this one material, which is how the struck
    // surface finds its decal.
    crate.add_component<engine::box_collider>(engine::vec3{1, 1, 1}).set_material(bark);
    engine::scene_object& hole = w.create_template("Bark Hole");
    auto& decal = hole.add_component<TarvikFPSRuntime::DecalObject>();
    auto decals = std::make_shared<TarvikFPSRuntime::DecalMapping>();
    decals->Add(bark, TarvikFPSRuntime::Serialization::Collections::PoolObjectStorage(
                          {engine::handle<TarvikFPSRuntime::PoolObject>(decal)}));
    auto& knife = Knife();
    knife.decalMapping = decals;
    // Called directly, without key or frames: the hit, its events and its mark are done when the
    // call returns, so the delay of the key press plays no part.
    knife.Attack();
    EXPECT_EQ(events, (std::vector<std::string>{"hit Crate", "attack"}));
    EXPECT_EQ(w.find_objects_of_type<TarvikFPSRuntime::DecalObject>().size(), 1u) << "a hole where it struck";
}

} // namespace
} // namespace framework_tests
