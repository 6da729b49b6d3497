// The conditions as transitions see them: a delay counted from the behaviour's start, exact and ordered distance
// and health comparisons, arrival, the one-frame damage flag (and the one that waits for one amount), and the
// conditions that read the field of view.
#include <gtest/gtest.h>

#include <memory>

#include "ai_rig.h"
#include "framework/characters/ai/behaviours/ai_idle_behaviour.h"
#include "framework/characters/ai/conditions/delay_condition.h"
#include "framework/characters/ai/conditions/distance_condition.h"
#include "framework/characters/ai/conditions/health_compare_condition.h"
#include "framework/characters/ai/conditions/on_destination_reach_condition.h"
#include "framework/characters/ai/conditions/on_find_target_condition.h"
#include "framework/characters/ai/conditions/on_find_target_transform_condition.h"
#include "framework/characters/ai/conditions/on_kill_targets_condition.h"
#include "framework/characters/ai/conditions/on_lost_target_condition.h"
#include "framework/characters/ai/conditions/on_lost_target_transfrom_condition.h"
#include "framework/characters/ai/conditions/on_take_damage_condition.h"
#include "framework/characters/ai/conditions/on_take_damage_int_condition.h"

namespace framework_tests {
namespace {

using Comparison = AI::Comparison;

// Fixture for the condition tests. Guard wires one condition into a small state machine, so a test
// can either ask IsExecuted() directly or watch whether the guard moves from "Watch" to "Done".
class AIConditionsTest : public AIYard {
protected:
    // A guard idling in "Watch" with one transition to "Done" over the given condition; with a health.
    template <class C>
    std::shared_ptr<C> Guard(std::shared_ptr<C> condition, bool withTarget = true) {
        // The order matters to callers: condition fields set before this call are in place from
        // the first frame, while the target, core and health pointers can be used only after it.
        // "Done" is a behaviour's name, whereas Done() ends the scene's set-up. The player starts
        // at 40 m, out of the guard's sight.
        Build();
        if (withTarget) target = &Target("Player", {0, 0, 40});
        auto watch = std::make_shared<AI::AIIdleBehaviour>();
        watch->name = "Watch";
        watch->AddTransition(AI::Transition(
            "Done", std::make_shared<AI::Transition::Conditions>(AI::Transition::Conditions{condition})));
        auto done = std::make_shared<AI::AIIdleBehaviour>();
        done->name = "Done";
        core = &Character("Guard", {0, 0, 0}, {watch, done}, "Watch");
        health = &core->object().add_component<TarvikFPSRuntime::CharacterHealth>();
        Done();
        return condition;
    }
    // Before the first frame no behaviour is active, which reads as an empty name instead of a
    // null access.
    std::string Active() const { return core->GetActiveBehaviour() ? core->GetActiveBehaviour()->GetName() : ""; }
    engine::scene_object* target = nullptr;
    AI::AICore* core = nullptr;
    TarvikFPSRuntime::CharacterHealth* health = nullptr;
};

TEST_F(AIConditionsTest, a_delay_holds_from_its_seconds_after_the_start_and_restarts_with_the_behaviour) {
    auto delay = std::make_shared<AI::DelayCondition>();
    delay->delay = 2;
    Guard(delay);
    // The first frame starts "Watch", and the delay counts from there, so the reference time is
    // taken after it.
    Frames(1);
    const double started = w.time().time;
    while (Active() == "Watch") Frames(1);
    const double fired = w.time().time - started;
    // The condition is checked once a frame, so it can fire up to one frame late but not early.
    EXPECT_GE(fired, 2 - 1e-6);
    EXPECT_LT(fired, 2 + frame + 1e-6);

    core->SwitchBehaviour("Watch");
    Seconds(1.5);
    EXPECT_EQ(Active(), "Watch") << "counted anew";
    // By now 1.5 s of the 2 s have passed. If switching off and on did not restart the count, the
    // next 1.5 s would bring it to 3 s and the guard would have left "Watch". Counted anew, it
    // leaves within the last 0.6 s, at 2 of 2.1 s.
    core->Enabled(false);
    core->Enabled(true); // switched off and on: anew again
    Seconds(1.5);
    EXPECT_EQ(Active(), "Watch");
    Seconds(0.6);
    EXPECT_EQ(Active(), "Done");
    EXPECT_EQ(delay->GetStartTime(), 0) << "disabled with its behaviour";
}

// The start time counts as reached when the elapsed time equals the delay, so 0 s passed is enough
// for a delay of 0.
TEST_F(AIConditionsTest, a_delay_of_nothing_holds_at_the_first_check) {
    Guard(std::make_shared<AI::DelayCondition>()); // delay 0
    Frames(1);
    EXPECT_EQ(Active(), "Done") << "in the same frame the behaviour started";
}

TEST_F(AIConditionsTest, distance_compares_exactly_and_never_holds_without_a_target) {
    auto d = std::make_shared<AI::DistanceCondition>();
    Guard(d);
    Frames(1);
    struct row {
        Comparison comparison;
        float distance;
        // The rows with exactly 40 fix the edges: Greater and Less are both strict, and Equal has
        // no tolerance wide enough to accept 40.01.
        bool holds;
    };
    // The target stands 40 m away.
    const row rows[] = {{Comparison::Equal, 40, true},      {Comparison::Equal, 40.01f, false},
                        {Comparison::NotEqual, 40, false},  {Comparison::NotEqual, 39, true},
                        {Comparison::Greater, 39.9f, true}, {Comparison::Greater, 40, false},
                        {Comparison::Less, 40.1f, true},    {Comparison::Less, 40, false}};
    d->target = target->transform();
    for (const row& r : rows) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(r.comparison) << " " << r.distance);
        d->comparison = r.comparison;
        d->distance = r.distance;
        EXPECT_EQ(d->IsExecuted(), r.holds);
    }
    // NotEqual is the telling case for a missing target: if some default distance stood in for it,
    // that distance would most likely differ and the condition would hold.
    d->comparison = Comparison::NotEqual;
    d->target = nullptr;
    EXPECT_FALSE(d->IsExecuted());
}

TEST_F(AIConditionsTest, health_compares_with_the_characters_own_health) {
    auto h = std::make_shared<AI::HealthCompareCondition>();
    Guard(h);
    // The guard goes from 100 to 60 while the player stays at 100, so the row for Equal 60 also
    // shows whose health is read. No frame runs here; the condition is asked directly.
    health->TakeDamage(40); // 60 left
    struct row {
        Comparison comparison;
        int value;
        bool holds;
    };
    const row rows[] = {{Comparison::Equal, 60, true},     {Comparison::Equal, 61, false},
                        {Comparison::NotEqual, 60, false}, {Comparison::Greater, 59, true},
                        {Comparison::Greater, 60, false},  {Comparison::Less, 61, true},
                        {Comparison::Less, 60, false}};
    for (const row& r : rows) {
        h->comparison = r.comparison;
        h->value = r.value;
        EXPECT_EQ(h->IsExecuted(), r.holds) << static_cast<int>(r.comparison) << " " << r.value;
    }
}

TEST_F(AIConditionsTest, arrival_holds_while_the_agent_stands_at_its_destination_with_its_path) {
    auto reach = std::make_shared<AI::OnDestinationReachCondition>();
    Guard(reach);
    Frames(1);
    engine::nav_agent& agent = *core->GetNavMeshAgent();
    // Having no path must not count as having arrived, or a guard that was not sent anywhere would
    // leave its behaviour at once.
    EXPECT_FALSE(reach->IsExecuted()) << "no path";
    agent.set_destination({0, 0, 3});
    EXPECT_FALSE(reach->IsExecuted()) << "on its way";
    bool held = false;
    // The condition holds for a very short time, as the path is dropped a step after arrival. The
    // loop therefore watches the lasting result, the switch to "Done", and gives up after 200
    // frames.
    for (int i = 0; i < 200 && !held; ++i) {
        Frames(1);
        held = Active() == "Done";
    }
    EXPECT_TRUE(held);
    EXPECT_NEAR(core->transform().position().z, 3, 0.1f) << "within the tolerance of its end";
    Frames(2);
    EXPECT_FALSE(reach->IsExecuted()) << "the path is dropped the step after";
}

// A component that deals damage in its frame step, when told.
class Striker : public engine::component_of<Striker> {
public:
    // The damage is dealt inside the frame, where a call from the test body would fall between two
    // frames. std::exchange resets the amount, so one setting gives one hit, and an amount of 0 or
    // less deals nothing.
    void on_frame() override {
        if (victim != nullptr && amount > 0) victim->TakeDamage(std::exchange(amount, 0));
    }
    TarvikFPSRuntime::CharacterHealth* victim = nullptr;
    int amount = 0;
};

TEST_F(AIConditionsTest, a_damage_holds_for_the_rest_of_its_frame_only) {
    auto hurt = std::make_shared<AI::OnTakeDamageCondition>();
    Guard(hurt);
    auto& striker = w.create_object("Striker").add_component<Striker>();
    striker.victim = health;
    Frames(2);
    EXPECT_EQ(Active(), "Watch");
    // With its transition in place the guard would go to "Done" on the first hit. Without it the
    // flag's rise and fall can be followed on their own.
    core->GetActiveBehaviour()->RemoveAllTransitions(); // watch the flag alone
    striker.amount = 10;
    Frames(1);
    EXPECT_FALSE(hurt->IsExecuted()) << "cleared at the end of the frame";
    core->SwitchBehaviour("Done");
    core->SwitchBehaviour("Watch");
    // This hit falls between frames, so the flag can be read before any frame end clears it. The
    // next frame then does.
    health->TakeDamage(5);
    EXPECT_TRUE(hurt->IsExecuted()) << "from the damage on";
    Frames(1);
    EXPECT_FALSE(hurt->IsExecuted());
}

// The flag is cleared at the end of its frame, so the core has to check transitions after the
// components' frame steps. If it checked before them, a hit dealt in on_frame would be gone before
// anyone asked.
TEST_F(AIConditionsTest, the_after_frame_check_sees_a_damage_of_the_same_frame) {
    Guard(std::make_shared<AI::OnTakeDamageCondition>());
    auto& striker = w.create_object("Striker").add_component<Striker>();
    striker.victim = health;
    Frames(3);
    EXPECT_EQ(Active(), "Watch");
    striker.amount = 10;
    Frames(1);
    EXPECT_EQ(Active(), "Done");
}

TEST_F(AIConditionsTest, the_amount_condition_holds_only_for_its_amount) {
    auto hurt = std::make_shared<AI::OnTakeDamageIntCondition>();
    hurt->value = 25;
    Guard(hurt);
    auto& striker = w.create_object("Striker").add_component<Striker>();
    striker.victim = health;
    Frames(2);
    // 24 and 26 lie on either side of the awaited 25, so a comparison by "at least" or "at most"
    // would be caught.
    for (int amount : {10, 24, 26, -30}) {
        striker.amount = amount;
        Frames(1);
        EXPECT_EQ(Active(), "Watch") << amount;
    }
    striker.amount = 25;
    Frames(1);
    EXPECT_EQ(Active(), "Done");
}

TEST_F(AIConditionsTest, find_and_lost_follow_the_field_of_views_events) {
    auto found = std::make_shared<AI::OnFindTargetCondition>();
    auto lost = std::make_shared<AI::OnLostTargetCondition>();
    Guard(found);
    // This condition belongs to no transition, so no behaviour initialises it and the test has to
    // bind it to the core itself.
    lost->Initialize(*core);
    Seconds(0.5);
    EXPECT_FALSE(found->IsExecuted());
    EXPECT_FALSE(lost->IsExecuted()) << "nothing was ever lost";
    target->transform().set_position({0, 0, 5});
    Seconds(0.5);
    EXPECT_TRUE(found->IsExecuted());
    EXPECT_FALSE(lost->IsExecuted());
    EXPECT_EQ(Active(), "Done");
    // Now behind the guard, the target is as near as before but out of view. The guard is already
    // in "Done", so found also shows that it keeps following the field of view after its own
    // behaviour has stopped.
    target->transform().set_position({0, 0, -5});
    Seconds(0.5);
    EXPECT_FALSE(found->IsExecuted());
    EXPECT_TRUE(lost->IsExecuted());
}

TEST_F(AIConditionsTest, one_target_seen_and_lost_and_the_living_among_those_in_view) {
    auto seen = std::make_shared<AI::OnFindTargetTransformCondition>();
    auto gone = std::make_shared<AI::OnLostTargetTransfromCondition>();
    auto kills = std::make_shared<AI::OnKillTargetsCondition>();
    Guard(seen);
    gone->Initialize(*core);
    kills->Initialize(*core);
    seen->target = target->transform();
    gone->target = target->transform();
    Seconds(0.5);
    EXPECT_FALSE(seen->IsExecuted());
    EXPECT_FALSE(gone->IsExecuted()) << "never seen, so never lost";
    // The condition asks whether anyone in view is alive, so an empty view satisfies it just as a
    // view of dead targets does.
    EXPECT_TRUE(kills->IsExecuted()) << "nothing in view";
    target->transform().set_position({0, 0, 5});
    Seconds(0.5);
    EXPECT_TRUE(seen->IsExecuted());
    EXPECT_FALSE(gone->IsExecuted());
    EXPECT_FALSE(kills->IsExecuted()) << "a living target in view";
    auto* fov = core->object().get_component<AI::AIFieldOfView>();
    // By default the dead drop out of view, and the condition would then hold because the view is
    // empty. Keeping them visible makes it look at a dead target, which HasVisibleTargets()
    // confirms.
    fov->OnlyAlive(false);
    target->get_component<TarvikFPSRuntime::CharacterHealth>()->TakeDamage(100);
    Seconds(0.5);
    EXPECT_TRUE(fov->HasVisibleTargets());
    EXPECT_TRUE(kills->IsExecuted()) << "in view, but dead";
    target->transform().set_position({0, 0, -5});
    Seconds(0.5);
    EXPECT_FALSE(seen->IsExecuted());
    EXPECT_TRUE(gone->IsExecuted());
    EXPECT_TRUE(gone->HasTarget());
}

TEST_F(AIConditionsTest, sight_conditions_without_a_field_of_view_never_hold) {
    Build();
    auto idle = std::make_shared<AI::AIIdleBehaviour>();
    idle->name = "Idle";
    AI::AICore& blind = Character("Blind", {0, 0, 0}, {idle}, "Idle", false);
    Done();
    // With a field of view and nobody in it this condition holds, as the test before shows.
    // Without a field of view it must not, or a character without sight would act as if it had
    // won.
    auto kills = std::make_shared<AI::OnKillTargetsCondition>();
    kills->Initialize(blind);
    auto found = std::make_shared<AI::OnFindTargetCondition>();
    found->Initialize(blind);
    EXPECT_FALSE(kills->IsExecuted());
    EXPECT_FALSE(found->IsExecuted());
}

} // namespace
} // namespace framework_tests
