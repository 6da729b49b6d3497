// The frame loop under load: N active objects, each with a frame step, a pending delayed call and a running
// routine, against the anchor of the same work done by hand: a plain vector of objects with a virtual update and a
// countdown. Reports the time per object of each, their ratio, the three kinds of work alone, and the heap
// allocations per frame after warm-up (expected: 0).
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

#include "alloc_counter_impl.h"
#include "engine/core/world.h"

namespace {

constexpr float dt = 1.0f / 60.0f;

class ticker : public engine::component_of<ticker> {
public:
    void on_frame() override { ++frames; }
    long frames = 0;
};

class reminder : public engine::component_of<reminder> {
public:
    void on_create() override { invoke("remind", 1.0f); }
    void remind() {
        ++fired;
        invoke("remind", 1.0f); // always one pending
    }
    const engine::call_table* calls() const override {
        static const engine::call_table table{nullptr, {engine::bind_call("remind", &reminder::remind)}};
        return &table;
    }
    long fired = 0;
};

class looper : public engine::component_of<looper> {
public:
    void on_create() override { start_routine(loop()); }
    engine::routine loop() {
        while (true) {
            ++turns;
            co_await engine::next_frame{};
        }
    }
    long turns = 0;
};

// A routine parked on a long wait: it costs nothing until due.
class sleeper : public engine::component_of<sleeper> {
public:
    void on_create() override { start_routine(sleep()); }
    engine::routine sleep() {
        while (true) co_await engine::wait_seconds{1000.0};
    }
};

// Makes and cancels a hundred delayed calls each frame, as a busy game does with timeouts.
class canceller : public engine::component_of<canceller> {
public:
    void on_frame() override {
        for (int i = 0; i < 100; ++i) {
            invoke("later", 30.0f);
            cancel_invoke("later");
        }
    }
    void later() {}
    const engine::call_table* calls() const override {
        static const engine::call_table table{nullptr, {engine::bind_call("later", &canceller::later)}};
        return &table;
    }
};

// The anchor: what the three components do, written as one plain object updated through a virtual call.
class plain_base {
public:
    virtual ~plain_base() = default;
    virtual void update(float delta) = 0;
};

class plain_object final : public plain_base {
public:
    void update(float delta) override {
        ++frames;
        ++turns;
        countdown -= delta;
        if (countdown <= 0) {
            countdown += 1.0f;
            ++fired;
        }
    }
    float countdown = 1.0f;
    long frames = 0, turns = 0, fired = 0;
};

// Nanoseconds per object per frame of the anchor, at the same object count.
double anchor_ns_per_object(int n) {
    std::vector<std::unique_ptr<plain_base>> objects;
    for (int i = 0; i < n; ++i) objects.push_back(std::make_unique<plain_object>());
    auto frame = [&] {
        for (auto& o : objects) o->update(dt);
        benchmark::ClobberMemory();
    };
    for (int i = 0; i < 60; ++i) frame();
    const int frames = 2000000 / n + 20;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < frames; ++i) frame();
    const std::chrono::duration<double, std::nano> took = std::chrono::steady_clock::now() - start;
    return took.count() / (static_cast<double>(frames) * n);
}

enum work : int { frame_step = 1, delayed_call = 2, routine_run = 4, all_work = 7, parked = 8 };

void run(benchmark::State& state, int kinds) {
    engine::world w;
    const auto n = static_cast<int>(state.range(0));
    for (int i = 0; i < n; ++i) {
        auto& o = w.create_object("object");
        if ((kinds & frame_step) != 0) o.add_component<ticker>();
        if ((kinds & delayed_call) != 0) o.add_component<reminder>();
        if ((kinds & routine_run) != 0) o.add_component<looper>();
        if ((kinds & parked) != 0) o.add_component<sleeper>();
    }
    // Warm-up: long enough for every delayed call to fire and every buffer to reach its steady size.
    w.run_frames(240, dt);

    const std::size_t before = bench::allocations.load();
    std::size_t frames = 0;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        w.step(dt);
        ++frames;
    }
    const std::chrono::duration<double, std::nano> took = std::chrono::steady_clock::now() - start;
    const std::size_t allocated = bench::allocations.load() - before;
    const double per_object = took.count() / (static_cast<double>(frames) * n);
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(allocated) / static_cast<double>(frames));
    state.counters["ns_per_object"] = per_object;
    if (kinds == all_work) {
        const double anchor = anchor_ns_per_object(n);
        state.counters["anchor_ns_per_object"] = anchor;
        state.counters["ratio_to_anchor"] = per_object / anchor;
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(frames) * n);
}

void frame_loop(benchmark::State& state) { run(state, all_work); }
void frame_steps_only(benchmark::State& state) { run(state, frame_step); }
void delayed_calls_only(benchmark::State& state) { run(state, delayed_call); }
void routines_only(benchmark::State& state) { run(state, routine_run); }
void parked_routines(benchmark::State& state) { run(state, parked); }

// A hundred calls made and cancelled per frame, after 7 s of it: the frame must not grow with the cancelled ones.
void invoke_cancel_pairs(benchmark::State& state) {
    engine::world w;
    w.create_object("busy").add_component<canceller>();
    w.run_frames(7 * 60, dt);
    for (auto _ : state) w.step(dt);
    state.counters["queued_calls"] = static_cast<double>(w.scheduler().queued_calls());
}

BENCHMARK(frame_loop)->Arg(1000)->Arg(10000)->Arg(20000)->Unit(benchmark::kMicrosecond);
BENCHMARK(frame_steps_only)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(delayed_calls_only)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(routines_only)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(parked_routines)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(invoke_cancel_pairs)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
