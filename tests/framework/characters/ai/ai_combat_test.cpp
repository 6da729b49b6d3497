// Fighting: the melee strike's approach, pace and effects, the ranged magazine, reload and tactics, the aim's
// spread, and the frames a character without its senses or without a bullet item sits out.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "ai_rig.h"
#include "engine/anim/name_hash.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/particle_system.h"
#include "framework/characters/ai/behaviours/ai_melee_combat_behaviour.h"
#include "framework/characters/ai/behaviours/ai_ranged_combat_behaviour.h"
#include "framework/characters/ai/behaviours/combat_steps.h"
#include "framework/core/mapping/decal_mapping.h"
#include "framework/weapons/decals/decal.h"
#include "framework/weapons/decals/decal_object.h"

namespace framework_tests {
namespace {

using Melee = AI::AIMeleeCombatBehaviour;
using Ranged = AI::AIRangedCombatBehaviour;
using Storage = TarvikFPSRuntime::Serialization::Collections::PoolObjectStorage;

// Fixture for the combat tests. A test calls Fighter to place a target and an armed character,
// adjusts the returned behaviour, calls Done() to end the set-up and then advances time with
// Seconds or Frames. The helpers below read what the fight left behind: the target's health and
// the animator's record of played states.
class AICombatTest : public AIYard {
protected:
    // The decal state is static, so it outlives a single test. GoogleTest builds a new fixture for
    // each test, so each one starts from a reset state.
    AICombatTest() { TarvikFPSRuntime::Decal::ResetForTests(); }
    // A fighter at the origin facing +z with a hand 1 m up and 0.5 m ahead, seeing 40 m, and a target at `at`.
    template <class B>
    std::shared_ptr<B> Fighter(vec3 at, bool senses = true) {
        // Build() sets up the scene, so anything that shapes it, such as withMesh, must be set
        // before Fighter is called. Done() is left to the caller, so that the behaviour's fields
        // can still be changed first.
        Build();
        target = &Target("Player", at);
        auto b = std::make_shared<B>();
        b->name = "Fight";
        // A fixed accuracy of 1 leaves no spread, so hits and damage can be counted exactly
        // instead of depending on random draws.
        b->randomAccuracy = false;
        b->accuracy = 1;
        fighter = &Character("Fighter", {0, 0, 0}, {b}, "Fight", senses);
        // The hand is a child of the fighter, so strikes and shots start from a point that moves
        // and turns with the body.
        engine::scene_object& hand = w.create_object("Hand", &fighter->object());
        hand.transform().set_local_position({0, 1, 0.5f});
        // With senses set to false there may be no field of view to widen, hence the null check.
        if (auto* fov = fighter->object().get_component<AI::AIFieldOfView>()) fov->viewRadius = 40;
        // The two behaviours name their origin point differently. The choice has to be made at
        // compile time, because the branch for the other class would not compile.
        if constexpr (std::is_same_v<B, Melee>)
            b->attackPoint = hand.transform();
        else
            b->firePoint = hand.transform();
        return b;
    }
    engine::animator& Anim() const { return *fighter->object().get_component<engine::animator>(); }
    int Health() const { return target->get_component<TarvikFPSRuntime::CharacterHealth>()->GetHealth(); }
    // Plays on layer 1 of the given state, 0.1 s in.
    int PlaysOf(const char* state) const {
        // The animator records states by hash, so the name is hashed before comparing. Layer and
        // start time are part of the match: the same state played on another layer, or from time
        // 0, is not counted.
        int n = 0;
        for (const auto& c : Anim().state_calls())
            if (c.state == engine::string_to_hash(state) && c.layer == 1 && std::abs(c.time - 0.1f) < 1e-6f) ++n;
        return n;
    }
    engine::scene_object* target = nullptr;
    AI::AICore* fighter = nullptr;
};

// The target starts at 25 m, twice the 12.5 m from which the fighter strikes, so one run covers
// both the approach and the fight. The agent's destination is the target itself, which means the
// halt short of it comes from the distance check and not from the end of the path.
TEST_F(AICombatTest, melee_closes_in_then_strikes_at_its_pace_with_damage_state_sound_and_event) {
    auto melee = Fighter<Melee>({0, 0, 25});
    melee->attackSound = std::make_shared<engine::audio_clip>("Punch", 0.2f);
    melee->attackDamage = 7;
    int attacks = 0;
    std::vector<double> times;
    melee->AddOnAttackCallback([&] {
        ++attacks;
        times.push_back(w.time().time);
    });
    Done();
    Seconds(0.5);
    EXPECT_EQ(fighter->GetNavMeshAgent()->destination(), (vec3{0, 0, 25})) << "heads for the target";
    EXPECT_EQ(attacks, 0) << "too far";
    Seconds(8); // closes the 12.5 m and strikes
    ASSERT_GE(attacks, 3);
    // The next strike comes one frame after the 0.9 s wait has run out, so the gap is 0.9 s plus a
    // frame, with almost no tolerance. Health is then tied to the count: three strikes of 7 would
    // leave 79.
    for (std::size_t i = 1; i < times.size(); ++i) EXPECT_NEAR(times[i] - times[i - 1], 0.9 + frame, 1e-6);
    EXPECT_EQ(Health(), 100 - 7 * attacks) << "every strike lands with accuracy 1";
    EXPECT_EQ(PlaysOf("Fire"), attacks);
    EXPECT_EQ(fighter->object().get_component<engine::audio_source>()->one_shot_count(), attacks);
    EXPECT_LE(vec3::distance(Flat(fighter->transform().position()), {0, 0, 25}), 12.5f + 3 * frame + 0.05f);
}

TEST_F(AICombatTest, at_exactly_its_attack_distance_a_fighter_strikes_where_it_stands) {
    // This must come before Fighter, which calls Build().
    withMesh = false; // heights stay exact
    auto melee = Fighter<Melee>({0, 0, 5});
    melee->attackDistance = 5;
    int strikes = 0;
    melee->AddOnAttackCallback([&] { ++strikes; });
    Done();
    Seconds(1.5);
    EXPECT_FALSE(fighter->GetNavMeshAgent()->has_path()) << "no closer";
    EXPECT_EQ(fighter->transform().position(), (vec3{}));
    // Strikes are 0.9 s and a frame apart, so a single strike within 1.5 s also shows that the
    // first one is not immediate: had it come before about 0.6 s, a second would have fitted in.
    EXPECT_EQ(strikes, 1);
}

TEST_F(AICombatTest, a_strike_on_a_body_without_health_pushes_it_and_marks_it) {
    auto melee = Fighter<Melee>({0, 0, 40});
    // The crate spans z from 1.5 to 2.5 and stands between the hand at z = 0.5 and the target at z
    // = 3.5. It has a collider and a rigid body but no CharacterHealth, so the hit has nothing to
    // damage and its other effects can be seen alone.
    engine::scene_object& crate = Block("Crate", {0, 0.5f, 2}, {1, 1, 1});
    crate.set_layer(Layer("Player"));
    auto& body = crate.add_component<engine::rigid_body>();
    auto wood = engine::physic_material::make("Wood");
    crate.get_component<engine::collider>()->set_material(wood);
    engine::scene_object& splinter = w.create_template("Splinters");
    auto& decal = splinter.add_component<TarvikFPSRuntime::DecalObject>();
    auto mapping = std::make_shared<TarvikFPSRuntime::DecalMapping>();
    // The decal is looked up by the material that was hit, so the collider and the mapping have to
    // hold the same wood object.
    mapping->Add(wood, Storage({engine::handle<TarvikFPSRuntime::PoolObject>(decal)}));
    melee->decalMapping = mapping;
    melee->attackImpulse = 3;
    target->transform().set_position({0, 0, 3.5f}); // behind the crate, in view over it
    Done();
    // With no obstacle layers the crate cannot hide the target from the field of view. If it did,
    // the fighter would have nobody to strike at.
    fighter->object().get_component<AI::AIFieldOfView>()->obstacleMask = engine::no_layers;
    Seconds(1.2);
    EXPECT_EQ(Health(), 100) << "the crate took the strike";
    EXPECT_GT(body.velocity().z, 0.5f) << "pushed along the hand's forward direction";
    bool marked = false;
    // The mark is looked for among the crate's children, as it has to move along with the crate.
    // Comparing just the start of the name accepts a copy whose name adds something to the
    // template's.
    for (auto* child : crate.transform().children()) marked |= child->object().name().rfind("Splinters", 0) == 0;
    EXPECT_TRUE(marked);
}

TEST_F(AICombatTest, the_aim_spreads_by_the_accuracy_in_x_and_y_only) {
    const vec3 o{0, 1, 0}, p{2, 0.5f, 10};
    for (int i = 0; i < 200; ++i) {
        // The direction is p - o = (2, -0.5, 10), not normalised, so z must come back as exactly
        // 10. At accuracy 0.75 x may lie between 1.5 and 2.5, and y between -1 and 0.
        const vec3 d = AI::CombatSteps::AimDirection(o, p, 0.75f);
        EXPECT_LE(std::abs(d.x - 2), 0.5f + 1e-5f);
        EXPECT_LE(std::abs(d.y + 0.5f), 0.5f + 1e-5f);
        EXPECT_EQ(d.z, 10);
    }
    EXPECT_EQ(AI::CombatSteps::AimDirection(o, p, 1), (vec3{2, -0.5f, 10})) << "no spread at accuracy 1";
    // The start values lie outside the drawn range, so the first draw replaces both. The upper
    // limit is passed first. Besides staying within 0.25 to 0.75, 400 draws must come near both
    // ends, which a constant or a narrow range would fail.
    float lowest = 1, highest = 0;
    for (int i = 0; i < 400; ++i) {
        const float a = AI::CombatSteps::RandomAccuracy(0.75f, 0.25f);
        lowest = std::min(lowest, a);
        highest = std::max(highest, a);
        EXPECT_NEAR(a * 100, std::round(a * 100), 1e-3f) << "in steps of 0.01";
    }
    EXPECT_GE(lowest, 0.25f);
    EXPECT_LE(highest, 0.75f);
    EXPECT_LT(lowest, 0.3f);
    EXPECT_GT(highest, 0.7f);
}

// With the first shot near 0.2 s, five shots run to about 3.8 s, the empty magazine is noticed
// near 4.7 s and firing resumes near 6.2 s. The second magazine would last until about 9.8 s, so 9
// s of play contain exactly one reload.
TEST_F(AICombatTest, ranged_fires_a_magazine_at_its_rate_then_reloads_and_fires_on) {
    auto gun = Fighter<Ranged>({0, 0, 15});
    gun->bulletItem = std::make_shared<TarvikFPSRuntime::BulletItem>();
    gun->bulletItem->damage = 1;
    gun->bulletCount = 5;
    gun->randomTactic = false;
    gun->tactic = Ranged::Tactic::InPlace;
    gun->fireSound = std::make_shared<engine::audio_clip>("Shot", 0.1f);
    gun->reloadSound = std::make_shared<engine::audio_clip>("Reload", 0.5f);
    std::vector<double> shots, reloads;
    gun->AddOnFireCallback([&] { shots.push_back(w.time().time); });
    gun->AddBeforeReloadCallback([&] { reloads.push_back(w.time().time); });
    int refills = 0;
    gun->AddAfterReloadCallback([&] { ++refills; });
    Done();
    Seconds(9);
    // At least seven shots are required before shots[5] is read below, and they also show that
    // firing goes on after the reload.
    ASSERT_GE(shots.size(), 7u);
    // Waits end in the first frame at or past their time.
    for (std::size_t i = 1; i < 5; ++i) EXPECT_NEAR(shots[i] - shots[i - 1], 0.9, frame + 1e-6);
    ASSERT_EQ(reloads.size(), 1u);
    EXPECT_NEAR(reloads[0] - shots[4], 0.9, frame + 1e-6) << "the empty magazine is found after the last wait";
    EXPECT_NEAR(shots[5] - reloads[0], 1.5, frame + 1e-6) << "the reload's time";
    EXPECT_EQ(refills, 1);
    EXPECT_EQ(PlaysOf("Reload"), 1);
    EXPECT_EQ(PlaysOf("Fire"), static_cast<int>(shots.size()));
    EXPECT_EQ(Health(), 100 - static_cast<int>(shots.size()));
    EXPECT_TRUE(fighter->GetNavMeshAgent()->is_stopped()) << "in place";
}

TEST_F(AICombatTest, a_miss_still_spends_its_bullet_and_shows_the_shot) {
    auto gun = Fighter<Ranged>({0, 0, 15});
    gun->bulletItem = std::make_shared<TarvikFPSRuntime::BulletItem>();
    gun->fireRange = 5; // short of the target
    gun->randomTactic = false;
    gun->tactic = Ranged::Tactic::InPlace;
    engine::scene_object& flash = w.create_object("Muzzle flash", &fighter->object());
    auto& effect = flash.add_component<engine::particle_system>();
    // Otherwise the effect could play once by itself and play_count would no longer equal the
    // number of shots.
    effect.set_play_on_awake(false);
    gun->fireEffects = {engine::handle<engine::particle_system>(effect)};
    gun->fireSound = std::make_shared<engine::audio_clip>("Shot", 0.1f);
    Done();
    // Shots fall near 0.2, 1.1 and 2.0 s, and the next would come at 2.9 s. Three of the 30
    // bullets are gone, which leaves 27.
    Seconds(2.3); // the first shot after the first search (0.2 s), then every 0.9 s
    EXPECT_EQ(gun->GetBulletCount(), 27);
    EXPECT_EQ(Health(), 100);
    EXPECT_EQ(effect.play_count(), 3);
    EXPECT_EQ(fighter->object().get_component<engine::audio_source>()->play_count(), 3);
}

TEST_F(AICombatTest, a_gun_without_a_bullet_item_hits_harmlessly) {
    auto gun = Fighter<Ranged>({0, 0, 10});
    gun->randomTactic = false;
    gun->tactic = Ranged::Tactic::InPlace;
    int damaged = 0;
    // Health alone could not tell a damage of 0 from no damage, so calls to the damage callback
    // are counted as well.
    target->get_component<TarvikFPSRuntime::CharacterHealth>()->AddOnTakeDamageCallback([&](int) { ++damaged; });
    Done();
    Seconds(3);
    EXPECT_LT(gun->GetBulletCount(), 30) << "it fires";
    EXPECT_EQ(damaged, 0) << "no damage at all, not even of 0";
    EXPECT_EQ(Health(), 100);
}

TEST_F(AICombatTest, tactics_place_the_fighter_round_the_target) {
    struct row {
        Ranged::Tactic tactic;
        vec3 destination; // from a target at (0, 0, 10), the fighter facing it along +z
    };
    const row rows[] = {{Ranged::Tactic::Spin, {5, 0, 10}},
                        {Ranged::Tactic::GetAroundFront, {0, 0, 15}},
                        {Ranged::Tactic::GetAroundBack, {0, 0, 5}},
                        {Ranged::Tactic::GetAroundLeft, {-5, 0, 10}},
                        {Ranged::Tactic::GetAroundRight, {5, 0, 10}}};
    // Each row builds a scene of its own, so the old one is unloaded and a frame is run before the
    // next Build(). Otherwise earlier fighters and targets would still be standing there.
    for (const row& r : rows) {
        SCOPED_TRACE(static_cast<int>(r.tactic));
        auto gun = Fighter<Ranged>({0, 0, 10});
        gun->randomTactic = false;
        gun->tactic = r.tactic;
        gun->distance = 5;
        Done();
        // An empty result becomes the origin, which no row expects, so a tactic that yields no
        // destination fails here too.
        EXPECT_EQ(gun->TacticDestination({0, 0, 10}).value_or(vec3{}), r.destination);
        Seconds(0.3);
        EXPECT_TRUE(fighter->GetNavMeshAgent()->has_path()) << "on its way";
        EXPECT_FALSE(fighter->GetNavMeshAgent()->is_stopped());
        w.unload_scene_objects();
        Frames(1);
    }
}

TEST_F(AICombatTest, spinning_keeps_the_destination_to_the_fighters_own_right) {
    auto gun = Fighter<Ranged>({0, 0, 10});
    gun->randomTactic = false;
    gun->tactic = Ranged::Tactic::Spin;
    gun->distance = 5;
    Done();
    // In the table above Spin and GetAroundRight give the same point, so this turn is what sets
    // Spin apart: it follows the fighter's right, giving (0, 0, 10) + 5 * (0, 0, -1) = (0, 0, 5).
    // No frame runs in between that could turn the fighter back.
    fighter->transform().set_rotation(engine::quat::euler(0, 90, 0)); // now facing +x: its right is -z
    EXPECT_EQ(gun->TacticDestination({0, 0, 10}).value_or(vec3{}), (vec3{0, 0, 5}));
}

TEST_F(AICombatTest, stopping_the_fight_drops_a_reload_and_keeps_the_magazine) {
    auto gun = Fighter<Ranged>({0, 0, 10});
    gun->bulletItem = std::make_shared<TarvikFPSRuntime::BulletItem>();
    gun->bulletCount = 1;
    gun->randomTactic = false;
    gun->tactic = Ranged::Tactic::InPlace;
    int refills = 0;
    gun->AddAfterReloadCallback([&] { ++refills; });
    Done();
    // The shot falls near 0.2 s and the reload begins near 1.1 s, to end near 2.6 s. At 1.2 s the
    // reload is under way and still counts as shooting; the 3 s waited after switching off go well
    // past its end.
    Seconds(1.2); // the shot, then into the reload
    ASSERT_EQ(gun->GetBulletCount(), 0);
    ASSERT_TRUE(gun->IsShooting());
    fighter->Enabled(false);
    EXPECT_FALSE(gun->IsShooting());
    Seconds(3);
    EXPECT_EQ(refills, 0);
    EXPECT_EQ(gun->GetBulletCount(), 0);
}

TEST_F(AICombatTest, without_its_senses_a_fighter_sits_the_frames_out) {
    // At 3 m the target is well inside striking distance, so it is the lack of senses, not the
    // range, that keeps the fighter still.
    auto melee = Fighter<Melee>({0, 0, 3}, false);
    Done();
    Seconds(3);
    EXPECT_EQ(Health(), 100);
    EXPECT_EQ(melee->GetTarget(), nullptr);
    EXPECT_FALSE(fighter->GetNavMeshAgent()->has_path());
}

} // namespace
} // namespace framework_tests
