#pragma once
// Runs a host's frames as a benchmark's measured loop: the seconds per frame, with the heap allocations per frame
// (counted by alloc_counter.h) written to the state's counters.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstddef>

#include "alloc_counter.h"
#include "content/host/game_host.h"

namespace bench {

inline double measured_frames(benchmark::State& state, content::game_host& host) {
    const std::size_t before = allocations.load();
    std::size_t frames = 0;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        host.frame();
        ++frames;
    }
    const double n = static_cast<double>(frames);
    state.counters["allocs_per_frame"] = static_cast<double>(allocations.load() - before) / n;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / n;
}

} // namespace bench
