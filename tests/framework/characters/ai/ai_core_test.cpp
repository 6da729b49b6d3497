// The behaviour state machine: set-up order, the switch at the first frame, transitions checked after each
// frame in order (the first that fires wins, a failing condition ends the test, mutes), switching by name,
// switching the core off and on, behaviours added and removed while the game runs, and copies with the scene.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ai_rig.h"
#include "framework/characters/ai/behaviours/ai_follow_behaviour.h"
#include "framework/characters/ai/behaviours/ai_idle_behaviour.h"
#include "framework/characters/ai/core/ai_menu.h"
#include "framework/core/collections/dictionary_string_to_ai_behaviour.h"

namespace framework_tests {
namespace {

using Journal = std::vector<std::string>;

// A condition that holds as told and notes each call.
class Flag : public AI::ConditionOf<Flag> {
public:
    // The journal is borrowed, not owned, and copies of a Flag write to the same one. It has to
    // outlive each character that holds such a condition.
    Flag(Journal* j, std::string label, bool holds = true) : journal(j), name(std::move(label)), value(holds) {}
    void Initialize(AI::AICore& core_) override {
        Condition::Initialize(core_);
        journal->push_back("init " + name);
    }
    void OnEnable() override { journal->push_back("enable " + name); }
    void OnDisable() override { journal->push_back("disable " + name); }
    // The question is noted before the answer is given, so the journal shows which conditions were
    // reached and not just which of them held.
    bool IsExecuted() override {
        journal->push_back("ask " + name);
        return value;
    }
    Journal* journal;
    std::string name;
    bool value;
};

// A behaviour that notes its steps.
class Noting : public AI::AIBehaviourOf<Noting> {
public:
    // The name is a member of the base class, so it cannot go into the initialiser list and is
    // assigned in the body.
    Noting(Journal* j, std::string label) : journal(j) { name = std::move(label); }
    // The note comes before the base call because the base initialises the conditions, which write
    // notes of their own. This is why "init A" stands ahead of "init a1". Start and Stop keep the
    // same order for enabling and disabling.
    void Initialize(AI::AICore& core_) override {
        journal->push_back("init " + name);
        AIBehaviour::Initialize(core_);
    }
    void Start() override {
        journal->push_back("start " + name);
        AIBehaviour::Start();
    }
    void Stop() override {
        journal->push_back("stop " + name);
        AIBehaviour::Stop();
    }
    // Updates are counted instead of noted, so the journal holds state changes alone and can be
    // compared as a whole.
    void Update() override { ++updates; }
    void FixedUpdate() override { ++fixedUpdates; }
    Journal* journal;
    int updates = 0, fixedUpdates = 0;
};

// Fixture for the state machine tests. Behaviours and conditions made by the short helpers write
// into one shared journal, and the tests compare it entry by entry, which checks the order of the
// calls as well as their number.
class AICoreTest : public AIYard {
protected:
    // The characters go while the journal they write to is still here.
    ~AICoreTest() override { w.unload_scene_objects(); }
    std::shared_ptr<Noting> B(const std::string& label) { return std::make_shared<Noting>(&journal, label); }
    std::shared_ptr<Flag> C(const std::string& label, bool holds = true) {
        return std::make_shared<Flag>(&journal, label, holds);
    }
    // Each call makes a new condition list, which matters because a transition shares its list
    // with its copies and is compared by it.
    static AI::Transition T(std::string next, std::vector<std::shared_ptr<Flag>> conditions, bool mute = false) {
        auto list = std::make_shared<AI::Transition::Conditions>(conditions.begin(), conditions.end());
        return AI::Transition(std::move(next), std::move(list), mute);
    }
    // Done() has run by the time this returns, so the behaviours are initialised but none has
    // started. Transitions that need initialised conditions must be added before the call. The
    // character has no senses, as nothing here depends on sight.
    AI::AICore& Core(std::vector<std::shared_ptr<AI::AIBehaviour>> behaviours, std::string first = "A") {
        Build();
        AI::AICore& core = Character("Guard", {0, 0, 0}, std::move(behaviours), std::move(first), false);
        Done();
        return core;
    }
    // Reading empties the journal, so each comparison sees just what happened since the last one.
    Journal Take() { return std::exchange(journal, {}); }
    Journal journal;
};

TEST_F(AICoreTest, creation_initialises_in_list_order_and_the_first_frame_starts_the_default) {
    // "B" is the default although "A" comes first in the list, which keeps the order of
    // initialising apart from the choice of what starts.
    auto a = B("A");
    a->AddTransition(T("B", {C("a1", false), C("a2")}));
    auto b = B("B");
    b->AddTransition(T("A", {C("b1", false)}));
    AI::AICore& core = Core({a, b}, "B");
    EXPECT_EQ(Take(), (Journal{"init A", "init a1", "init a2", "init B", "init b1"}));
    EXPECT_EQ(core.GetActiveBehaviour(), nullptr) << "nothing before the first frame";
    std::vector<std::string> switched;
    core.AddOnSwitchBehaviourCallback([&](AI::AIBehaviour& now) { switched.push_back(now.GetName()); });
    Frames(1);
    EXPECT_EQ(Take(), (Journal{"start B", "enable b1", "ask b1"}));
    EXPECT_EQ(switched, std::vector<std::string>{"B"});
    EXPECT_EQ(core.GetActiveBehaviour(), b.get());
    Frames(3);
    // One update falls in the first frame and three in the next ones. The fixed updates follow a
    // step of their own, so for them a lower limit is checked.
    EXPECT_EQ(b->updates, 4);
    EXPECT_EQ(a->updates, 0) << "only the active behaviour runs";
    EXPECT_GE(b->fixedUpdates, 3);
}

// In the first transition "gate" fails, so its second condition is not asked. In the second both
// hold and the switch follows at once, so the third is not looked at although it would fire.
// Conditions that were not asked are still enabled and disabled with their behaviour.
TEST_F(AICoreTest, the_first_transition_that_fires_switches_and_a_failing_condition_ends_its_test) {
    auto a = B("A");
    a->AddTransition(T("B", {C("gate", false), C("never asked")}));
    a->AddTransition(T("B", {C("open"), C("also open")}));
    a->AddTransition(T("C", {C("would fire too")}));
    Core({a, B("B"), B("C")});
    Take();
    Frames(1);
    EXPECT_EQ(Take(), (Journal{"start A", "enable gate", "enable never asked", "enable open", "enable also open",
                               "enable would fire too", "ask gate", "ask open", "ask also open", "stop A",
                               "disable gate", "disable never asked", "disable open", "disable also open",
                               "disable would fire too", "start B"}));
}

TEST_F(AICoreTest, mutes_and_empty_lists) {
    struct row {
        const char* what;
        bool muteTransition;
        bool muteCondition;
        bool withCondition;
        bool switches;
    };
    const row rows[] = {{"no conditions fire at once", false, false, false, true},
                        {"a muted failing condition counts as holding", false, true, true, true},
                        {"a muted transition never fires", true, false, false, false},
                        {"an unmuted failing condition holds it back", false, false, true, false}};
    for (const row& r : rows) {
        SCOPED_TRACE(r.what);
        auto a = B("A");
        auto failing = C("failing", false);
        failing->SetMute(r.muteCondition);
        a->AddTransition(r.withCondition ? T("B", {failing}, r.muteTransition) : T("B", {}, r.muteTransition));
        AI::AICore& core = Core({a, B("B")});
        Frames(1);
        EXPECT_EQ(core.GetActiveBehaviour()->GetName(), r.switches ? "B" : "A");
        // Each row makes a guard of its own in the same fixture, so the last one is destroyed and
        // a frame is run before the next is built.
        w.destroy(core.object());
        Frames(1);
    }
}

TEST_F(AICoreTest, switching_by_name_restarts_the_same_ignores_unknown_names_and_keeps_the_last_of_repeats) {
    auto a = B("A");
    a->AddTransition(T("B", {C("held", false)}));
    int startEvents = 0;
    a->startEvent.add_listener([&] { ++startEvents; });
    auto second = B("Twin");
    AI::AICore& core = Core({a, B("Twin"), second});
    Frames(1);
    Take();
    core.SwitchBehaviour("A");
    EXPECT_EQ(Take(), (Journal{"stop A", "disable held", "start A", "enable held"}));
    // The first frame raised the event once and the restart of the same behaviour once more.
    EXPECT_EQ(startEvents, 2);
    core.SwitchBehaviour("Nobody");
    EXPECT_TRUE(Take().empty());
    EXPECT_EQ(core.GetActiveBehaviour(), a.get());
    core.SwitchBehaviour("Twin");
    // The switch goes through the whole list and does not end at the first match: the first "Twin"
    // starts, is stopped by the second and leaves the second one active.
    EXPECT_EQ(Take(), (Journal{"stop A", "disable held", "start Twin", "stop Twin", "start Twin"}));
    EXPECT_EQ(core.GetActiveBehaviour(), second.get());
}

TEST_F(AICoreTest, switched_off_it_stops_the_behaviour_and_the_agent_and_on_again_restarts_both) {
    auto a = B("A");
    a->AddTransition(T("B", {C("held", false)}));
    AI::AICore& core = Core({a, B("B")});
    Frames(1);
    Take();
    std::vector<bool> told;
    core.AddOnEnabledCallback([&](bool on) { told.push_back(on); });
    core.Enabled(false);
    EXPECT_EQ(Take(), (Journal{"stop A", "disable held"}));
    EXPECT_TRUE(core.GetNavMeshAgent()->is_stopped());
    EXPECT_FALSE(core.Enabled());
    // The count is kept at the moment of switching off, so three more frames without an increase
    // show that a core that is off does not run its behaviour.
    const int updates = a->updates;
    Frames(3);
    EXPECT_EQ(a->updates, updates);
    core.Enabled(true);
    EXPECT_EQ(Take(), (Journal{"start A", "enable held"}));
    EXPECT_FALSE(core.GetNavMeshAgent()->is_stopped());
    EXPECT_EQ(told, (std::vector<bool>{false, true}));
}

TEST_F(AICoreTest, a_behaviour_added_while_running_is_initialised_and_runs_while_a_second_of_a_name_is_refused) {
    Build();
    engine::scene_object& prey = Target("Prey", {0, 0, 10});
    AI::AICore& core = Character("Guard", {0, 0, 0}, {B("A")}, "A", false);
    Done();
    Frames(1);
    auto follow = std::make_shared<AI::AIFollowBehaviour>();
    follow->name = "Chase";
    follow->target = prey.transform();
    // The second argument makes the new behaviour the active one. Its core and agent are bound
    // within this call, so they can be read before another frame runs.
    core.AddBehaviour(follow, true);
    EXPECT_EQ(follow->GetCore(), &core);
    EXPECT_EQ(follow->GetNavMeshAgent(), core.GetNavMeshAgent());
    Seconds(1);
    EXPECT_GT(core.transform().position().z, 2) << "it chases";

    auto impostor = std::make_shared<AI::AIFollowBehaviour>();
    impostor->name = "Chase";
    // Repeated names are accepted in the list a core is created with, but not here. The refused
    // behaviour is left without a core, and the request to activate it does not disturb the one
    // already running.
    core.AddBehaviour(impostor, true);
    EXPECT_EQ(core.GetBehaviourCount(), 2);
    EXPECT_EQ(impostor->GetCore(), nullptr);
    EXPECT_EQ(core.GetActiveBehaviour(), follow.get());
}

TEST_F(AICoreTest, removing_switches_first_and_refuses_equal_or_missing_names) {
    AI::AICore& core = Core({B("A"), B("B")});
    Frames(1);
    Take();
    // The second name is the behaviour to change to. Both names are checked before anything
    // happens, so a refused call leaves no stop or start in the journal.
    EXPECT_FALSE(core.RemoveBehaviour("A", "A"));
    EXPECT_FALSE(core.RemoveBehaviour("A", "Nobody"));
    EXPECT_FALSE(core.RemoveBehaviour("Nobody", "A"));
    EXPECT_TRUE(Take().empty());
    EXPECT_TRUE(core.RemoveBehaviour("A", "B"));
    EXPECT_EQ(Take(), (Journal{"stop A", "start B"}));
    EXPECT_FALSE(core.ContainsBehaviour("A"));
    EXPECT_EQ(core.GetBehaviourCount(), 1);

    // Removing "A" does not touch the default's name, which still reads "A" here. A new default is
    // accepted only if the core has a behaviour of that name.
    core.SetDefaultBehaviour("Nobody");
    EXPECT_EQ(core.GetDefaultBehaviour(), "A") << "refused";
    core.SetDefaultBehaviour("B");
    EXPECT_EQ(core.GetDefaultBehaviour(), "B");
}

// An unknown default is not an error: the frames pass without an active behaviour, and switching
// by name still works afterwards.
TEST_F(AICoreTest, a_default_that_names_nothing_leaves_the_core_idle) {
    AI::AICore& core = Core({B("A")}, "Nobody");
    Frames(3);
    EXPECT_EQ(core.GetActiveBehaviour(), nullptr);
    core.SwitchBehaviour("A");
    EXPECT_NE(core.GetActiveBehaviour(), nullptr);
}

TEST_F(AICoreTest, a_copy_with_the_scene_gets_behaviours_and_conditions_of_its_own) {
    Build();
    auto a = B("A");
    auto gate = C("gate", false);
    a->AddTransition(T("B", {gate}));
    // The core is filled by hand on a template instead of through Core(), because the copy made
    // from it is the object under test.
    engine::scene_object& guard = w.create_template("Guard");
    guard.add_component<engine::nav_agent>();
    auto& original = guard.add_component<AI::AICore>();
    original.behaviours = {a, B("B")};
    original.defaultBehaviour = "A";
    Done();
    engine::scene_object& copy = w.instantiate(guard);
    auto* core = copy.get_component<AI::AICore>();
    Frames(1);
    ASSERT_NE(core->GetActiveBehaviour(), nullptr);
    EXPECT_NE(core->GetActiveBehaviour(), a.get());
    EXPECT_EQ(core->GetActiveBehaviour()->GetName(), "A");
    const AI::Transition t = core->GetActiveBehaviour()->GetTransition(0);
    // Copies of a transition share their list, so a plain copy of the behaviour would still point
    // to the template's conditions. The list and each condition in it have to be duplicated and
    // bound to the new core.
    EXPECT_NE(t.GetConditions(), a->GetTransition(0).GetConditions()) << "a list of its own";
    EXPECT_NE(t.GetCondition(0), gate);
    EXPECT_EQ(t.GetCondition(0)->GetCore(), core);
    gate->value = true; // the template's condition does not move the copy
    Frames(1);
    EXPECT_EQ(core->GetActiveBehaviour()->GetName(), "A");
    // The cast is valid because the duplicate keeps its class. Its own value now opens the gate,
    // after the template's had no effect.
    static_cast<Flag&>(*t.GetCondition(0)).value = true;
    Frames(1);
    EXPECT_EQ(core->GetActiveBehaviour()->GetName(), "B");
}

TEST(AITransition, copies_share_the_list_and_equality_ignores_mute) {
    auto list = std::make_shared<AI::Transition::Conditions>();
    const AI::Transition a("Next", list);
    AI::Transition copy = a;
    copy.SetMute(true);
    EXPECT_TRUE(a == copy) << "mute is not compared";
    EXPECT_EQ(copy.GetConditions(), a.GetConditions());
    EXPECT_EQ(a.GetHashCode(), AI::Transition("Next", list, true).GetHashCode());
    // Lists are compared by identity and not by content: both are empty here, yet the transitions
    // differ. The hash has to leave out the mute as well, since equal transitions must have equal
    // hashes.
    EXPECT_FALSE(a == AI::Transition("Next", std::make_shared<AI::Transition::Conditions>()));
    EXPECT_FALSE(a == AI::Transition("Other", list));
    EXPECT_EQ(a.GetCondition(0), nullptr);

    auto b = std::make_shared<AI::AIIdleBehaviour>();
    b->AddTransition(a);
    EXPECT_FALSE(b->RemoveTransition(AI::Transition("Next", std::make_shared<AI::Transition::Conditions>())));
    // The copy is muted and the stored transition is not, but removal goes by equality, so it
    // still matches.
    EXPECT_TRUE(b->RemoveTransition(copy));
    EXPECT_EQ(b->GetTransitionCount(), 0);
}

TEST_F(AICoreTest, behaviours_and_transitions_are_read_and_replaced_by_name_and_from_the_first_place) {
    auto a = B("A");
    auto twin = B("Twin");
    auto other = B("Other");
    AI::AICore& core = Core({a, twin, other, B("Twin")});
    auto swap = B("Twin");
    core.SetBehaviour("Twin", swap);
    EXPECT_EQ(core.GetBehaviour(1), swap.get()) << "every behaviour of the name";
    EXPECT_EQ(core.GetBehaviour(3), swap.get());
    EXPECT_EQ(core.GetBehaviour(0), a.get()) << "and no other";
    EXPECT_EQ(core.GetBehaviour(2), other.get());
    EXPECT_EQ(core.GetBehaviour(4), nullptr);

    a->AddTransition(T("B", {C("x")}));
    a->AddTransition(T("C", {}));
    EXPECT_EQ(a->GetTransition(0).GetNextBehaviour(), "B");
    a->SetTransition(0, T("D", {}));
    EXPECT_EQ(a->GetTransition(0).GetNextBehaviour(), "D");
    // Indices 0 and 1 are in use, so 2 is the first one past the end. The call is ignored and does
    // not append.
    a->SetTransition(2, T("E", {})); // past the end: nothing
    EXPECT_EQ(a->GetTransitionCount(), 2);
    // Removing by index closes the gap: "C" moves from place 1 to place 0. RemoveCondition does
    // the same with a transition's conditions below.
    a->RemoveTransition(0);
    ASSERT_EQ(a->GetTransitionCount(), 1);
    EXPECT_EQ(a->GetTransition(0).GetNextBehaviour(), "C");

    AI::Transition t = T("F", {C("first"), C("second")});
    auto third = C("third");
    t.SetCondition(0, third);
    EXPECT_EQ(t.GetCondition(0), third);
    EXPECT_EQ(t[1]->IsExecuted(), true);
    t.RemoveCondition(0);
    EXPECT_EQ(static_cast<Flag&>(*t.GetCondition(0)).name, "second");
}

TEST(AIMenu, every_class_has_its_entry_and_the_menu_makes_it) {
    // The sizes are exact, so adding or removing a menu entry means changing these numbers too.
    EXPECT_EQ(AI::AIMenu::Behaviours().size(), 6u);
    EXPECT_EQ(AI::AIMenu::Conditions().size(), 11u);
    for (const auto& e : AI::AIMenu::Behaviours()) {
        EXPECT_EQ(e.options.priority, 9999);
        EXPECT_NE(e.make(), nullptr);
    }
    EXPECT_NE(std::dynamic_pointer_cast<AI::AIFollowBehaviour>(AI::AIMenu::MakeBehaviour("Movement/Follow")), nullptr);
    // An unknown path gives a null pointer, so callers have to check the result before using it.
    EXPECT_EQ(AI::AIMenu::MakeBehaviour("Movement/Fly"), nullptr);
    const auto c = AI::AIMenu::MakeCondition("Health/On Take Damage(int)");
    ASSERT_NE(c, nullptr);
    for (const auto& e : AI::AIMenu::Conditions()) {
        if (e.options.path == "Health/On Take Damage(int)") {
            EXPECT_EQ(e.options.description, "Called every time when AI take specific(value) damage.");
        }
    }
}

TEST(AIBehaviourDictionary, holds_behaviours_by_name) {
    TarvikFPSRuntime::Serialization::Collections::DictionaryStringToAIBehaviour d;
    auto idle = std::make_shared<AI::AIIdleBehaviour>();
    EXPECT_TRUE(d.Add("Idle", idle));
    // A second entry under a used name is refused and the first one stays, as the lookup at the
    // end confirms.
    EXPECT_FALSE(d.Add("Idle", std::make_shared<AI::AIIdleBehaviour>()));
    EXPECT_TRUE(d.ContainsKey(std::string_view("Idle")));
    EXPECT_EQ(d.Get("Idle"), idle);
}

} // namespace
} // namespace framework_tests
