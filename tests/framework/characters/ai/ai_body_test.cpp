// A character's body: the hit reaction and the core stopped at death and restarted at a wake-up, the ragdoll's
// fall and get-up (never while dead), the items it drops, and the steps and IK that follow the core.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

#include "../../core/game_hooks_double.h"
#include "ai_rig.h"
#include "engine/anim/name_hash.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/sphere_collider.h"
#include "framework/characters/ai/behaviours/ai_follow_behaviour.h"
#include "framework/characters/ai/behaviours/ai_idle_behaviour.h"
#include "framework/characters/ai/body/ai_adaptive_ragdoll.h"
#include "framework/characters/ai/body/ai_footstep_sound_system.h"
#include "framework/characters/ai/body/ai_health.h"
#include "framework/characters/ai/body/ai_ik_system.h"
#include "framework/characters/ai/body/ai_item_dropper.h"
#include "framework/core/mapping/footstep_mapping.h"

namespace framework_tests {
namespace {

// A behaviour that counts its starts.
class Counting : public AI::AIBehaviourOf<Counting> {
public:
    // Counts, then runs the base start, so the behaviour still works as a normal one.
    void Start() override {
        ++starts;
        AIBehaviour::Start();
    }
    int starts = 0;
};

class AIBodyTest : public AIYard {
protected:
    // A guard following a target 20 m ahead, with health, IK, footsteps and whatever `more` adds.
    void Guard(const std::function<void(engine::scene_object&)>& more = {}) {
        // `more` runs after the guard's own components are added and before Done(), so it can look
        // up what is on the object and still add to it. An empty `more` is skipped, since calling
        // an empty std::function throws.
        Build();
        prey = &Target("Player", {0, 0, 20});
        behaviour = std::make_shared<Counting>();
        // The core finds the behaviour by this name, so it must match the one passed to
        // Character() below.
        behaviour->name = "Watch";
        core = &Character("Guard", {0, 0, 0}, {behaviour}, "Watch");
        engine::scene_object& o = core->object();
        health = &o.add_component<AI::AIHealth>();
        ik = &o.add_component<AI::AIIKSystem>();
        steps = &o.add_component<AI::AIFootstepSoundSystem>();
        if (more) more(o);
        Done();
    }
    // Runs frames until `done` holds or the simulated time is used up. It checks before each
    // frame, so a condition already true costs no frame, and once more at the end to catch one met
    // by the last frame.
    bool Until(const std::function<bool()>& done, double seconds) {
        for (double t = 0; t < seconds; t += frame) {
            if (done()) return true;
            Frames(1);
        }
        return done();
    }
    // Filled by Guard() and null until then. The objects belong to the scene, so after an unload
    // these pointers are stale until Guard() runs again.
    engine::scene_object* prey = nullptr;
    std::shared_ptr<Counting> behaviour;
    AI::AICore* core = nullptr;
    AI::AIHealth* health = nullptr;
    AI::AIIKSystem* ik = nullptr;
    AI::AIFootstepSoundSystem* steps = nullptr;
};

TEST_F(AIBodyTest, a_hit_plays_the_reaction_a_death_stops_the_character_and_a_wake_up_starts_it_again) {
    Guard();
    Frames(1);
    auto* anim = core->object().get_component<engine::animator>();
    // The hits are 30 and then 70: the first leaves the guard alive, the second brings the total
    // to 100 and kills it.
    health->TakeDamage(30);
    // An assert, not an expect, because back() on an empty list is undefined.
    ASSERT_FALSE(anim->state_calls().empty());
    const engine::state_call& reaction = anim->state_calls().back();
    EXPECT_EQ(reaction.state, engine::string_to_hash("Hit Reaction"));
    EXPECT_EQ(reaction.kind, engine::state_call_kind::play_fixed);
    EXPECT_EQ(reaction.layer, 0);
    EXPECT_FLOAT_EQ(reaction.time, 0.1f);
    EXPECT_TRUE(core->Enabled()) << "alive";

    health->TakeDamage(70);
    // No frame runs between the hit and these checks, so the whole shutdown has to happen within
    // TakeDamage().
    EXPECT_FALSE(core->Enabled());
    EXPECT_TRUE(core->GetNavMeshAgent()->is_stopped());
    EXPECT_FALSE(core->object().get_component<AI::AIFieldOfView>()->enabled());
    EXPECT_FALSE(ik->enabled());
    EXPECT_FALSE(steps->enabled());

    health->SetHealth(50); // woken
    // Raising the health of a dead character is all it takes to wake it; everything that death
    // switched off must be on again before the next frame.
    EXPECT_TRUE(core->Enabled());
    EXPECT_EQ(core->GetActiveBehaviour(), behaviour.get());
    // One start from the set-up and one from the wake-up.
    EXPECT_EQ(behaviour->starts, 2) << "the same behaviour again";
    EXPECT_TRUE(ik->enabled());
    EXPECT_TRUE(steps->enabled());
    EXPECT_TRUE(core->object().get_component<AI::AIFieldOfView>()->enabled());
}

TEST_F(AIBodyTest, a_characters_death_does_not_fail_the_level_a_players_does) {
    GameHooksDouble game;
    Guard();
    Frames(1);
    health->TakeDamage(100);
    auto& player = prey->get_component<TarvikFPSRuntime::CharacterHealth>()[0];
    // The same wait is used for both deaths. The player's death shows that a fail arrives within
    // 3.5 seconds, which gives the 0 for the character its meaning.
    Seconds(3.5);
    EXPECT_EQ(game.fails, 0) << "the character died";
    player.TakeDamage(100);
    Seconds(3.5);
    EXPECT_EQ(game.fails, 1) << "the player died";
}

class AIRagdollTest : public AIBodyTest {
protected:
    // The guard with a body of one bone, the hips, that its own animator maps: a box that comes to rest where it
    // falls.
    AI::AIAdaptiveRagdoll& Ragdolled() {
        // Capturing by reference is fine here, as Guard() calls the lambda before it returns.
        Guard([&](engine::scene_object& o) {
            hips = &w.create_object("Hips", &o);
            hips->transform().set_local_position({0, 1, 0});
            hips->add_component<engine::box_collider>(vec3{0.4f, 0.3f, 0.3f});
            // Kinematic to begin with, so physics leaves the bone in place until the ragdoll lets
            // it go.
            hips->add_component<engine::rigid_body>().set_kinematic(true);
            // Mapped before the ragdoll is added, so the bone is there however early the ragdoll
            // asks the animator for it.
            o.get_component<engine::animator>()->set_bone(engine::human_bone::hips, &hips->transform());
            ragdoll = &o.add_component<AI::AIAdaptiveRagdoll>();
        });
        Frames(1);
        return *ragdoll;
    }
    // Calls the collision handler directly, with no real contact. The direction has length 1 (0.36
    // + 0.64), so `speed` is the exact impact speed: Hit(10) gives {0, 6, 8}, of length 10.
    void Hit(float speed) {
        engine::collision hit;
        hit.relative_velocity = vec3{0, 0.6f, 0.8f} * speed;
        ragdoll->on_collision_enter(hit);
    }
    // The collider on the guard's own object, not the box on the hips.
    engine::collider& Capsule() { return *core->object().get_component<engine::collider>(); }
    engine::scene_object* hips = nullptr;
    AI::AIAdaptiveRagdoll* ragdoll = nullptr;
};

TEST_F(AIRagdollTest, a_hit_at_the_limit_throws_it_and_one_just_below_does_not) {
    struct row {
        float speed;
        bool limp;
    };
    // The limit is inclusive: 10 throws and 9.99 does not. At 10 the largest single component is
    // only 8, so the length of the velocity is what counts.
    for (const row r : {row{9.99f, false}, row{10, true}}) {
        SCOPED_TRACE(r.speed);
        Ragdolled();
        int thrown = 0;
        ragdoll->AddOnCollisionVelocityLimitCallback([&](const engine::collision&) { ++thrown; });
        Hit(r.speed);
        EXPECT_EQ(ragdoll->IsRagdolled(), r.limp);
        EXPECT_EQ(thrown, r.limp ? 1 : 0);
        EXPECT_EQ(Capsule().enabled(), !r.limp) << "the movement collider";
        EXPECT_EQ(core->Enabled(), !r.limp);
        // Each row builds a new guard, so the old scene goes first. This also happens while
        // `thrown`, which the callback refers to, is still alive.
        w.unload_scene_objects();
        Frames(1);
    }
}

TEST_F(AIRagdollTest, no_delay_runs_before_a_first_fall_and_a_limp_or_switched_off_body_takes_no_throw) {
    AI::AIAdaptiveRagdoll& r = Ragdolled();
    // Two seconds pass with no fall, to show that the delay counts from a fall and not from the
    // start of the scene.
    Seconds(2);
    EXPECT_FALSE(r.DelayElapsed()) << "never fallen";
    int thrown = 0;
    r.AddOnCollisionVelocityLimitCallback([&](const engine::collision&) { ++thrown; });
    // Hit() reaches the handler even on a disabled component, so the ragdoll itself has to refuse
    // the throw.
    r.set_enabled(false);
    Hit(20);
    EXPECT_FALSE(r.IsRagdolled()) << "switched off";
    r.set_enabled(true);
    Hit(20);
    // Of the three hits the first is refused, the second throws and this one finds the body
    // already limp, so the count ends at 1.
    Hit(20);
    EXPECT_TRUE(r.IsRagdolled());
    EXPECT_EQ(thrown, 1) << "a limp body is not thrown again";
}

TEST_F(AIRagdollTest, it_gets_up_once_still_and_the_delay_is_over_and_the_core_runs_again_when_ready) {
    AI::AIAdaptiveRagdoll& r = Ragdolled();
    Hit(12);
    ASSERT_TRUE(r.IsRagdolled());
    const double fell = w.time().time;
    ASSERT_TRUE(Until([&] { return !r.IsRagdolled(); }, 6));
    // A lower bound only, because the body must also have come to rest. The small tolerance
    // absorbs rounding in the summed frame times.
    EXPECT_GE(w.time().time - fell, r.standDelay - 1e-6);
    // Getting up has two stages: the movement collider returns at once, while the core stays off
    // until the character is ready, which is why it is waited for separately.
    EXPECT_TRUE(Capsule().enabled()) << "on again as it gets up";
    ASSERT_TRUE(Until([&] { return core->Enabled(); }, 3)) << "ready to go";
    EXPECT_EQ(behaviour->starts, 2);
}

TEST_F(AIRagdollTest, a_dead_character_stays_down_and_one_that_dies_getting_up_never_fights_again) {
    AI::AIAdaptiveRagdoll& r = Ragdolled();
    Hit(12);
    // Killed while already limp, so death has to hold back a get-up that is otherwise on its way.
    health->TakeDamage(100);
    // As long as a living guard is given to get up in the test above, so staying down is due to
    // death and not to a short wait.
    Seconds(6);
    EXPECT_TRUE(r.IsRagdolled()) << "dead, whatever the delay";
    health->SetHealth(100); // woken: it may get up now
    ASSERT_TRUE(Until([&] { return !r.IsRagdolled(); }, 3));
    // Killed between getting up and being ready to go.
    health->TakeDamage(100);
    // The test above gives a living guard these same 3 seconds for its core to return, so here the
    // stand time has run out too.
    Seconds(3);
    EXPECT_FALSE(core->Enabled()) << "the stand time's end leaves a dead core off";
    EXPECT_FALSE(core->object().get_component<AI::AIFieldOfView>()->enabled());
}

TEST_F(AIRagdollTest, a_fast_vertical_agent_throws_it_too) {
    // Has to be set before Ragdolled(), which builds the scene.
    withMesh = false; // without a mesh the agent's path is straight, here into the air
    AI::AIAdaptiveRagdoll& r = Ragdolled();
    EXPECT_FALSE(r.IsRagdolled());
    engine::nav_agent& agent = *core->GetNavMeshAgent();
    agent.set_speed(9.9f);
    // Straight up, so the agent's whole speed is vertical: 9.9 stays under the limit and 10 meets
    // it. No collision is involved.
    agent.set_destination(core->transform().position() + vec3{0, 40, 0});
    Frames(2);
    EXPECT_FALSE(r.IsRagdolled()) << "below the limit";
    // Only the speed changes; the destination stays, so the throw can be put down to the speed
    // alone.
    agent.set_speed(10);
    Frames(2);
    EXPECT_TRUE(r.IsRagdolled());
}

TEST_F(AIBodyTest, items_ride_along_and_fall_free_at_death_staying_when_the_character_goes) {
    engine::scene_object* rifle = nullptr;
    engine::scene_object* pouch = nullptr;
    AI::AIItemDropper* dropper = nullptr;
    Guard([&](engine::scene_object& o) {
        rifle = &w.create_object("Rifle", &o);
        rifle->transform().set_local_position({0.3f, 1.2f, 0});
        rifle->add_component<engine::sphere_collider>(0.1f);
        rifle->add_component<engine::rigid_body>();
        pouch = &w.create_object("Pouch", &o);
        pouch->transform().set_local_position({-0.3f, 1, 0});
        pouch->add_component<engine::sphere_collider>(0.1f);
        pouch->add_component<engine::rigid_body>();
        pouch->set_active(false);                                 // hidden until dropped
        engine::scene_object& note = w.create_object("Note", &o); // no body: skipped
        dropper = &o.add_component<AI::AIItemDropper>();
        // Each row is an object, a force and a direction. Together they cover a normal throw, a
        // force of 0, an object with no body and a null object; the last two must not keep the
        // others from dropping.
        dropper->items = {{rifle, 4, {1, 0, 0}}, {pouch, 0, {0, 0, 1}}, {&note, 5, {0, 1, 0}}, {nullptr, 1, {}}};
    });
    Frames(1);
    // The test never sets this on the rifle. A carried item has to be kinematic, or physics would
    // pull it away from the character.
    EXPECT_TRUE(rifle->get_component<engine::rigid_body>()->is_kinematic());
    int thrown = 0;
    dropper->AddOnThrowAllItemsCallback([&] { ++thrown; });
    const vec3 rifleAt = rifle->transform().position();
    health->TakeDamage(100);
    // One call for the whole drop, not one per item.
    EXPECT_EQ(thrown, 1);
    EXPECT_EQ(rifle->transform().parent(), nullptr);
    // Exact equality works because no frame has run since the drop, so physics has not moved the
    // rifle yet.
    EXPECT_EQ(rifle->transform().position(), rifleAt) << "detached where it was";
    EXPECT_FALSE(rifle->get_component<engine::rigid_body>()->is_kinematic());
    EXPECT_TRUE(pouch->active_self());
    // The throw shows in the velocity only after a physics step.
    Frames(1);
    EXPECT_GT(rifle->get_component<engine::rigid_body>()->velocity().x, 1) << "thrown along its direction";
    const vec3 v = pouch->get_component<engine::rigid_body>()->velocity();
    // Only gravity acts on the pouch: its row has a direction along z, but with a force of 0
    // nothing may appear there.
    EXPECT_LT(v.y, 0);
    EXPECT_EQ(v.x, 0);
    EXPECT_EQ(v.z, 0) << "a force of 0 only lets it fall";
    // The dropped items no longer have the character as parent, so destroying it must leave them
    // in the scene.
    w.destroy(core->object());
    Frames(2);
    EXPECT_FALSE(rifle->destroyed());
    EXPECT_FALSE(pouch->destroyed());
}

TEST_F(AIBodyTest, steps_sound_from_the_agents_speed_and_stop_with_the_core) {
    auto mapping = std::make_shared<TarvikFPSRuntime::FootstepMapping>();
    auto gravel = engine::physic_material::make("Gravel");
    mapping->SetValue(gravel, {std::make_shared<std::vector<TarvikFPSRuntime::FootstepSounds::Clip>>(
                                   1, std::make_shared<engine::audio_clip>("Gravel 0", 0.2f)),
                               nullptr, nullptr});
    Guard();
    // Done after Guard(), since the ground exists only once the scene is built.
    w.find("Ground")->get_component<engine::collider>()->set_material(gravel);
    steps->footstepMapping = mapping;
    steps->range = 2;
    steps->footStepIntervals = {{0.5f, 4, 16}};
    auto* source = core->object().get_component<engine::audio_source>();
    Seconds(2);
    // The guard has footsteps set up and gravel underfoot, but "Watch" does not move the agent, so
    // 2 seconds must stay silent.
    EXPECT_EQ(source->one_shot_count(), 0) << "standing";
    core->SwitchBehaviour("Watch");
    auto chase = std::make_shared<AI::AIFollowBehaviour>();
    chase->name = "Chase";
    chase->target = prey->transform();
    core->AddBehaviour(chase, true);
    // The target is 20 m away and the guard covers about 6 m in 2 seconds at 3 m/s, so it is still
    // walking when its speed is read below.
    Seconds(2);
    EXPECT_GE(source->one_shot_count(), 3);
    EXPECT_FLOAT_EQ(ik->GetHorizontalVelocity(), 3) << "the IK reads the same agent";
    core->Enabled(false);
    // Counted right after the core goes off, so any later step would show as a difference.
    const int heard = source->one_shot_count();
    Seconds(2);
    EXPECT_EQ(source->one_shot_count(), heard);
    EXPECT_FALSE(steps->IsJumped());
    EXPECT_TRUE(steps->IsGrounded());
}

} // namespace
} // namespace framework_tests
