// Resident memory over 6,000 restarts of a transport level through the runner (scene load, a few frames, again):
// after a warm-up of 500 restarts it must stay flat (goal: within 1%), so that the runner and the game keep nothing
// of a scene once it is gone. Anchor: the resident size after the warm-up. Prints both sizes and the ratio.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <unistd.h>

#include "app/run_session.h"
#include "app/trace.h"
#include "content/host/game_host.h"
#include "content/host/scene_catalog.h"
#include "engine/scene/scene_manager.h"
#include "engine/store/memory_store.h"

namespace {

// Resident set in bytes, from the kernel's page counts.
double resident_bytes() {
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    statm >> size >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE));
}

void restarts(benchmark::State& state) {
    constexpr const char* scene = "Formula transport City Scene";
    runner::run_options options;
    options.scene = scene;
    options.level = 0;
    options.keep_going = true;
    std::vector<runner::script_action> script;
    std::ostringstream out;
    runner::trace tr{out};
    const content::scene_entry* e = content::find_scene(scene);
    auto store = std::make_unique<engine::memory_store>();
    store->set_int(e->level_key, 0);
    runner::run_session session(options, script, *e, std::move(store), tr);
    session.start();
    auto restart = [&] {
        session.host().scenes().load(scene);
        for (int f = 0; f < 3; ++f) session.frame();
        // The trace goes nowhere: its text would grow without end.
        out.str({});
    };
    for (int i = 0; i < 500; ++i) restart();
    const double warm = resident_bytes();
    int done = 0;
    for (auto _ : state) {
        for (int i = 0; i < 6000; ++i) restart();
        done += 6000;
    }
    const double after = resident_bytes();
    state.counters["resident_warm_MB"] = warm / 1e6;
    state.counters["resident_after_MB"] = after / 1e6;
    state.counters["growth_pct"] = (after / warm - 1.0) * 100.0;
    state.counters["restarts"] = done;
    std::printf("resident after %d restarts / after warm-up: %.4f (%.2f MB / %.2f MB; goal <= 1.01)\n", done,
                after / warm, after / 1e6, warm / 1e6);
}

BENCHMARK(restarts)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
