// Routines, delayed calls and copies at the edges of an object's life: started or scheduled from destruction
// steps, on objects still being built, copies of objects with parts destroyed in the same frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "engine/app/log.h"
#include "engine/core/world.h"

namespace {

using engine::routine;
using engine::world;

// Points to the running fixture's list and is null outside a test, so components and routines can
// write notes without knowing the fixture.
std::vector<std::string>* notes = nullptr;

void note(const std::string& s) {
    if (notes != nullptr) notes->push_back(s);
}

// Has no end of its own, so a run of it that is no longer running was ended by the scheduler or
// its owner.
routine ticking() {
    for (;;) {
        note("tick");
        co_await engine::next_frame{};
    }
}

class pinger : public engine::component_of<pinger> {
public:
    void ping() { note("ping"); }
    const engine::call_table* calls() const override {
        // invoke takes a method by its name, and this table links the text to the method. It is
        // static, so the returned pointer stays valid.
        static const engine::call_table table{nullptr, {engine::bind_call("ping", &pinger::ping)}};
        return &table;
    }
};

// From its destruction steps tries to start routines and delayed calls on itself and on a live neighbour.
class parting : public engine::component_of<parting> {
public:
    // Deactivation and destruction are separate steps, and both make the same attempts, so one
    // destroyed component leaves two entries in own_runs.
    void on_deactivate() override { last_acts("deactivate"); }
    void on_destroy() override { last_acts("destroy"); }
    const engine::call_table* calls() const override {
        static const engine::call_table table{nullptr, {engine::bind_call("ping", &parting::ping)}};
        return &table;
    }
    engine::handle<pinger> neighbour;
    // Must be set before the component is destroyed, because last_acts writes through it without a
    // check.
    std::vector<engine::routine_handle>* own_runs = nullptr; // outlives the component

private:
    void last_acts(const std::string& step) {
        own_runs->push_back(start_routine(ticking()));
        invoke("ping", 0.0f);
        // The handle gives null once the neighbour is destroyed, so it is read again at each step
        // and not kept as a pointer.
        if (pinger* n = neighbour.get()) {
            note(step + " reaches the neighbour");
            n->start_routine(ticking());
            n->invoke("ping", 0.0f);
        }
    }
    void ping() { note("own ping"); }
};

// The destructor clears notes before the members are destroyed, so anything noted while the world
// is torn down is dropped.
struct frame_edges : ::testing::Test {
    frame_edges() { notes = &seen; }
    ~frame_edges() override { notes = nullptr; }
    // Returns the notes so far and leaves the list empty, so the next call sees just what came
    // after.
    std::vector<std::string> take() { return std::exchange(seen, {}); }
    std::vector<std::string> seen;
    world w;
};

TEST_F(frame_edges, destruction_steps_cannot_start_runs_or_calls_on_the_dying_but_may_on_the_living) {
    // Object destroyed whole, and a component destroyed alone on a live object.
    for (const bool whole_object : {true, false}) {
        auto& dying = w.create_object("dying");
        auto& p = dying.add_component<parting>();
        auto& other = w.create_object("other");
        auto& n = other.add_component<pinger>();
        p.neighbour = n;
        // Declared outside the component, so the handles can still be examined when the component
        // is gone.
        std::vector<engine::routine_handle> own_runs;
        p.own_runs = &own_runs;
        w.step(0.1f);
        engine::log_capture quiet;
        if (whole_object)
            w.destroy(dying);
        else
            w.destroy(p);
        w.step(0.1f);
        // Drops what was noted up to here, so the counts below cover only the three frames that
        // follow.
        take();
        EXPECT_EQ(own_runs.size(), 2u) << "deactivation and destruction steps both ran";
        // Starting on a dying component still returns a handle, but one whose run is not running.
        for (const auto& run : own_runs) EXPECT_FALSE(run.running());
        w.run_frames(3, 0.1f); // the dying component's memory is gone by now
        const auto after = take();
        EXPECT_EQ(std::count(after.begin(), after.end(), "own ping"), 0);
        // One call from each of the two steps makes 2. Whole strings are compared, so "own ping"
        // is not counted here.
        EXPECT_EQ(std::count(after.begin(), after.end(), "ping"), 2) << "the neighbour's calls fire";
        EXPECT_GE(std::count(after.begin(), after.end(), "tick"), 3) << "the neighbour's runs go on";
        // The neighbour's runs are endless and would keep live_runs above 0, so it goes before the
        // totals are checked. The dying object still exists only in the second case.
        w.destroy(other);
        if (!whole_object) w.destroy(dying);
        w.step(0.1f);
        EXPECT_EQ(w.scheduler().live_runs(), 0u);
        EXPECT_EQ(w.scheduler().pending_calls(), 0u);
    }
}

TEST_F(frame_edges, a_run_started_on_an_object_of_a_scene_being_built_ends_when_the_build_switches_it_off) {
    w.begin_build();
    auto& o = w.create_object("built");
    auto& p = o.add_component<pinger>();
    // Started between begin_build and end_build, while the object is still active; it is switched
    // off before the build ends, and the run must not survive that.
    const auto run = p.start_routine(ticking());
    o.set_active(false);
    w.end_build();
    EXPECT_FALSE(run.running()) << "a switched-off object ends its runs";
    // The start itself may have noted a tick, which must not be taken for one from the later
    // frames.
    take();
    w.run_frames(3, 0.1f);
    EXPECT_TRUE(take().empty()) << "nothing runs on a switched-off object";
    EXPECT_EQ(w.scheduler().live_runs(), 0u);
}

class holder : public engine::component_of<holder> {
public:
    engine::handle<engine::scene_object> child;
};

TEST_F(frame_edges, a_copy_leaves_out_the_parts_destroyed_earlier_in_the_frame) {
    auto& o = w.create_object("o");
    auto& gone_child = w.create_object("gone", &o);
    w.create_object("kept", &o);
    auto& h = o.add_component<holder>();
    h.child = gone_child;
    auto& gone_part = o.add_component<pinger>();
    // A second holder placed after the part to be destroyed: it is third on the original but
    // second on the copy, so the copy cannot be found by its old position.
    auto& last = o.add_component<holder>();
    w.step(0.1f);
    // No step runs between these calls and the copying, so the copy is made in the same frame as
    // the destruction.
    w.destroy(gone_child);
    w.destroy(gone_part);

    auto& copy = w.instantiate(o);
    EXPECT_EQ(copy.child_count(), 1u);
    EXPECT_NE(copy.find_child("kept"), nullptr);
    EXPECT_EQ(copy.find_child("gone"), nullptr) << "the original's child reads destroyed, so the copy has none";
    EXPECT_EQ(copy.get_component<pinger>(), nullptr);
    // Of three components the two holders are left.
    ASSERT_EQ(copy.components().size(), 2u);
    EXPECT_FALSE(copy.get_components<holder>()[0]->child) << "a handle to a destroyed part stays empty";

    // Instantiating a component copies its whole object and returns the matching component of that
    // copy.
    holder& from_last = w.instantiate(last);
    EXPECT_NE(&from_last.object(), &o);
    EXPECT_EQ(from_last.object().get_components<holder>().back(), &from_last)
        << "the copy of the component named, not its neighbour";
    w.run_frames(2, 0.1f);
}

TEST_F(frame_edges, a_delay_that_is_not_a_number_holds_back_no_other_call) {
    auto& p = w.create_object("p").add_component<pinger>();
    engine::log_capture log;
    // NaN compares false with every number, so a due time made from it would upset an order by
    // time and could block the calls behind it.
    p.invoke("ping", std::numeric_limits<float>::quiet_NaN());
    p.invoke("ping", 0.1f);
    p.invoke("ping", std::numeric_limits<float>::infinity());
    p.invoke("ping", 0.2f);
    // Three frames of 0.1 s cover the NaN call and the delays of 0.1 and 0.2, giving three pings;
    // the infinite one is the fourth and does not fire.
    w.run_frames(3, 0.1f);
    EXPECT_EQ(take(), (std::vector<std::string>{"ping", "ping", "ping"})) << "NaN is taken as no delay";
    EXPECT_TRUE(log.contains(engine::log_level::error, "ping"));
    EXPECT_TRUE(p.is_invoking("ping")) << "an endless delay stays pending";
}

} // namespace
