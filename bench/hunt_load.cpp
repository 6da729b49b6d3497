// Loading and restarting the hunting play scene (beast hunt, its largest level) as the app does: the scene loaded,
// then its first frames (where the navigation mesh is due). The first load of a run reads the level's mesh from the
// meshes baked at build time, as the runner does (and, for comparison, builds it where none is baked); a restart of
// the same level finds it made. Goal: a first load and a restart under 5 ms. Anchor, in the same program: the same
// load of a transport level (no navigation mesh). Reports heap allocations per load.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

#include "alloc_counter_impl.h"
#include "content/host/game_host.h"
#include "content/scenes/gameplay_scene.h"
#include "engine/nav/nav_mesh.h"
#include "engine/nav/nav_mesh_data.h"
#include "engine/scene/scene_manager.h"
#include "shell/PlayerPrefsHandler.h"
#include "tools/nav_bake/baked_nav_meshes.h"

namespace {

constexpr int largest_level = 9;
constexpr const char* transport_scene = "Formula transport City Scene";
constexpr int load_frames = 3; // the played level starts, and its navigation mesh is due, in these

double seconds_since(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Seconds of one load and its first frames.
double load(content::game_host& host, const char* scene) {
    const auto start = std::chrono::steady_clock::now();
    host.open(scene);
    host.frames(load_frames);
    return seconds_since(start);
}

void set_hunt(content::game_host& host) {
    host.store().set_int(PlayerPrefsHandler::PP_CurrentMode, content::beast_mode);
    host.store().set_int(std::to_string(content::beast_mode) + PlayerPrefsHandler::PP_CurrentLevel, largest_level);
}

double transport_load_seconds(int loads) {
    content::game_host host;
    load(host, transport_scene);
    double sum = 0;
    for (int i = 0; i < loads; ++i) sum += load(host, transport_scene);
    return sum / loads;
}

// Loads the hunt once per iteration on the host `next_host` gives, and reports the mean against the anchor (seconds
// of a transport load, measured before: one host at a time). Stops with an error when the mesh is not read from
// baked data where `baked` says it is, or is.
template <class NextHost>
void measure_loads(benchmark::State& state, double anchor, bool baked, NextHost next_host) {
    double sum = 0;
    std::size_t loads = 0, allocs = 0;
    for (auto _ : state) {
        content::game_host& host = next_host();
        const std::size_t before = bench::allocations.load();
        sum += load(host, "GamePlay");
        allocs += bench::allocations.load() - before;
        ++loads;
        const engine::nav_mesh_data* mesh = engine::nav_mesh::current();
        if (mesh == nullptr || mesh->baked() != baked) {
            state.SkipWithError(baked ? "the level's mesh is not read from baked data" : "the mesh is not built");
            return;
        }
    }
    const double each = sum / static_cast<double>(loads);
    state.counters["ms_per_load"] = each * 1e3;
    state.counters["transport_ms_per_load"] = anchor * 1e3;
    state.counters["ratio_to_transport"] = each / anchor;
    state.counters["ratio_to_goal_5ms"] = each / 5e-3;
    state.counters["allocs_per_load"] = static_cast<double>(allocs) / static_cast<double>(loads);
}

// The first load of a fresh run: the mesh read from the baked meshes the runner seeds (baked), or built with none
// seeded.
void first_load(benchmark::State& state, bool baked) {
    const double anchor = transport_load_seconds(20);
    std::unique_ptr<content::game_host> host;
    measure_loads(state, anchor, baked, [&]() -> content::game_host& {
        host.reset();
        host = std::make_unique<content::game_host>();
        if (baked) engine::nav_mesh::seed(nav_bake::table());
        set_hunt(*host);
        return *host;
    });
}

void hunt_first_load_baked(benchmark::State& state) { first_load(state, true); }
void hunt_first_load_built(benchmark::State& state) { first_load(state, false); }

// The level loaded again in the same run (a restart): the mesh built at the first load is kept.
void hunt_restart(benchmark::State& state) {
    const double anchor = transport_load_seconds(20);
    content::game_host host;
    set_hunt(host);
    load(host, "GamePlay");
    measure_loads(state, anchor, false, [&]() -> content::game_host& { return host; });
}

BENCHMARK(hunt_first_load_baked)->Unit(benchmark::kMillisecond)->Iterations(30);
BENCHMARK(hunt_first_load_built)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(hunt_restart)->Unit(benchmark::kMillisecond)->Iterations(30);

} // namespace

BENCHMARK_MAIN();
