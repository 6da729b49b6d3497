// Navigation on a 200 x 200 m level with 100 buildings, walls and rocks (some turned) on one ground: the mesh
// build at load (anchor: the one-second load budget), path queries between random points (anchor: a 100 m ray
// cast into the same level), and 100 guards walking patrols round it, planning a new leg at every arrival, with
// heap allocations per frame after warm-up (expected: 0), counting both `new` and what Recast and Detour allocate
// through their own allocation hooks (malloc underneath, which the counting `new` does not see).
#include <DetourAlloc.h>
#include <RecastAlloc.h>
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <random>
#include <vector>

#include "alloc_counter_impl.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/nav/nav_agent.h"
#include "engine/nav/nav_geometry.h"
#include "engine/nav/nav_mesh.h"
#include "engine/nav/nav_mesh_data.h"
#include "engine/nav/nav_mesh_surface.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_world.h"

namespace {

using engine::vec3;
using clock_type = std::chrono::steady_clock;

// Allocations Recast and Detour make, counted beside the counting `new`.
std::atomic<std::size_t> library_allocations{0};
// Called by Detour for its allocations once installed as its hook. Relaxed ordering is enough
// because only the total matters, not its order against other memory operations.
void* counted_detour_alloc(std::size_t size, dtAllocHint) {
    library_allocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size);
}
void* counted_recast_alloc(std::size_t size, rcAllocHint) {
    library_allocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size);
}
// The initializer runs before main, so the hooks are in place before any benchmark makes Recast or
// Detour allocate. std::free is the partner of the malloc in both hooks, so the two must be
// changed together.
const bool counting_library_allocations = [] {
    dtAllocSetCustom(counted_detour_alloc, std::free);
    rcAllocSetCustom(counted_recast_alloc, std::free);
    return true;
}();

std::size_t all_allocations() { return bench::allocations.load() + library_allocations.load(); }

// The fixed seed gives the same layout each time a level is built, so the benchmarks work on the
// same obstacles. Braced lists evaluate left to right, which keeps the order of the random draws
// fixed too.
struct level {
    explicit level(bool with_surface = true) : pw(w) {
        std::mt19937 rng(7);
        std::uniform_real_distribution<float> place(-95, 95), width(1, 12), height(1, 6), turn(0, 90);
        w.begin_build();
        auto& ground = w.create_object("Ground");
        // The ground is 1 thick and centred at -0.5, so its top lies at y = 0. Obstacles are
        // raised by half their height to stand on it: a wall 2.5 high is centred at 1.25.
        ground.transform().set_position({0, -0.5f, 0});
        ground.add_component<engine::box_collider>(vec3{200, 1, 200});
        for (int i = 0; i < 100; ++i) {
            auto& o = w.create_object(i % 3 == 0 ? "Barn" : (i % 3 == 1 ? "Wall" : "Rock"));
            const vec3 size = i % 3 == 1 ? vec3{width(rng), 2.5f, 0.6f} : vec3{width(rng), height(rng), width(rng)};
            o.transform().set_position({place(rng), size.y * 0.5f, place(rng)});
            if (i % 4 == 0) o.transform().set_rotation(engine::quat::euler(0, turn(rng), 0));
            o.add_component<engine::box_collider>(size);
        }
        // The build benchmark leaves the surface out because it builds the mesh itself; the other
        // two need it for their queries.
        if (with_surface) w.create_object("Navigation").add_component<engine::nav_mesh_surface>();
        w.end_build();
    }
    // Nothing keeps the point clear of obstacles, so it may fall inside a building.
    vec3 random_point(std::mt19937& rng) const {
        std::uniform_real_distribution<float> place(-98, 98);
        return {place(rng), 0, place(rng)};
    }
    // w must stay declared before pw, which is constructed from it.
    engine::world w;
    engine::physics_world pw;
};

void nav_mesh_build(benchmark::State& state) {
    level l(false);
    double seconds = 0;
    int polygons = 0;
    const std::size_t library_before = library_allocations.load();
    for (auto _ : state) {
        const auto start = clock_type::now();
        // Collecting the geometry from the world is part of the timed work, as it would be at
        // load. The time is added up before the mesh goes out of scope, so releasing it is not
        // counted in build_ms.
        const auto mesh = engine::nav_mesh_data::build(engine::nav_geometry::from_world(l.w, engine::all_layers),
                                                       engine::nav_build_settings{});
        seconds += std::chrono::duration<double>(clock_type::now() - start).count();
        // A failed build gives a null mesh and is reported as zero polygons.
        polygons = mesh != nullptr ? mesh->polygon_count() : 0;
        benchmark::DoNotOptimize(mesh.get());
    }
    const double each = seconds / static_cast<double>(state.iterations());
    state.counters["build_ms"] = each * 1000;
    state.counters["ratio_to_1s_budget"] = each / 1.0;
    state.counters["polygons"] = polygons;
    // Non-zero: shows the library hooks are counting (building allocates; searching must not).
    state.counters["library_allocs_per_build"] =
        static_cast<double>(library_allocations.load() - library_before) / static_cast<double>(state.iterations());
}

void nav_path_query(benchmark::State& state) {
    level l;
    std::mt19937 rng(3);
    std::vector<vec3> points;
    // 1024 is a power of two, so masking with 1023 wraps the index: query 1023 runs from the last
    // point to the first.
    for (int i = 0; i < 1024; ++i) points.push_back(l.random_point(rng));
    engine::nav_path path;
    // Reserved up front so that storing corners does not grow the vector inside the measured loop.
    path.corners.reserve(engine::nav_path::max_corners);
    engine::nav_mesh::calculate_path(points[0], points[1], engine::nav_mesh::all_areas, path); // builds the mesh

    // Anchor: 100 m ray casts across the same level, at knee height.
    constexpr int anchor_casts = 20000;
    const auto anchor_start = clock_type::now();
    int hits = 0;
    for (int i = 0; i < anchor_casts; ++i) {
        const vec3 from = points[static_cast<std::size_t>(i) & 1023] + vec3{0, 0.5f, 0};
        // The next point only gives the direction; the ray is always 100 long, whether that point
        // is nearer or farther.
        const vec3 to = points[static_cast<std::size_t>(i + 1) & 1023] + vec3{0, 0.5f, 0};
        hits += l.pw.ray_cast(from, (to - from).normalized(), 100.0f) ? 1 : 0;
    }
    const double anchor_ns =
        std::chrono::duration<double, std::nano>(clock_type::now() - anchor_start).count() / anchor_casts;
    // Using the hit count keeps the compiler from dropping the casts as dead work.
    benchmark::DoNotOptimize(hits);

    std::size_t i = 0;
    // Read after the mesh build and the anchor casts, so their allocations do not count against
    // the queries.
    const std::size_t before = all_allocations();
    const auto start = clock_type::now();
    for (auto _ : state) {
        benchmark::DoNotOptimize(engine::nav_mesh::calculate_path(points[i & 1023], points[(i + 1) & 1023],
                                                                  engine::nav_mesh::all_areas, path));
        ++i;
    }
    const double path_ns = std::chrono::duration<double, std::nano>(clock_type::now() - start).count() /
                           static_cast<double>(state.iterations());
    state.counters["allocs_per_query"] =
        benchmark::Counter(static_cast<double>(all_allocations() - before) / static_cast<double>(state.iterations()));
    state.counters["ray_cast_ns"] = anchor_ns;
    state.counters["ratio_to_ray_cast"] = path_ns / anchor_ns;
    state.SetItemsProcessed(state.iterations());
}

void nav_patrols(benchmark::State& state) {
    level l;
    std::mt19937 rng(5);
    const auto n = static_cast<int>(state.range(0));
    std::vector<engine::nav_agent*> guards;
    for (int i = 0; i < n; ++i) {
        auto& o = l.w.create_object("Guard");
        // Guards start at a position sampled from the mesh, since a raw random point could lie
        // inside an obstacle.
        o.transform().set_position(engine::nav_mesh::sample_position(l.random_point(rng), 20).position);
        auto* a = &o.add_component<engine::nav_agent>();
        a->set_speed(6);
        a->set_stopping_distance(0.5f);
        guards.push_back(a);
    }
    // Goals are drawn in advance, so a frame spends no time on random numbers. All guards share
    // next_goal and take goals in turn; after 4096 the mask starts again at the first.
    std::vector<vec3> goals;
    for (int i = 0; i < 4096; ++i) goals.push_back(l.random_point(rng));
    std::size_t next_goal = 0;
    constexpr float dt = 1.0f / 30.0f;
    auto frame = [&] {
        // Goals are handed out before the step, so the step already sees them. A guard that still
        // has no path on the next frame gets the following goal instead of retrying the same one.
        for (engine::nav_agent* a : guards)
            if (!a->has_path()) a->set_destination(goals[next_goal++ & 4095]);
        l.w.step(dt);
    };
    // 300 frames are 10 seconds of game time, enough at speed 6 to cover up to 60 units, so many
    // guards have planned more than one leg before counting starts.
    for (int f = 0; f < 300; ++f) frame();
    const std::size_t before = all_allocations();
    std::size_t frames = 0;
    for (auto _ : state) {
        frame();
        ++frames;
    }
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(all_allocations() - before) / static_cast<double>(frames));
    state.counters["agents"] = n;
}

// The fixed count stops the library from choosing its own number of repeats for this slow
// benchmark; the per-build averages are taken over these five.
BENCHMARK(nav_mesh_build)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(nav_path_query)->Unit(benchmark::kMicrosecond);
BENCHMARK(nav_patrols)->Arg(100)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
