#pragma once
// One scheduler for delayed calls by name and for routine runs. Delayed calls are ordered by due time, then by
// the order scheduled; a call scheduled while due calls run waits at least until the next frame, so a chain of
// calls cannot spin inside one frame, and a frame runs at most max_calls_per_frame of them (an error line reports
// the overflow; the rest wait for the next frame).
// Routine waits are checked in registration order once per frame (physics-step and end-of-frame waits at their
// own points of the frame); a run is resumed only while its owner lives on an object active in the hierarchy.
#include <coroutine>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/call_arg.h"
#include "engine/core/handle_registry.h"
#include "engine/core/routine.h"

namespace engine {

class component;

class scheduler {
public:
    static constexpr int max_calls_per_frame = 100000;

    scheduler();
    ~scheduler();
    scheduler(const scheduler&) = delete;
    scheduler& operator=(const scheduler&) = delete;

    // Delayed calls. repeat < 0: once.
    void schedule_call(component& target, std::string_view method, double due, double repeat, call_arg arg);
    void cancel_calls(const component& target, std::string_view method); // empty method: all of target's
    bool has_calls(const component& target, std::string_view method) const;
    void run_due_calls(double now);
    std::size_t pending_calls() const;

    // Routine runs.
    routine_handle start(component& owner, routine r);
    void stop(routine_handle h);
    void stop_all(const component& owner);
    bool running(routine_handle h) const;
    std::size_t live_runs() const;

    void register_wait(std::uint32_t slot, wait_kind kind, double seconds, custom_wait* custom);
    void set_current(std::uint32_t slot, std::coroutine_handle<> h);

    // The frame loop sets the clocks at the start of each frame; waits count from them.
    void set_clock(double scaled_now, double real_now, std::uint64_t frame);

    // Frame points, called by the frame loop.
    void resume_frame_waits(double scaled_now, double real_now, std::uint64_t frame);
    void resume_physics_waits();
    void resume_end_of_frame_waits();

    // Ends every run at once (world teardown).
    void clear();

private:
    struct call {
        double due;
        std::uint64_t seq;
        handle_id target;
        std::uint32_t name;
        double repeat;
        call_arg arg;
        bool cancelled;
    };
    struct run {
        std::uint64_t serial = 0;
        std::coroutine_handle<routine::promise_type> top;
        std::coroutine_handle<> current;
        handle_id owner;
        component* owner_ptr = nullptr; // valid while the run lives: runs end before their owner goes
        std::uint32_t owner_next = UINT32_MAX, owner_prev = UINT32_MAX; // the owner's list of runs
        bool running = false;
        bool stop = false;
    };
    struct waiter {
        std::uint32_t slot;
        std::uint64_t serial;
        wait_kind kind;
        double due;
        std::uint64_t frame;
        custom_wait* custom;
    };

    static bool later(const call& a, const call& b);
    bool owner_can_run(const run& r) const;
    void resume(std::uint32_t slot);
    void finish(std::uint32_t slot);
    void resume_list(std::vector<waiter>& list, std::vector<waiter>& scratch);

    std::vector<call> calls_; // min-heap on (due, seq)
    std::vector<call> held_;  // due, but scheduled while due calls ran: back into the heap after them
    std::uint64_t next_seq_ = 1;
    std::vector<run> runs_;
    std::vector<std::uint32_t> free_runs_;
    std::uint64_t next_run_serial_ = 1;
    std::vector<waiter> waiting_, physics_waiting_, eof_waiting_, scratch_;
    double scaled_now_ = 0, real_now_ = 0;
    std::uint64_t frame_ = 0;
};

// Interned method names: delayed calls hold a number, not a text.
std::uint32_t intern_name(std::string_view name);
std::string_view interned_name(std::uint32_t id);

} // namespace engine
