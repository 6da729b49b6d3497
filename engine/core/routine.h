#pragma once
// Routines: C++20 coroutines run by the engine's scheduler on behalf of a component.
//
//   engine::routine blink(float every) {
//       while (true) {
//           co_await engine::wait_seconds{every};
//           ...
//       }
//   }
//   start_routine(blink(0.5f));
//
// Waits: next_frame (the next frame's routine phase), wait_seconds (scaled game time; 0 still waits a frame),
// wait_real_seconds (the runner's clock, unaffected by the time scale), next_physics_step, end_of_frame, another
// routine run to its end (co_await child()), and wait_for(custom_wait&), whose keep_waiting() is asked when the
// routine waits on it (going on at once if the answer is no), then once per frame in the routine phase.
// A run ends silently when its owner's object is switched off or destroyed, or when its owner is destroyed; a
// component that is merely switched off keeps its runs. A run stopped from inside itself ends at its next wait.
// Compiler care (GCC 12): one co_await per statement, never inside ?: or initialiser lists; no reference
// parameters and no capturing lambdas as routines.
#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <utility>

namespace engine {

class scheduler;

namespace detail {
// What the waits of a run reach through its promise: the run's scheduler, and the run its routine phase is resuming.
// A next-frame wait made by that run only marks itself taken, and the scheduler files it when the resumption
// returns, so the wait most runs make every frame costs a compare and a store instead of a call.
struct scheduler_link {
    scheduler* runner = nullptr;
    std::uint32_t slot = UINT32_MAX; // UINT32_MAX: the routine phase is resuming no run
    bool taken = false;              // that run waits for the next frame
};
} // namespace detail

struct routine_handle {
    std::uint32_t index = UINT32_MAX;
    std::uint64_t serial = 0; // 0: no run
    bool operator==(const routine_handle&) const = default;
    // True while the run it names has not ended.
    bool running() const;
};

class routine {
public:
    struct promise_type {
        routine get_return_object() { return routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct final_awaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
            void await_resume() noexcept {}
        };
        final_awaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        // Frames come from a pool of size classes, so a steady game reuses frames instead of asking the heap
        // (routines started per pooled object stay allocation-free). Main thread only, like every routine.
        // Builds with the address sanitizer use the heap, so that a frame used after its end is still caught.
        static void* operator new(std::size_t size);
        static void operator delete(void* p, std::size_t size) noexcept;
        // No exceptions cross the frame loop.
        void unhandled_exception() { std::terminate(); }

        std::coroutine_handle<> continuation;   // the routine awaiting this one, if nested
        detail::scheduler_link* link = nullptr; // the scheduler of the run
        std::uint32_t slot = UINT32_MAX;        // the run this frame belongs to
    };

    routine() = default;
    explicit routine(std::coroutine_handle<promise_type> h) : h_(h) {}
    routine(routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    routine& operator=(routine&& o) noexcept {
        if (this != &o) {
            reset();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    routine(const routine&) = delete;
    routine& operator=(const routine&) = delete;
    ~routine() { reset(); }

    bool valid() const { return static_cast<bool>(h_); }
    std::coroutine_handle<promise_type> release() { return std::exchange(h_, {}); }

    // Awaiting a routine runs it as a nested part of the current run.
    bool await_ready() const noexcept { return !h_ || h_.done(); }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> parent) noexcept;
    void await_resume() const noexcept {}

private:
    void reset() {
        if (h_) h_.destroy();
        h_ = {};
    }
    std::coroutine_handle<promise_type> h_;
};

// Something a routine can wait on; asked when waited on, then once per frame. It must outlive the wait.
class custom_wait {
public:
    virtual ~custom_wait() = default;
    virtual bool keep_waiting() = 0;
};

enum class wait_kind : std::uint8_t { frame, seconds, real_seconds, physics_step, end_of_frame, custom };

namespace detail {
void register_wait(scheduler& runner, std::uint32_t slot, wait_kind kind, double seconds, custom_wait* custom);
}

// The waits carry only what they need, so that the coroutine frames holding them stay small.
template <wait_kind Kind>
struct plain_wait {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<routine::promise_type> h) const {
        routine::promise_type& p = h.promise();
        if constexpr (Kind == wait_kind::frame) {
            if (p.link->slot == p.slot) {
                p.link->taken = true;
                return;
            }
        }
        detail::register_wait(*p.link->runner, p.slot, Kind, 0, nullptr);
    }
    void await_resume() const noexcept {}
};

template <wait_kind Kind>
struct timed_wait {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<routine::promise_type> h) const {
        detail::register_wait(*h.promise().link->runner, h.promise().slot, Kind, seconds, nullptr);
    }
    void await_resume() const noexcept {}
    double seconds = 0;
};

struct next_frame : plain_wait<wait_kind::frame> {};
struct next_physics_step : plain_wait<wait_kind::physics_step> {};
struct end_of_frame : plain_wait<wait_kind::end_of_frame> {};
struct wait_seconds : timed_wait<wait_kind::seconds> {
    explicit wait_seconds(double s) { seconds = s; }
};
struct wait_real_seconds : timed_wait<wait_kind::real_seconds> {
    explicit wait_real_seconds(double s) { seconds = s; }
};
// Asked once when waited on: a wait already over does not hold the routine for a frame.
struct wait_for {
    explicit wait_for(custom_wait& w) : custom(&w) {}
    bool await_ready() const { return !custom->keep_waiting(); }
    void await_suspend(std::coroutine_handle<routine::promise_type> h) const {
        detail::register_wait(*h.promise().link->runner, h.promise().slot, wait_kind::custom, 0, custom);
    }
    void await_resume() const noexcept {}
    custom_wait* custom;
};

} // namespace engine
