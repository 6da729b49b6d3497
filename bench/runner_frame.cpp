// The runner's frame against the game's own frame on a car-parking level (anchor: the host's frame alone, the
// frame a device would run). The runner adds its script, built-in player switch, panel and result reading; goal: at
// most 1.2 times the game's frame. Prints the ratio measured with the two in turns on one level (a busy machine slows
// both alike) and the separate runs' medians, and the runner's allocations per frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <sstream>
#include <vector>

#include "alloc_counter_impl.h"
#include "app/run_session.h"
#include "app/trace.h"
#include "content/host/game_host.h"
#include "content/host/scene_catalog.h"
#include "engine/store/memory_store.h"

namespace {

// Per frame, one entry per run (repetitions add runs); the ratio is taken between the medians.
std::vector<double> game_ns, runner_ns;

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

struct parking_run {
    parking_run() {
        options.scene = "GamePlayParkingMode";
        options.level = 0;
        options.keep_going = true;
        const content::scene_entry* e = content::find_scene(*options.scene);
        auto store = std::make_unique<engine::memory_store>();
        store->set_int(e->level_key, 0);
        session = std::make_unique<runner::run_session>(options, script, *e, std::move(store), tr);
        session->start();
        for (int i = 0; i < 240; ++i) session->frame(); // warm-up
    }
    runner::run_options options;
    std::vector<runner::script_action> script;
    std::ostringstream out;
    runner::trace tr{out};
    std::unique_ptr<runner::run_session> session;
};

template <class Frame>
double timed(benchmark::State& state, Frame frame) {
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) frame();
    const std::chrono::duration<double, std::nano> spent = std::chrono::steady_clock::now() - start;
    return spent.count() / static_cast<double>(state.iterations());
}

void game_frame(benchmark::State& state) {
    parking_run run;
    game_ns.push_back(timed(state, [&] { run.session->host().frame(); }));
}

void runner_frame(benchmark::State& state) {
    parking_run run;
    const std::size_t before = bench::allocations.load();
    runner_ns.push_back(timed(state, [&] { run.session->frame(); }));
    state.counters["allocs_per_frame"] = benchmark::Counter(static_cast<double>(bench::allocations.load() - before) /
                                                            static_cast<double>(state.iterations()));
}

// The two in turns on one level, blocks of 32 frames each, so that a busy machine slows both alike; the ratio
// printed at the end comes from here.
double interleaved_ratio = 0;
void runner_vs_game(benchmark::State& state) {
    parking_run run;
    using clock = std::chrono::steady_clock;
    std::chrono::duration<double> game{0}, runner{0};
    for (auto _ : state) {
        auto t0 = clock::now();
        for (int i = 0; i < 32; ++i) run.session->host().frame();
        auto t1 = clock::now();
        for (int i = 0; i < 32; ++i) run.session->frame();
        auto t2 = clock::now();
        game += t1 - t0;
        runner += t2 - t1;
    }
    interleaved_ratio = runner / game;
    state.counters["runner_over_game"] = interleaved_ratio;
}

BENCHMARK(game_frame)->Unit(benchmark::kMicrosecond);
BENCHMARK(runner_frame)->Unit(benchmark::kMicrosecond);
BENCHMARK(runner_vs_game)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (!game_ns.empty() && !runner_ns.empty())
        std::printf("runner frame / game frame on GamePlayParkingMode: %.3f in turns (medians of the separate runs "
                    "%.0f ns / %.0f ns; goal <= 1.2)\n",
                    interleaved_ratio, median(runner_ns), median(game_ns));
    return 0;
}
