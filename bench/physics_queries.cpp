// Ray casts, sphere casts and sphere overlaps against scenes of 1,000 and 10,000 colliders spread over a
// 200 x 20 x 200 m area (boxes, spheres and capsules, some turned), plus one ground box under everything.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/sphere_collider.h"

namespace {

using engine::vec3;

struct ray {
    vec3 origin, direction;
};

// pw is constructed from w, so w has to stay declared first: members are built in declaration
// order and destroyed in reverse, which lets pw go while w still exists.
struct scene {
    explicit scene(int colliders) : pw(w) {
        // The fixed seed repeats the same draws each run; adding or removing a draw shifts the
        // colliders and rays that come after it.
        std::mt19937 rng(11);
        std::uniform_real_distribution<float> x(-100, 100), y(0, 20), size(0.3f, 3.0f), turn(0, 360);
        w.create_object("ground").add_component<engine::box_collider>(vec3{400, 1, 400}, vec3{0, -0.5f, 0});
        for (int i = 0; i < colliders; ++i) {
            auto& o = w.create_object("thing");
            o.transform().set_position({x(rng), y(rng), x(rng)});
            // 4 and 3 share no factor, so the turned objects run through all three shapes: i = 0
            // is a box, 4 a sphere, 8 a capsule.
            if (i % 4 == 0) o.transform().set_rotation(engine::quat::euler(0, turn(rng), 0));
            switch (i % 3) {
            case 0:
                o.add_component<engine::box_collider>(vec3{size(rng), size(rng), size(rng)});
                break;
            case 1:
                o.add_component<engine::sphere_collider>(size(rng) * 0.5f);
                break;
            default:
                o.add_component<engine::capsule_collider>(size(rng) * 0.2f, size(rng) * 2.0f);
                break;
            }
        }
        for (int i = 0; i < 1024; ++i) {
            // Subtracting 10 centres the vertical part on zero, from -10 to 10, so rays climb as
            // well as descend.
            const vec3 d{x(rng), y(rng) - 10.0f, x(rng)};
            rays.push_back({{x(rng), y(rng), x(rng)}, d.normalized()});
        }
    }
    engine::world w;
    engine::physics_world pw;
    std::vector<ray> rays;
};

void ray_cast_nearest(benchmark::State& state) {
    scene s(static_cast<int>(state.range(0)));
    engine::ray_hit hit;
    std::size_t i = 0;
    for (auto _ : state) {
        // 1024 is a power of two, so the mask wraps the index: i = 1024 reads ray 0 again. A
        // different ray count in scene needs a matching mask in all four benchmarks.
        const ray& r = s.rays[i++ & 1023];
        benchmark::DoNotOptimize(s.pw.ray_cast(r.origin, r.direction, hit, 100.0f));
    }
    state.SetItemsProcessed(state.iterations());
}

void ray_cast_all(benchmark::State& state) {
    scene s(static_cast<int>(state.range(0)));
    // Kept outside the loop so that capacity gained by one query can serve the next.
    std::vector<engine::ray_hit> hits;
    std::size_t i = 0;
    for (auto _ : state) {
        const ray& r = s.rays[i++ & 1023];
        benchmark::DoNotOptimize(s.pw.ray_cast_all(r.origin, r.direction, hits, 100.0f));
    }
    state.SetItemsProcessed(state.iterations());
}

void sphere_cast_nearest(benchmark::State& state) {
    scene s(static_cast<int>(state.range(0)));
    engine::ray_hit hit;
    std::size_t i = 0;
    for (auto _ : state) {
        const ray& r = s.rays[i++ & 1023];
        // The reach is 30 m against 100 m for the ray casts, so the times differ by distance as
        // well as by shape.
        benchmark::DoNotOptimize(s.pw.sphere_cast(r.origin, 0.4f, r.direction, hit, 30.0f));
    }
    state.SetItemsProcessed(state.iterations());
}

void overlap_sphere(benchmark::State& state) {
    scene s(static_cast<int>(state.range(0)));
    std::vector<engine::collider*> found;
    std::size_t i = 0;
    for (auto _ : state) {
        const ray& r = s.rays[i++ & 1023];
        // Uses the ray's origin alone, as the centre of a 3 m sphere.
        benchmark::DoNotOptimize(s.pw.overlap_sphere(r.origin, 3.0f, found));
    }
    state.SetItemsProcessed(state.iterations());
}

} // namespace

BENCHMARK(ray_cast_nearest)->Arg(1000)->Arg(10000);
BENCHMARK(ray_cast_all)->Arg(1000)->Arg(10000);
BENCHMARK(sphere_cast_nearest)->Arg(1000)->Arg(10000);
BENCHMARK(overlap_sphere)->Arg(1000)->Arg(10000);

BENCHMARK_MAIN();
