// The built-in player's route planning on real courses: the grid of the course and the search over it, for a
// parking level with two narrow gaps and for a transport level round a city corner. Anchor: one frame of the same
// scene, so that the cost of a plan reads as a number of frames. The map and the planner are kept from plan to
// plan, as the built-in player keeps them: each plan reports the poses it expanded and its heap allocations after
// the first plan (goal: none). The first plan is also measured as the built-in player makes it, in slices of
// course_planner::poses_per_frame poses, one a frame: the largest slice's time is what a frame spends planning.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>
#include <vector>

#include "alloc_counter_impl.h"
#include "content/host/game_host.h"
#include "players/course_grid.h"
#include "players/course_planner.h"
#include "engine/physics/box_collider.h"
#include "services/car_controller.h"
#include "services/vehicle_scene_manager.h"

namespace {

struct course {
    const char* scene;
    const char* level_key;
    int level;
    const char* point; // the park point's object, under the level root or at the top
};

constexpr course parking{"GamePlayParkingMode", "CarParking", 28, "ParkingSpot"};
constexpr course city{"Formula transport City Scene", "_formula", 1, "ParkPoint_2"};

struct loaded {
    content::game_host host;
    services::car_controller* car = nullptr;
    engine::scene_object* point = nullptr;
    explicit loaded(const course& c) {
        host.store().set_int(c.level_key, c.level);
        host.open(c.scene);
        host.frame();
        car = services::vehicle_scene_manager::current().active_player_vehicle();
        engine::scene_object* root = host.world().find("Level_" + std::to_string(c.level));
        point = root != nullptr ? root->find_child(c.point) : host.world().find(c.point);
    }
};

players::pose pose_of(const engine::transform& t) { return {t.position().x, t.position().z, t.euler_angles().y}; }

// As the built-in player plans: cells of a twentieth of the turning radius, the course padded by 25 m or two
// and a half turning radii. The grid alone, the plan from the level's start, or a plan again from two thirds of the
// way along that route (as after being held up on it: the goal distances near the goal are all it walks).
enum class measure { grid, plan, replan };

// What a plan of the loaded course is asked: its start, goal, vehicle and area.
struct plan_inputs {
    players::pose start;
    players::goal_area goal;
    players::vehicle_shape shape;
    players::grid_area area;
    float clearance;
};

plan_inputs inputs_of(const loaded& s) {
    const players::pose start = pose_of(s.car->transform());
    const players::goal_area goal{pose_of(s.point->transform()), 0.9f, 0.9f};
    const auto* body = s.car->object().get_component<engine::box_collider>();
    const players::vehicle_shape shape{body->size().z, body->size().x, s.car->steer_degrees_per_metre};
    const float radius = 57.29578f / shape.steer_degrees_per_metre;
    const float cell = std::clamp(radius / 20, 0.25f, 1.0f);
    const float pad = std::max(25.0f, 2.5f * radius);
    const players::grid_area area{std::min(start.x, goal.centre.x) - pad, std::min(start.z, goal.centre.z) - pad, cell,
                                   static_cast<int>((std::abs(start.x - goal.centre.x) + 2 * pad) / cell),
                                   static_cast<int>((std::abs(start.z - goal.centre.z) + 2 * pad) / cell)};
    return {start, goal, shape, area, players::clearance_for(shape, cell)};
}

void plan(benchmark::State& state, const course& c, measure what) {
    const bool only_grid = what == measure::grid;
    loaded s(c);
    auto [start, goal, shape, area, clearance] = inputs_of(s);
    players::course_grid grid;
    players::course_planner planner;
    std::vector<players::route_point> route;
    const auto plan_once = [&] {
        grid.rebuild(area, clearance, s.car->object(), nullptr);
        return only_grid || planner.plan(grid, shape, start, goal, route) == players::plan_result::found;
    };
    bool found = plan_once(); // warm-up: the storage grows to this course's size
    if (what == measure::replan && found) {
        start = route[route.size() * 2 / 3].at;
        found = plan_once();
    }
    const std::size_t before = bench::allocations.load();
    for (auto _ : state) {
        found = plan_once();
        benchmark::DoNotOptimize(route.data());
    }
    const std::size_t allocations = bench::allocations.load() - before;
    if (!found) state.SkipWithError("no route");
    state.counters["allocs_per_plan"] =
        static_cast<double>(allocations) / static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations()));
    if (!only_grid) state.counters["expanded"] = planner.expanded();
}

// The first plan in slices: each iteration is the whole plan, timed slice by slice; reports the largest slice's
// milliseconds (the least over the plans timed), the frames (slices) a plan takes and the heap allocations per plan after the first.
void sliced_plan(benchmark::State& state, const course& c, int level) {
    course at = c;
    if (level >= 0) at.level = level;
    loaded s(at);
    const auto [start, goal, shape, area, clearance] = inputs_of(s);
    players::course_grid grid;
    grid.rebuild(area, clearance, s.car->object(), nullptr);
    players::course_planner planner;
    std::vector<players::route_point> route;
    double largest = 0, least_largest = 1e9; // ms: of this plan's slices, and the least of that over the plans
    int frames = 0;
    players::plan_result result = players::plan_result::searching;
    const auto plan_sliced = [&] {
        frames = 0;
        largest = 0;
        do {
            const auto t0 = std::chrono::steady_clock::now();
            result = planner.plan(grid, shape, start, goal, route, players::course_planner::poses_per_frame);
            const std::chrono::duration<double, std::milli> ms = std::chrono::steady_clock::now() - t0;
            largest = std::max(largest, ms.count());
            ++frames;
        } while (result == players::plan_result::searching); // a search ended: the next call starts afresh
        least_largest = std::min(least_largest, largest);
    };
    plan_sliced(); // warm-up
    const std::size_t before = bench::allocations.load();
    for (auto _ : state) {
        plan_sliced();
        benchmark::DoNotOptimize(route.data());
    }
    const std::size_t allocations = bench::allocations.load() - before;
    if (result != players::plan_result::found) state.SkipWithError("no route");
    // The least over the plans: the machine's other load only ever adds to a slice's time.
    state.counters["largest_slice_ms"] = least_largest;
    state.counters["frames"] = frames;
    state.counters["expanded"] = planner.expanded();
    state.counters["allocs_per_plan"] =
        static_cast<double>(allocations) / static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations()));
}

void frame(benchmark::State& state, const course& c) {
    loaded s(c);
    for (auto _ : state) s.host.frame();
}

void BM_ParkingGrid(benchmark::State& state) { plan(state, parking, measure::grid); }
void BM_PlanParkingRoute(benchmark::State& state) { plan(state, parking, measure::plan); }
void BM_ReplanParkingRoute(benchmark::State& state) { plan(state, parking, measure::replan); }
void BM_CityGrid(benchmark::State& state) { plan(state, city, measure::grid); }
void BM_PlanCityRoute(benchmark::State& state) { plan(state, city, measure::plan); }
void BM_ReplanCityRoute(benchmark::State& state) { plan(state, city, measure::replan); }
void BM_SlicedPlanParkingRoute(benchmark::State& state) { sliced_plan(state, parking, -1); }
void BM_SlicedPlanWorstParkingLevel(benchmark::State& state) { sliced_plan(state, parking, 17); }
void BM_ParkingFrame(benchmark::State& state) { frame(state, parking); }
void BM_CityFrame(benchmark::State& state) { frame(state, city); }

} // namespace

BENCHMARK(BM_ParkingFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ParkingGrid)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlanParkingRoute)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReplanParkingRoute)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SlicedPlanParkingRoute)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SlicedPlanWorstParkingLevel)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CityFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CityGrid)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlanCityRoute)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReplanCityRoute)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
