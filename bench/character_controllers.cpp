// Character controllers walking a courtyard (ground, walls, crates, a low step and a ramp) the way the
// first-person controller moves them: pressed to the ground while grounded, falling otherwise, turning when they
// meet something. 1, 30 and 300 of them move once per frame. Reported: the frame's time per controller (less the
// frame of the same courtyard without walkers), its ratio
// to the anchor (one capsule cast of a controller's size in the same scene, the unit a move is made of), and the
// heap allocations per frame after warm-up, which must be 0.
#include <benchmark/benchmark.h>

#include <ctime>
#include <random>

#include "alloc_counter_impl.h"

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/physics_world.h"

namespace {

using engine::vec3;
// This thread's CPU time in nanoseconds: other programs on a shared machine do not count.
double cpu_ns() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e9 + static_cast<double>(t.tv_nsec);
}

class walker : public engine::component_of<walker> {
public:
    explicit walker(float heading) : heading_(heading) {}

    void on_frame() override {
        auto* cc = object().get_component<engine::character_controller>();
        const float dt = engine::time().delta;
        fall_ = cc->is_grounded() ? -5.0f : fall_ - 9.81f * dt;
        const vec3 walk{std::cos(heading_) * 3.0f, 0, std::sin(heading_) * 3.0f};
        const engine::collision_flags f = cc->move((walk + vec3{0, fall_, 0}) * dt);
        if (engine::has_any(f, engine::collision_flags::sides)) heading_ += 2.0f; // radians: turn away
        const vec3 p = transform().position();
        if (p.x * p.x + p.z * p.z > 45.0f * 45.0f) heading_ = std::atan2(-p.z, -p.x); // back to the middle
    }

private:
    float heading_;
    float fall_ = 0;
};

struct courtyard {
    engine::world w;
    engine::physics_world pw{w};
    std::mt19937 rng{7};

    void box(vec3 at, vec3 size) {
        auto& o = w.create_object("block");
        o.transform().set_position(at);
        o.add_component<engine::box_collider>(size);
    }

    explicit courtyard(int walkers) {
        std::uniform_real_distribution<float> x(-40, 40), size(0.5f, 2.0f), turn(0, 6.28f);
        box({0, -0.5f, 0}, {100, 1, 100});
        for (int side = 0; side < 4; ++side) {
            const float s = side < 2 ? 1.0f : -1.0f;
            box(side % 2 == 0 ? vec3{50 * s, 1.5f, 0} : vec3{0, 1.5f, 50 * s},
                side % 2 == 0 ? vec3{1, 3, 100} : vec3{100, 3, 1});
        }
        for (int i = 0; i < 120; ++i) box({x(rng), 0.5f, x(rng)}, {size(rng), 1, size(rng)});
        box({10, 0.15f, 10}, {6, 0.3f, 6}); // a step it climbs
        for (int i = 0; i < walkers; ++i) {
            auto& o = w.create_object("walker");
            o.transform().set_position({x(rng), 0.5f, x(rng)});
            auto& cc = o.add_component<engine::character_controller>();
            cc.set_centre({0, 1.0f + cc.skin_width(), 0});
            o.add_component<walker>(turn(rng));
        }
    }

    // Nanoseconds per capsule cast of a standing controller's capsule over a frame's walk, here.
    double anchor_ns() {
        std::uniform_real_distribution<float> x(-40, 40), turn(0, 6.28f);
        constexpr int casts = 20000;
        std::vector<vec3> from(1024), along(1024);
        for (std::size_t i = 0; i < from.size(); ++i) {
            from[i] = {x(rng), 0.58f, x(rng)};
            along[i] = {std::cos(turn(rng)), 0, std::sin(turn(rng))};
        }
        engine::ray_hit hit;
        const double start = cpu_ns();
        int found = 0;
        for (int i = 0; i < casts; ++i) {
            const vec3 p = from[static_cast<std::size_t>(i) & 1023];
            found +=
                pw.capsule_cast(p, p + vec3{0, 1.0f, 0}, 0.5f, along[static_cast<std::size_t>(i) & 1023], hit, 0.14f)
                    ? 1
                    : 0;
        }
        benchmark::DoNotOptimize(found);
        return (cpu_ns() - start) / casts;
    }
};

constexpr float frame = 1.0f / 60.0f;

// Nanoseconds of a frame of the courtyard without walkers: the world's and the physics' own share.
double empty_frame_ns() {
    courtyard empty(0);
    for (int i = 0; i < 300; ++i) empty.w.step(frame);
    constexpr int frames = 3000;
    const double start = cpu_ns();
    for (int i = 0; i < frames; ++i) empty.w.step(frame);
    return (cpu_ns() - start) / frames;
}

void controllers_moving(benchmark::State& state) {
    const int walkers = static_cast<int>(state.range(0));
    const double empty = empty_frame_ns();
    courtyard c(walkers);
    for (int i = 0; i < 300; ++i) c.w.step(frame); // warm-up: lists grow to the scene's size
    const double anchor = c.anchor_ns();
    const std::size_t before = bench::allocations.load();
    long frames = 0;
    double spent = 0;
    for (auto _ : state) {
        const double start = cpu_ns();
        c.w.step(frame);
        spent += (cpu_ns() - start);
        ++frames;
    }
    const double per_controller = (spent / static_cast<double>(frames) - empty) / walkers;
    state.counters["allocations_per_frame"] =
        benchmark::Counter(static_cast<double>(bench::allocations.load() - before) / static_cast<double>(frames));
    state.counters["ns_per_controller"] = benchmark::Counter(per_controller);
    state.counters["anchor_capsule_cast_ns"] = benchmark::Counter(anchor);
    state.counters["empty_frame_ns"] = benchmark::Counter(empty);
    state.counters["ratio_to_anchor"] = benchmark::Counter(per_controller / anchor);
    state.SetItemsProcessed(frames * walkers);
}

} // namespace

BENCHMARK(controllers_moving)->Arg(1)->Arg(30)->Arg(300)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
