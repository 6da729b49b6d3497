#pragma once
// One scheduler for delayed calls by name and for routine runs. Delayed calls are ordered by due time, then by
// the order scheduled; a call scheduled while due calls run waits at least until the next frame, so a chain of
// calls cannot spin inside one frame, and a frame runs at most max_calls_per_frame of them (an error line reports
// the overflow; the rest wait for the next frame).
// Routine waits resume once per frame in the routine phase (physics-step and end-of-frame waits at their own
// points of the frame); a run is resumed only while its owner lives on an object active in the hierarchy.
// Within the routine phase runs resume in a stable order: each run keeps the place it took when it first waited
// in the phase's list, whatever it waits on next (a run started later comes after it).
//
// Cost follows the work: next-frame and custom waits sit in one list visited each frame; waits on game or real
// seconds sit in heaps ordered by due time and are not visited until due; cancelled calls and the waits of
// stopped runs are dropped from the heaps once they outnumber the live ones.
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
    void cancel_calls(component& target, std::string_view method); // empty method: all of target's
    bool has_calls(const component& target, std::string_view method) const;
    void run_due_calls(double now);
    std::size_t pending_calls() const { return live_calls_; }
    // Entries in the call queue, cancelled ones included until they are dropped.
    std::size_t queued_calls() const { return call_heap_.size(); }

    // Routine runs.
    routine_handle start(component& owner, routine r);
    void stop(routine_handle h);
    void stop_all(const component& owner);
    bool running(routine_handle h) const;
    std::size_t live_runs() const { return live_runs_; }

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
    static constexpr std::uint32_t none = UINT32_MAX;

    // A delayed call lives in a slot; the heap holds small entries naming it. An entry whose seq no longer
    // matches its slot's is stale (the call was cancelled or the slot reused).
    struct call {
        std::uint64_t seq = 0; // 0: free slot
        handle_id target;
        component* target_ptr = nullptr; // valid while the call lives: a component's calls end before it goes
        std::uint32_t name = 0;
        double repeat = -1;
        call_arg arg;
        std::uint32_t next = none, prev = none; // the target's list of calls
    };
    struct call_entry {
        double due;
        std::uint64_t seq;
        std::uint32_t slot;
    };
    // What resuming a run touches, apart from the rest (runs_ and hot_ share slots).
    struct run_hot {
        std::uint64_t wait = 0;          // seq of the wait the run is in; 0: none
        std::coroutine_handle<> current; // the coroutine to resume (a nested one, or the top); null: ended
        component* owner = nullptr;      // fetched ahead of the resumption, never read through on the way
        bool running = false;
        bool stop = false;
    };
    struct run {
        std::uint64_t serial = 0;
        std::coroutine_handle<routine::promise_type> top;
        handle_id owner;
        component* owner_ptr = nullptr; // valid while the run lives: runs end before their owner goes
        std::uint32_t owner_next = none, owner_prev = none; // the owner's list of runs
        bool timed = false;                                 // its wait sits in a heap
    };
    // rank: the place in the routine phase's order, kept by a run from wait to wait; seq (unique to the wait)
    // breaks ties and tells a wait of a run since stopped.
    struct waiter {
        std::uint64_t seq;
        std::uint64_t rank;
        std::uint32_t slot;
        std::uint32_t frame; // low bits of the frame the wait was made in
        custom_wait* custom; // null: next frame
    };
    struct timed_waiter {
        waiter w;
        double due;
    };

    // Heap orders as function objects, so that the heap operations inline them.
    struct call_later {
        bool operator()(const call_entry& a, const call_entry& b) const {
            if (a.due != b.due) return a.due > b.due;
            return a.seq > b.seq;
        }
    };
    struct due_later {
        bool operator()(const timed_waiter& a, const timed_waiter& b) const { return a.due > b.due; }
    };
    static bool earlier_place(const waiter& a, const waiter& b);
    bool stale(const waiter& w) const { return hot_[w.slot].wait != w.seq; }
    bool stale(const call_entry& e) const { return calls_[e.slot].seq != e.seq; }
    void push_call(double due, std::uint32_t slot);
    void free_call(std::uint32_t slot);
    void purge_calls();
    void resume(std::uint32_t slot);
    // Resumes a run in the routine phase, where its waits keep the place rank.
    void resume_in_phase(std::uint32_t slot, std::uint64_t rank);
    void finish(std::uint32_t slot);
    void resume_all(std::vector<waiter>& list);
    // A next-frame (custom null) or custom wait, into the list visited each frame.
    void file_wait(std::uint32_t slot, std::uint64_t rank, custom_wait* custom);
    [[gnu::noinline]] void grow_waiting();
    void register_other_wait(const waiter& w, wait_kind kind, double seconds);
    std::size_t resume_due_before(const waiter* next, std::size_t d);
    void prefetch_ahead(std::size_t i) const;
    void take_due(std::vector<timed_waiter>& heap, double now);
    void purge_timed();
    bool made_this_frame(const waiter& w) const { return w.frame == static_cast<std::uint32_t>(frame_); }

    std::vector<call> calls_;
    std::vector<std::uint32_t> free_calls_;
    std::vector<call_entry> call_heap_; // min-heap on (due, seq)
    std::vector<call_entry> held_;      // due, but scheduled while due calls ran: back into the heap after them
    std::uint64_t next_call_seq_ = 1;
    std::size_t live_calls_ = 0, stale_calls_ = 0;

    std::vector<run> runs_;
    std::vector<run_hot> hot_;
    std::vector<std::uint32_t> free_runs_;
    std::uint64_t next_run_serial_ = 1;
    std::size_t live_runs_ = 0;

    std::vector<waiter> waiting_;              // next-frame and custom waits, in place order
    std::vector<timed_waiter> seconds_, real_; // heaps on due time
    std::vector<waiter> physics_waiting_, eof_waiting_;
    std::vector<waiter> scratch_, due_;
    std::vector<timed_waiter> held_waits_;
    std::size_t stale_timed_ = 0, live_timed_ = 0;
    std::uint64_t next_rank_ = 1, next_seq_ = 1;
    detail::scheduler_link link_;     // reached by the waits of every run through its promise
    std::uint64_t resuming_rank_ = 0; // non-zero while the routine phase resumes: waits made then keep this place
    double scaled_now_ = 0, real_now_ = 0;
    std::uint64_t frame_ = 0;
};

// Interned method names: delayed calls hold a number, not a text.
std::uint32_t intern_name(std::string_view name);
std::string_view interned_name(std::uint32_t id);

} // namespace engine
