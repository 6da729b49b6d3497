/*
 * Drives a world frame by frame and compares the exact order of component steps with written-out
 * lists. Recorders push "label:step" strings into the vector that journal points to; each fixture
 * points it at its own log, and take() empties that log, so a comparison sees only what happened
 * since the previous take(). Many cases therefore run one frame and discard its output first,
 * which gets the one-time creation and first-frame steps out of the way. Others change the world
 * from inside a running step, by adding, destroying or switching things off, and check which steps
 * still follow.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/world.h"

namespace {

using engine::world;

// Null unless a fixture is alive; recorder and quitter both test it before writing.
std::vector<std::string>* journal = nullptr;

// Writes every step it receives into the shared journal, prefixed with its label.
class recorder : public engine::component_of<recorder> {
public:
    explicit recorder(std::string label = "r") : label_(std::move(label)) {}
    void on_create() override { note("create"); }
    void on_activate() override { note("activate"); }
    void on_first_frame() override { note("first"); }
    void on_frame() override { note("frame"); }
    void on_physics_step() override { note("physics"); }
    void on_after_frame() override { note("after"); }
    void on_draw() override { note("draw"); }
    void on_deactivate() override { note("deactivate"); }
    void on_destroy() override { note("destroy"); }

private:
    void note(const char* step) {
        if (journal != nullptr) journal->push_back(label_ + ":" + step);
    }
    std::string label_;
};

class lifecycle : public ::testing::Test {
protected:
    lifecycle() { journal = &log_; }
    // This body runs before the members are destroyed, so steps the world may call during its own
    // teardown find a null journal and write nothing.
    ~lifecycle() override { journal = nullptr; }
    // Moves the entries out and leaves log_ empty but in place, so journal still points at a live
    // vector afterwards.
    std::vector<std::string> take() { return std::exchange(log_, {}); }
    std::vector<std::string> log_;
    world w;
};

using list = std::vector<std::string>;

TEST_F(lifecycle, steps_run_in_the_documented_order) {
    auto& o = w.create_object("a");
    o.add_component<recorder>("a");
    EXPECT_EQ(take(), (list{"a:create", "a:activate"}));

    // Frame length and fixed_delta are equal, so one frame's time is worth one physics step. The
    // second frame shows exactly that one, ahead of the frame step; the first shows none.
    w.time().fixed_delta = 0.02f;
    w.step(0.02f);
    EXPECT_EQ(take(), (list{"a:first", "a:frame", "a:after", "a:draw"}))
        << "no physics step before the first frame step";
    w.step(0.02f);
    EXPECT_EQ(take(), (list{"a:physics", "a:frame", "a:after", "a:draw"}));

    // Deactivation runs inside set_active, before any further step of the world, which is why the
    // log is read without stepping.
    o.set_active(false);
    EXPECT_EQ(take(), (list{"a:deactivate"}));
    w.step(0.02f);
    EXPECT_TRUE(take().empty());
    o.set_active(true);
    EXPECT_EQ(take(), (list{"a:activate"})) << "creation runs once";

    w.destroy(o);
    EXPECT_TRUE(take().empty()) << "destruction is deferred to the end of the frame";
    w.step(0.02f);
    EXPECT_EQ(take(), (list{"a:deactivate", "a:destroy"})) << "a destroyed object gets no further steps";
}

TEST_F(lifecycle, order_within_a_step_is_add_order_across_objects) {
    auto& a = w.create_object("a");
    auto& b = w.create_object("b");
    // The components are added b, a, b on purpose: the result b1, a1, b2 matches neither object
    // creation order (a1 first) nor grouping by object (b1, b2 together). Each kind of step also
    // passes over all three components before the next kind starts.
    b.add_component<recorder>("b1");
    a.add_component<recorder>("a1");
    b.add_component<recorder>("b2");
    take();
    w.step(0.01f);
    EXPECT_EQ(take(), (list{"b1:first", "a1:first", "b2:first", "b1:frame", "a1:frame", "b2:frame", "b1:after",
                            "a1:after", "b2:after", "b1:draw", "a1:draw", "b2:draw"}));
}

TEST_F(lifecycle, inactive_object_creates_its_components_when_first_switched_on) {
    auto& parent = w.create_object("p");
    // The child itself is never switched off; its parent's state alone makes it inactive in the
    // hierarchy and holds back on_create until the parent comes on.
    parent.set_active(false);
    auto& child = w.create_object("c", &parent);
    child.add_component<recorder>("c");
    EXPECT_FALSE(child.active_in_hierarchy());
    EXPECT_TRUE(take().empty());
    parent.set_active(true);
    EXPECT_EQ(take(), (list{"c:create", "c:activate"}));
}

TEST_F(lifecycle, switched_off_component_keeps_no_frame_steps_but_object_stays) {
    auto& o = w.create_object("a");
    auto& r = o.add_component<recorder>("a");
    w.step(0.01f);
    take();
    r.set_enabled(false);
    EXPECT_EQ(take(), (list{"a:deactivate"}));
    w.step(0.01f);
    EXPECT_TRUE(take().empty());
    // Switching on again repeats neither creation nor, at this point, the first-frame step; only
    // the activation is heard.
    r.set_enabled(true);
    EXPECT_EQ(take(), (list{"a:activate"}));
}

TEST_F(lifecycle, scene_build_creates_every_object_before_any_creation_step) {
    class finder : public engine::component_of<finder> {
    public:
        // Looks up an object that is made after this component is added. The look-up happens once,
        // so an on_create that ran directly inside add_component would leave found false for good.
        void on_create() override { found = engine::the_world().find("late") != nullptr; }
        bool found = false;
    };
    w.begin_build();
    auto& first = w.create_object("first");
    auto& f = first.add_component<finder>();
    w.create_object("late");
    // False here because on_create has not run yet, not because a look-up failed; end_build is
    // what runs it.
    EXPECT_FALSE(f.found);
    w.end_build();
    EXPECT_TRUE(f.found);
}

TEST_F(lifecycle, component_added_during_a_frame_step_starts_next_frame) {
    class spawner : public engine::component_of<spawner> {
    public:
        void on_frame() override {
            // Without the flag the second frame would add another recorder, and its create and
            // activate entries would mix into the second comparison.
            if (!done) object().add_component<recorder>("late");
            done = true;
        }
        bool done = false;
    };
    w.create_object("s").add_component<spawner>();
    w.step(0.01f);
    // Creation and activation happen inside add_component, in the middle of the frame, but the
    // after and draw steps of that same frame pass the newcomer by. Its first-frame step has to
    // come before them, and that waits for the next frame.
    EXPECT_EQ(take(), (list{"late:create", "late:activate"}));
    w.step(0.01f);
    EXPECT_EQ(take(), (list{"late:first", "late:frame", "late:after", "late:draw"}));
}

} // namespace

namespace {

TEST(frame_hooks, a_hook_may_add_hooks_while_hooks_run) {
    engine::world w;
    int late_runs = 0;
    int adds = 0;
    w.add_phase_hook(engine::frame_phase::input, [&] {
        // Enough additions to force any growing storage to move.
        if (adds++ < 1) {
            for (int i = 0; i < 64; ++i) w.add_phase_hook(engine::frame_phase::input, [&] { ++late_runs; });
        }
    });
    w.step(0.01f);
    EXPECT_EQ(late_runs, 0) << "hooks added during a phase first run in the next frame";
    w.step(0.01f);
    // On the second step adds is already 1, so the outer hook adds nothing more, and 64 means one
    // run of each added hook.
    EXPECT_EQ(late_runs, 64);
}

} // namespace

namespace {

struct lifecycle_edges : ::testing::Test {
    lifecycle_edges() { journal = &log_; }
    ~lifecycle_edges() override { journal = nullptr; }
    list take() { return std::exchange(log_, {}); }
    list log_;
    world w;
};

// Never returns by itself, so a handle that stops reading as running shows that something else
// ended the routine.
engine::routine forever() {
    while (true) co_await engine::next_frame{};
}

TEST_F(lifecycle_edges, a_scene_build_holds_only_the_objects_it_makes) {
    // Objects that were there before the build (kept across loads) keep running their steps inside the calls.
    auto& kept = w.create_object("kept");
    auto& running = kept.add_component<recorder>("kept");
    auto& hidden = w.create_object("hidden");
    // Switched off before its recorder is added, so the recorder is still uncreated when the build
    // begins and gets its creation step only when the object is switched on during the build.
    hidden.set_active(false);
    hidden.add_component<recorder>("hidden");
    w.step(0.01f);
    auto run = running.start_routine(forever());
    take();

    w.begin_build();
    auto& built = w.create_object("built");
    built.add_component<recorder>("built");
    // Three changes to objects older than the build follow: switching off and on, adding a
    // component, and a first switch-on. All take effect inside the call, while the recorder on the
    // new object stays silent until end_build.
    kept.set_active(false);
    EXPECT_EQ(take(), (list{"kept:deactivate"}));
    EXPECT_FALSE(run.running()) << "a switched-off object ends its runs, also during a build";
    kept.set_active(true);
    kept.add_component<recorder>("added");
    hidden.set_active(true);
    EXPECT_EQ(take(), (list{"kept:activate", "added:create", "added:activate", "hidden:create", "hidden:activate"}));
    running.set_enabled(false);
    EXPECT_EQ(take(), (list{"kept:deactivate"}));
    w.end_build();
    EXPECT_EQ(take(), (list{"built:create", "built:activate"}));

    w.step(0.01f);
    // Creation ran in the order added, hidden, built, but the frame follows the order of the
    // add_component calls: hidden, built, added. The recorder labelled kept is absent because it
    // was disabled above.
    EXPECT_EQ(take(), (list{"hidden:first", "built:first", "added:first", "hidden:frame", "built:frame", "added:frame",
                            "hidden:after", "built:after", "added:after", "hidden:draw", "built:draw", "added:draw"}))
        << "add order, whether added before, inside or during the build";
}

// Switches its own object back on while it is being switched off.
class stubborn : public engine::component_of<stubborn> {
public:
    void on_deactivate() override {
        if (armed) {
            // Cleared before the call, so only the first switch-off is reversed and a later one
            // goes through.
            armed = false;
            object().set_active(true);
        }
    }
    bool armed = true;
};

TEST_F(lifecycle_edges, an_object_switched_back_on_during_its_deactivation_stays_whole) {
    auto& o = w.create_object("o");
    o.add_component<stubborn>();
    auto& later = o.add_component<recorder>("later");
    w.step(0.01f);
    take();
    // When this returns the object is on again, since stubborn reversed the change halfway. The
    // test looks only for later:frame in the next frame, leaving open whether the later component
    // saw a deactivate and activate pair in between.
    o.set_active(false);
    EXPECT_TRUE(o.active_in_hierarchy());
    EXPECT_TRUE(later.active_and_enabled());
    w.step(0.01f);
    const list frame = take();
    EXPECT_NE(std::find(frame.begin(), frame.end(), "later:frame"), frame.end())
        << "every component of an active object gets its frame steps";
}

// Adds a component to its own object, and a child under it, while the object is being destroyed.
class last_words : public engine::component_of<last_words> {
public:
    // Together with on_destroy this covers both stages of an object's end. The component added
    // here, the one added in on_destroy and the child made there must all vanish without ever
    // being created.
    void on_deactivate() override { object().add_component<recorder>("on-deactivate"); }
    void on_destroy() override {
        object().add_component<recorder>("on-destroy");
        engine::the_world().create_object("orphan", &object()).add_component<recorder>("orphan");
    }
};

TEST_F(lifecycle_edges, things_added_to_an_object_being_destroyed_go_with_it) {
    auto& o = w.create_object("o");
    o.add_component<last_words>();
    o.add_component<recorder>("r");
    w.step(0.01f);
    take();
    w.destroy(o);
    // The object is marked destroyed but stays in memory until the end of the frame, so the
    // reference can still be used here.
    auto& late = o.add_component<recorder>("late");
    EXPECT_TRUE(late.destroyed()) << "a destroyed object reads destroyed with everything added to it";
    w.step(0.01f);
    const list steps = take();
    EXPECT_EQ(std::count_if(steps.begin(), steps.end(), [](const std::string& s) { return s.ends_with(":create"); }), 0)
        << "nothing added to a dying object is created";
    // The second argument widens the search to inactive objects, so a leftover that was merely
    // switched off would be found too.
    EXPECT_EQ(w.find("orphan", true), nullptr);
    EXPECT_EQ(w.find_object_of_type<recorder>(true), nullptr);
    w.step(0.01f);
    EXPECT_EQ(w.object_count(), 0u);
}

TEST_F(lifecycle_edges, a_subtree_moved_under_a_template_becomes_part_of_it) {
    auto& tmpl = w.create_template("t");
    auto& live = w.create_object("live");
    auto& child = w.create_object("child", &live);
    child.add_component<recorder>("child");
    // Only live is moved; child has to become part of the template through its parent.
    live.transform().set_parent(&tmpl.transform());
    EXPECT_TRUE(child.is_template());
    EXPECT_EQ(w.find("child", true), nullptr) << "queries skip what lies inside templates";
    EXPECT_EQ(w.find_object_of_type<recorder>(true), nullptr);
    // Being a template does not carry over to the copy: the same child, reached by its path below
    // the copy's root, is active there.
    auto& copy = w.instantiate(tmpl);
    ASSERT_NE(copy.find_child("live/child"), nullptr);
    EXPECT_TRUE(copy.find_child("live/child")->active_in_hierarchy());
}

// Destroys its own object, and another one, when switched off.
class self_destroyer : public engine::component_of<self_destroyer> {
public:
    // Runs while set_active(false) is still under way, so the object is marked for destruction in
    // the middle of its own deactivation.
    void on_deactivate() override {
        engine::the_world().destroy(object());
        if (auto* o = other.get()) engine::the_world().destroy(*o);
    }
    engine::handle<engine::scene_object> other;
};

TEST_F(lifecycle_edges, destroying_from_a_deactivation_step_ends_both_objects_once) {
    auto& o = w.create_object("o");
    auto& other = w.create_object("other");
    other.add_component<recorder>("other");
    o.add_component<self_destroyer>().other = other;
    o.add_component<recorder>("o");
    w.step(0.01f);
    take();
    o.set_active(false);
    EXPECT_EQ(take(), (list{"o:deactivate"}));
    EXPECT_TRUE(o.destroyed());
    w.step(0.01f);
    // The recorder on o was already deactivated by set_active, so only its destroy step is left.
    // The other object was still active when marked, so it gets both steps now.
    EXPECT_EQ(take(), (list{"o:destroy", "other:deactivate", "other:destroy"})) << "in the order destroyed";
    EXPECT_EQ(w.object_count(), 0u);
}

// Ends itself, its object or its object's activity from inside its own frame step.
class quitter : public engine::component_of<quitter> {
public:
    enum class how { destroy_self, destroy_object, switch_off_object };
    explicit quitter(how h = how::destroy_self) : how_(h) {}
    void on_frame() override {
        // Written before the switch acts, so quit:frame stands ahead of everything the action
        // causes. The quitter logs nothing else, so its own deactivation does not appear in the
        // expected lists.
        if (journal != nullptr) journal->push_back("quit:frame");
        switch (how_) {
        case how::destroy_self:
            engine::the_world().destroy(*this);
            break;
        case how::destroy_object:
            engine::the_world().destroy(object());
            break;
        case how::switch_off_object:
            object().set_active(false);
            break;
        }
    }

private:
    how how_;
};

TEST_F(lifecycle_edges, a_component_ending_itself_in_its_frame_step_gets_no_further_steps) {
    using how = quitter::how;
    // When only the component goes, its neighbour completes the frame. When the object is
    // destroyed or switched off, the neighbour loses even the frame step it was about to get,
    // because the quitter was added first and runs before it.
    const std::pair<how, list> cases[] = {
        {how::destroy_self, {"next:first", "quit:frame", "next:frame", "next:after", "next:draw"}},
        {how::destroy_object, {"next:first", "quit:frame", "next:deactivate", "next:destroy"}},
        {how::switch_off_object, {"next:first", "quit:frame", "next:deactivate"}},
    };
    for (const auto& [h, expected] : cases) {
        auto& o = w.create_object("o");
        o.add_component<quitter>(h);
        o.add_component<recorder>("next");
        // In the destroy_object case the object is gone after the first step and the reference o
        // dangles. The handle can be asked whether the object still exists.
        const engine::handle<engine::scene_object> ho(o);
        take();
        w.step(0.01f);
        w.step(0.01f);
        // A list shorter than the expected one keeps its length below, so a missing step still
        // fails the comparison.
        list steps = take();
        // Only the first frame is compared: the survivors go on as usual.
        steps.resize(std::min(steps.size(), expected.size()));
        EXPECT_EQ(steps, expected) << static_cast<int>(h);
        // In the other two cases the object is still there; removing it keeps its recorder from
        // writing into the next round. Entries from the removal itself are dropped by the take()
        // before that round's steps.
        if (ho) w.destroy(*ho);
        w.step(0.01f);
    }
}

// Destroys another component of its choosing in its frame step.
class ender : public engine::component_of<ender> {
public:
    engine::component* victim = nullptr;
    void on_frame() override {
        // The pointer is cleared as it is read, so later frames do not touch a component that no
        // longer exists.
        if (victim != nullptr) engine::the_world().destroy(*std::exchange(victim, nullptr));
    }
};

TEST_F(lifecycle_edges, a_component_destroyed_during_the_frame_gets_none_of_its_later_steps_of_that_frame) {
    w.time().fixed_delta = 1; // no physics step in these frames
    auto& o = w.create_object("o");
    auto& end = o.add_component<ender>();
    auto& victim = o.add_component<recorder>("victim");
    o.add_component<recorder>("next");
    w.step(0.01f);
    take();
    end.victim = &victim;
    // The ender was added first, so the victim is marked before its turn and misses its frame
    // step. Its deactivate and destroy steps come at the end of the frame, after next:draw.
    w.step(0.01f);
    EXPECT_EQ(take(), (list{"next:frame", "next:after", "next:draw", "victim:deactivate", "victim:destroy"}))
        << "the later component runs on; the destroyed one only ends";
}

} // namespace
