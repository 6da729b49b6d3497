// The frame loop under load: N active objects, each with a frame step, a pending delayed call and a running
// routine. Reports time per frame and heap allocations per frame after warm-up (expected: 0).
#include <benchmark/benchmark.h>

#include "alloc_counter_impl.h"
#include "engine/core/world.h"

namespace {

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

void frame_loop(benchmark::State& state) {
    engine::world w;
    const auto n = static_cast<int>(state.range(0));
    for (int i = 0; i < n; ++i) {
        auto& o = w.create_object("object");
        o.add_component<ticker>();
        o.add_component<reminder>();
        o.add_component<looper>();
    }
    constexpr float dt = 1.0f / 60.0f;
    // Warm-up: long enough for every delayed call to fire and every buffer to reach its steady size.
    w.run_frames(240, dt);

    const std::size_t before = bench::allocations.load();
    std::size_t frames = 0;
    for (auto _ : state) {
        w.step(dt);
        ++frames;
    }
    const std::size_t allocated = bench::allocations.load() - before;
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(allocated) / static_cast<double>(frames));
    state.counters["objects"] = static_cast<double>(n);
    state.SetItemsProcessed(static_cast<std::int64_t>(frames) * n);
}

BENCHMARK(frame_loop)->Arg(1000)->Arg(10000)->Arg(20000)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
