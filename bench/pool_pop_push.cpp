// Pool traffic of a busy frame: 1,000 objects taken from their pool and returned every frame, then the frame runs.
// Counts heap allocations inside the measured loop after warm-up and reports them per frame.
//   pool_pop_push                 returns by code (no automatic return): expected 0, anything else is an error.
//   pool_pop_push_automatic_return  every activation also starts the 7 s automatic return: the routine frames the
//                                   engine allocates for it show up here.
#include <benchmark/benchmark.h>

#include <vector>

#include "alloc_counter_impl.h"
#include "engine/app/statics.h"
#include "engine/core/world.h"
#include "framework/core/pooling/pool_manager.h"
#include "framework/core/pooling/pool_object.h"

namespace {

using TarvikFPSRuntime::PoolManager;
using TarvikFPSRuntime::PoolObject;

constexpr float frame_seconds = 0.02f;

void run(benchmark::State& state, float delayed_time, bool zero_allocations_required) {
    engine::statics::reset_all();
    const auto n = static_cast<std::size_t>(state.range(0));
    {
        engine::world w;
        PoolObject& shell = w.create_template("shell").add_component<PoolObject>();
        shell.SetDelayedTime(delayed_time);
        PoolManager& pools = *TarvikFPSRuntime::Singleton<PoolManager>::Instance();
        std::vector<PoolObject*> taken;
        taken.reserve(n);

        auto one_frame = [&] {
            for (std::size_t i = 0; i < n; ++i) taken.push_back(pools.CreateOrPop(&shell)->get_component<PoolObject>());
            for (PoolObject* p : taken) pools.Push(p);
            taken.clear();
            w.step(frame_seconds);
        };
        for (int i = 0; i < 10; ++i) one_frame(); // the pool grows to n, every list reaches its size

        const std::size_t before = bench::allocations.load();
        for (auto _ : state) one_frame();
        const std::size_t allocated = bench::allocations.load() - before;

        const auto frames = static_cast<double>(state.iterations());
        state.counters["allocations_per_frame"] = static_cast<double>(allocated) / frames;
        state.counters["objects_per_frame"] = static_cast<double>(n);
        state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(n));
        if (zero_allocations_required && allocated != 0) state.SkipWithError("heap allocation after warm-up");
    }
    engine::statics::reset_all();
}

void pool_pop_push(benchmark::State& state) { run(state, -1.0f, true); }
void pool_pop_push_automatic_return(benchmark::State& state) { run(state, 7.0f, false); }

BENCHMARK(pool_pop_push)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(pool_pop_push_automatic_return)->Arg(1000)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
