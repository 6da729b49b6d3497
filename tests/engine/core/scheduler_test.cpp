/*
 * Covers calls scheduled by method name and coroutine routines, both driven by stepping a world in
 * frames of 0.1 s. Named calls write to the list of the component they run on, while routines
 * write to a shared trail that their fixture provides. Starting a routine runs it up to its first
 * wait inside the call, so tests compare the trail once before stepping and again after a known
 * number of frames. Further components stop, destroy or start things from inside a running routine
 * to fix what happens to the run and its place in the order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/app/log.h"
#include "engine/core/world.h"

namespace {

using engine::routine;
using engine::world;

class caller : public engine::component_of<caller> {
public:
    void ping() { seen.push_back("ping"); }
    void pong(int n) { seen.push_back("pong" + std::to_string(n)); }
    // Schedules itself again with no delay, which ends only because a call scheduled while calls
    // are being run waits for the next frame.
    void chain() {
        seen.push_back("chain");
        invoke("chain", 0);
    }
    void stop_ping() { cancel_invoke("ping"); }
    // Lets invoke and cancel_invoke find methods by their text names. The table is static, so it
    // is built once and shared by all instances.
    const engine::call_table* calls() const override {
        static const engine::call_table table{
            nullptr,
            {engine::bind_call("ping", &caller::ping), engine::bind_call("pong", &caller::pong),
             engine::bind_call("chain", &caller::chain), engine::bind_call("stop_ping", &caller::stop_ping)}};
        return &table;
    }
    std::vector<std::string> seen;
};

struct fixture : ::testing::Test {
    world w;
    // Built from w, so w has to be declared before it.
    caller& c = w.create_object("c").add_component<caller>();
    void frames(int n) { w.run_frames(n, 0.1f); }
};

using delayed_calls = fixture;

TEST_F(delayed_calls, fire_on_game_time_in_the_order_scheduled) {
    c.invoke("pong", 0.3f, 1);
    c.invoke("ping", 0.2f);
    c.invoke("pong", 0.3f, 2);
    frames(2);
    EXPECT_EQ(c.seen, (std::vector<std::string>{"ping"}));
    // Brings game time to 0.4 s, past the 0.3 s both calls were due at, and the tie is settled by
    // the order of scheduling.
    frames(2);
    EXPECT_EQ(c.seen, (std::vector<std::string>{"ping", "pong1", "pong2"}));
}

TEST_F(delayed_calls, time_scale_zero_holds_them_and_tiny_scales_advance_only_with_game_time) {
    c.invoke("ping", 1.0f);
    w.set_time_scale(0);
    // A hundred frames are 10 s of unscaled time, ten times the delay, so only the zero scale can
    // be holding the call.
    frames(100);
    EXPECT_TRUE(c.seen.empty());
    w.set_time_scale(1e-27f);
    frames(1000);
    EXPECT_TRUE(c.seen.empty()) << "1e-27 moves game time by about 1e-26 s in 1000 frames";
    EXPECT_GT(w.time().time, 0.0);
    w.set_time_scale(1);
    frames(10);
    EXPECT_EQ(c.seen.size(), 1u);
}

TEST_F(delayed_calls, still_fire_on_a_switched_off_component_and_object_but_not_once_destroyed) {
    c.invoke("ping", 0.1f);
    c.set_enabled(false);
    c.object().set_active(false);
    frames(2);
    EXPECT_EQ(c.seen.size(), 1u);
    // Scheduling works on a component that is already off too, taking its count from 1 to 2.
    c.invoke("ping", 0.1f);
    auto& other = w.create_object("d").add_component<caller>();
    other.invoke("ping", 0.1f);
    w.destroy(other);
    frames(2);
    EXPECT_EQ(c.seen.size(), 2u);
}

TEST_F(delayed_calls, cancel_by_name_and_query) {
    c.invoke("ping", 0.1f);
    c.invoke("ping", 0.2f);
    c.invoke("pong", 0.1f, 3);
    EXPECT_TRUE(c.is_invoking("ping"));
    // One cancel drops both pending calls of that name and leaves the other method's call alone.
    c.cancel_invoke("ping");
    EXPECT_FALSE(c.is_invoking("ping"));
    frames(3);
    EXPECT_EQ(c.seen, (std::vector<std::string>{"pong3"}));
}

TEST_F(delayed_calls, a_self_rescheduling_call_runs_once_per_frame) {
    c.invoke("chain", 0);
    frames(3);
    EXPECT_EQ(c.seen.size(), 3u);
}

TEST_F(delayed_calls, a_repeating_call_faster_than_the_frames_does_not_hold_back_other_due_calls) {
    // Frames of 0.1 s, a repeat every 0.01 s: the repeating call runs once a frame and lags ever more.
    c.invoke_repeating("ping", 0, 0.01f);
    c.invoke("pong", 0.15f, 1);
    frames(2);
    EXPECT_EQ(std::count(c.seen.begin(), c.seen.end(), "pong1"), 1)
        << "due at 0.15 s, run in the frame ending at 0.2 s";
    EXPECT_EQ(std::count(c.seen.begin(), c.seen.end(), "ping"), 2)
        << "a rescheduled call still waits for the next frame";

    // Cancelled by a call due later in the same frame than its own next time.
    c.invoke("stop_ping", 0.05f);
    frames(1);
    EXPECT_FALSE(c.is_invoking("ping"));
    frames(2);
    EXPECT_EQ(std::count(c.seen.begin(), c.seen.end(), "ping"), 3);
}

TEST_F(delayed_calls, a_repeating_call_is_rescheduled_from_its_due_time_not_from_when_it_ran) {
    // Due every 0.25 s, run at the ends of 0.1 s frames: counting from the run time would drift to every 0.3 s.
    c.invoke_repeating("ping", 0.25f, 0.25f);
    frames(100);
    // 100 frames make 10 s, and 10 / 0.25 is 40. The call due at 0.25 s runs at 0.3 s, but the
    // next is still due at 0.5 s, not at 0.55 s.
    EXPECT_EQ(std::count(c.seen.begin(), c.seen.end(), "ping"), 40);
}

TEST_F(delayed_calls, cancelled_calls_leave_the_queue_once_they_outnumber_the_live_ones) {
    c.invoke("pong", 100.0f, 7);
    for (int frame = 0; frame < 200; ++frame) {
        for (int i = 0; i < 100; ++i) {
            // The loop covers 20 s, so none of these calls reaches its 50 s delay and coming due
            // cannot be what removes them.
            c.invoke("ping", 50.0f);
            c.cancel_invoke("ping");
        }
        frames(1);
    }
    // Pending counts the live calls, while queued also counts cancelled entries not yet swept out.
    EXPECT_EQ(w.scheduler().pending_calls(), 1u);
    EXPECT_LE(w.scheduler().queued_calls(), 64u) << "20,000 cancelled calls must not pile up until they are due";
    EXPECT_TRUE(c.is_invoking("pong"));
    EXPECT_FALSE(c.is_invoking("ping"));
    // Takes game time to about 120 s, past the surviving call's 100 s, to show that sweeping did
    // not lose it.
    frames(1000);
    EXPECT_EQ(c.seen, (std::vector<std::string>{"pong7"}));
}

TEST_F(delayed_calls, unknown_method_or_wrong_argument_logs_and_goes_on) {
    engine::log_capture cap;
    // This name is not in the call table; the next call names a real method but hands text to one
    // that takes an int. Neither may throw or stop the frame.
    c.invoke("nothing", 0);
    c.invoke("pong", 0, std::string("text"));
    frames(1);
    EXPECT_TRUE(cap.contains(engine::log_level::error, "no method 'nothing'"));
    EXPECT_TRUE(cap.contains(engine::log_level::error, "does not take that argument"));
}

// ---- routines ----

std::vector<std::string>* trail = nullptr;

// With 2 it writes tick0 at the start, tick1 in the first frame and end in the second, so the run
// lasts as many frames as its argument.
routine counting(int frames_to_wait) {
    for (int i = 0; i < frames_to_wait; ++i) {
        if (trail) trail->push_back("tick" + std::to_string(i));
        co_await engine::next_frame{};
    }
    trail->push_back("end");
}

routine seconds_wait(double s) {
    trail->push_back("start");
    co_await engine::wait_seconds{s};
    trail->push_back("waited");
}

routine real_wait(double s) {
    co_await engine::wait_real_seconds{s};
    trail->push_back("real");
}

routine child_part() {
    trail->push_back("child-in");
    co_await engine::next_frame{};
    trail->push_back("child-out");
}

routine parent_part() {
    trail->push_back("parent-in");
    // The child runs as part of the same run: its first part follows at once, and when it ends the
    // parent goes on in that same frame.
    co_await child_part();
    trail->push_back("parent-out");
}

struct routines : fixture {
    routines() { trail = &t; }
    ~routines() override { trail = nullptr; }
    std::vector<std::string> t;
};

TEST_F(routines, start_runs_to_the_first_wait_then_once_per_frame) {
    auto h = c.start_routine(counting(2));
    EXPECT_EQ(t, (std::vector<std::string>{"tick0"}));
    EXPECT_TRUE(h.running());
    frames(1);
    EXPECT_EQ(t.back(), "tick1");
    frames(1);
    EXPECT_EQ(t.back(), "end");
    EXPECT_FALSE(h.running());
}

TEST_F(routines, zero_seconds_still_waits_a_frame_and_scale_zero_freezes) {
    // Writes start inside the call; a wait of zero seconds still gives up the rest of this frame.
    c.start_routine(seconds_wait(0));
    EXPECT_EQ(t.size(), 1u);
    frames(1);
    EXPECT_EQ(t.back(), "waited");

    t.clear();
    c.start_routine(seconds_wait(0.5));
    w.set_time_scale(0);
    frames(50);
    EXPECT_EQ(t.size(), 1u);
    w.set_time_scale(1e-27f);
    frames(50);
    EXPECT_EQ(t.size(), 1u);
    w.set_time_scale(1);
    // Six frames give 0.6 s of game time, enough for the 0.5 s wait, of which the frozen and
    // nearly frozen stretches used up practically nothing.
    frames(6);
    EXPECT_EQ(t.back(), "waited");
}

TEST_F(routines, real_time_waits_ignore_the_time_scale) {
    w.set_time_scale(0);
    c.start_routine(real_wait(0.3));
    // Two frames count as 0.2 s towards the 0.3 s wait although game time stands still; two more
    // carry it past.
    frames(2);
    EXPECT_TRUE(t.empty());
    frames(2);
    EXPECT_EQ(t, (std::vector<std::string>{"real"}));
}

TEST_F(routines, nested_routine_runs_to_its_end_before_the_parent_goes_on) {
    c.start_routine(parent_part());
    EXPECT_EQ(t, (std::vector<std::string>{"parent-in", "child-in"}));
    frames(1);
    EXPECT_EQ(t, (std::vector<std::string>{"parent-in", "child-in", "child-out", "parent-out"}));
}

TEST_F(routines, end_when_the_object_is_switched_off_not_when_only_the_component_is) {
    auto h = c.start_routine(counting(100));
    c.set_enabled(false);
    frames(2);
    EXPECT_TRUE(h.running());
    // The start wrote tick0 and the two frames tick1 and tick2, so disabling the component alone
    // did not cost the run a turn.
    EXPECT_EQ(t.back(), "tick2");
    c.object().set_active(false);
    EXPECT_FALSE(h.running()) << "ends at once";
    c.object().set_active(true);
    frames(3);
    EXPECT_EQ(t.back(), "tick2") << "does not come back with the object";
}

TEST_F(routines, end_with_a_destroyed_owner_and_refuse_to_start_on_an_inactive_object) {
    auto h = c.start_routine(counting(100));
    // Destroys only the component, whose object stays, and that alone must end the run.
    w.destroy(c);
    frames(1);
    EXPECT_FALSE(h.running());

    auto& sleeper = w.create_object("off").add_component<caller>();
    sleeper.object().set_active(false);
    engine::log_capture cap;
    auto refused = sleeper.start_routine(counting(1));
    EXPECT_FALSE(refused.running());
    EXPECT_TRUE(cap.contains("routine not started"));
}

class self_stopper : public engine::component_of<self_stopper> {
public:
    routine body() {
        // The handle is assigned only after start_routine returns, so the body must give up a
        // frame before it can use it.
        co_await engine::next_frame{};
        trail->push_back("before");
        // Does not cut the body short: it marks the run as ended, and the code goes on until its
        // next wait, from which it never returns.
        stop_routine(me);
        trail->push_back("runs on to its next wait");
        co_await engine::next_frame{};
        trail->push_back("after"); // never reached
    }
    engine::routine_handle me;
};

TEST_F(routines, a_routine_can_stop_itself) {
    auto& s = w.create_object("s").add_component<self_stopper>();
    s.me = s.start_routine(s.body());
    frames(3);
    EXPECT_EQ(t, (std::vector<std::string>{"before", "runs on to its next wait"}));
    EXPECT_FALSE(s.me.running());
}

// Starts, from a frame step, a routine that notes the frame it started in and the frame it resumed in.
class step_starter : public engine::component_of<step_starter> {
public:
    void on_physics_step() override {
        // Sets the flag and returns its former value in one go, so only the first step starts a
        // routine.
        if (std::exchange(physics_started, true)) return;
        start_routine(frames_apart(physics_frames));
    }
    void on_frame() override {
        if (std::exchange(frame_started, true)) return;
        start_routine(frames_apart(frame_frames));
    }
    // Keeps a reference across a wait, so the list must outlive the run; here it belongs to the
    // component that owns the routine.
    routine frames_apart(std::vector<std::uint64_t>& out) {
        out.push_back(engine::time().frame);
        co_await engine::next_frame{};
        out.push_back(engine::time().frame);
    }
    bool physics_started = false, frame_started = false;
    std::vector<std::uint64_t> physics_frames, frame_frames;
};

TEST_F(routines, a_next_frame_wait_made_inside_a_frame_step_resumes_in_the_next_frame) {
    auto& s = w.create_object("s").add_component<step_starter>();
    // The first frame has no physics step, so that routine starts in the second frame and needs
    // the third to resume.
    frames(3);
    for (const auto* seen : {&s.physics_frames, &s.frame_frames}) {
        ASSERT_EQ(seen->size(), 2u);
        EXPECT_EQ((*seen)[1], (*seen)[0] + 1) << "the routine phase of the same frame must not resume it";
    }
}

class place_keeper : public engine::component_of<place_keeper> {
public:
    // The name is taken by value, so it lives in the coroutine for as long as the run does; a
    // reference to the caller's temporary would dangle after the first wait.
    routine every_frame(std::string name) {
        for (;;) {
            trail->push_back(name);
            co_await engine::next_frame{};
        }
    }
    routine every_quarter(std::string name) {
        for (;;) {
            trail->push_back(name);
            co_await engine::wait_seconds{0.25};
        }
    }
};

TEST_F(routines, runs_resume_in_the_place_they_took_whatever_they_wait_on) {
    auto& p = w.create_object("p").add_component<place_keeper>();
    p.start_routine(p.every_frame("a"));
    p.start_routine(p.every_quarter("b"));
    p.start_routine(p.every_frame("c"));
    // Drops the three names written by the starts, leaving only what the frames resume.
    t.clear();
    frames(3);
    // The quarter second is over in the third frame, at 0.3 s, so b is missing from the first two
    // rounds.
    EXPECT_EQ(t, (std::vector<std::string>{"a", "c", "a", "c", "a", "b", "c"}))
        << "b, waiting longest, still resumes between a and c";
}

struct flag_wait : engine::custom_wait {
    bool keep_waiting() override {
        ++asked;
        return !open;
    }
    bool open = false;
    int asked = 0;
};

// Holds the wait by reference, so the flag object must stay alive until the run is over.
routine waits_for(flag_wait& f) {
    co_await engine::wait_for{f};
    trail->push_back("open");
}

TEST_F(routines, custom_waits_are_asked_when_waited_on_then_once_per_frame) {
    flag_wait f;
    c.start_routine(waits_for(f));
    EXPECT_EQ(f.asked, 1);
    frames(3);
    // Asked once at the start and once in each of three frames, which makes four.
    EXPECT_EQ(f.asked, 4);
    f.open = true;
    frames(1);
    EXPECT_EQ(t, (std::vector<std::string>{"open"}));

    t.clear();
    c.start_routine(waits_for(f));
    EXPECT_EQ(t, (std::vector<std::string>{"open"})) << "a wait already over does not hold the routine a frame";
}

// Ends its own run in one of several ways, from inside a nested routine.
class ender : public engine::component_of<ender> {
public:
    enum class how { stop_handle, stop_all, destroy_self, destroy_object, switch_off_object };
    routine inner(how h) {
        trail->push_back("inner");
        // Gives the test time to store the handle that the stop_handle case uses.
        co_await engine::next_frame{};
        // Each of these ends the whole run, so the outer routine waiting on this one must not go
        // on either.
        switch (h) {
        case how::stop_handle:
            stop_routine(me);
            break;
        case how::stop_all:
            stop_all_routines();
            break;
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
        trail->push_back("inner goes on to its wait");
        co_await engine::next_frame{};
        trail->push_back("inner after"); // never reached
    }
    routine outer(how h) {
        co_await inner(h);
        trail->push_back("outer after"); // never reached
    }
    engine::routine_handle me;
};

TEST_F(routines, a_run_ended_from_inside_a_nested_routine_ends_cleanly) {
    for (auto h : {ender::how::stop_handle, ender::how::stop_all, ender::how::destroy_self, ender::how::destroy_object,
                   ender::how::switch_off_object}) {
        t.clear();
        auto& e = w.create_object("e").add_component<ender>();
        // A copy of the handle is kept because some cases destroy the component that holds the
        // other one.
        const auto run = e.me = e.start_routine(e.outer(h));
        // The first frame resumes the inner routine and ends the run; the others would expose a
        // part that wrongly goes on.
        frames(3);
        EXPECT_EQ(t, (std::vector<std::string>{"inner", "inner goes on to its wait"})) << static_cast<int>(h);
        EXPECT_FALSE(run.running());
        // The scheduler must have let go of the run completely, not just marked its handle as
        // stopped.
        EXPECT_EQ(w.scheduler().live_runs(), 0u);
    }
}

TEST_F(routines, a_run_stopped_from_outside_while_in_a_nested_routine_ends_at_once) {
    auto& e = w.create_object("e").add_component<ender>();
    // The way passed in plays no part, as the run is stopped at the inner routine's first wait,
    // before the switch is reached.
    e.me = e.start_routine(e.outer(ender::how::stop_handle));
    EXPECT_EQ(t, (std::vector<std::string>{"inner"}));
    e.stop_routine(e.me);
    EXPECT_FALSE(e.me.running());
    EXPECT_EQ(w.scheduler().live_runs(), 0u);
    frames(3);
    EXPECT_EQ(t, (std::vector<std::string>{"inner"}));
}

// Each run notes its name every time it goes on; the first starts another on its second turn, from the routine phase.
class turn_taker : public engine::component_of<turn_taker> {
public:
    routine turns(std::string name, bool starts_one) {
        for (int turn = 0;; ++turn) {
            trail->push_back(name);
            // Runs the new routine's first part inside this call, so B is written right after A
            // and before C gets its turn.
            if (starts_one && turn == 1) start_routine(turns("B", false));
            co_await engine::next_frame{};
        }
    }
};

TEST_F(routines, a_run_started_from_the_routine_phase_takes_its_place_before_the_run_that_started_it) {
    auto& r = w.create_object("r").add_component<turn_taker>();
    r.start_routine(r.turns("A", true));
    r.start_routine(r.turns("C", false));
    frames(2);
    // The starts give A, C. The first frame gives A, B, C, with B written from inside A's turn,
    // and the second gives B, A, C, as B now stands ahead of its starter.
    EXPECT_EQ(t, (std::vector<std::string>{"A", "C", "A", "B", "C", "B", "A", "C"}));
}

} // namespace
