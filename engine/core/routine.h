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

        std::coroutine_handle<> continuation; // the routine awaiting this one, if nested
        scheduler* runner = nullptr;          // the scheduler of the run
        std::uint32_t slot = UINT32_MAX;      // the run this frame belongs to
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

template <wait_kind Kind>
struct basic_wait {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<routine::promise_type> h) const {
        detail::register_wait(*h.promise().runner, h.promise().slot, Kind, seconds, custom);
    }
    void await_resume() const noexcept {}
    double seconds = 0;
    custom_wait* custom = nullptr;
};

struct next_frame : basic_wait<wait_kind::frame> {};
struct next_physics_step : basic_wait<wait_kind::physics_step> {};
struct end_of_frame : basic_wait<wait_kind::end_of_frame> {};
struct wait_seconds : basic_wait<wait_kind::seconds> {
    explicit wait_seconds(double s) { seconds = s; }
};
struct wait_real_seconds : basic_wait<wait_kind::real_seconds> {
    explicit wait_real_seconds(double s) { seconds = s; }
};
// Asked once when waited on: a wait already over does not hold the routine for a frame.
struct wait_for : basic_wait<wait_kind::custom> {
    explicit wait_for(custom_wait& w) { custom = &w; }
    bool await_ready() const { return !custom->keep_waiting(); }
};

} // namespace engine
