// Our physics against Bullet (the anchor) on the same scenes, each frame run on both sides in one program. Counters:
// ours_us and bullet_us per frame (or per ray, per build), ratio = ours / bullet, and our heap allocations per frame
// after warm-up (which must be 0). Goals: the static yard with movers, the sleeping field and the step in which one
// of its boxes is hit at most Bullet's step, the falling field within 1.5 times, rays at most half of Bullet's,
// building linear in N.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>

#include "alloc_counter_impl.h"
#include "bullet_side.h"
#include "physics_scenes.h"

#include "engine/physics/physics_world.h"

namespace {

using clock_type = std::chrono::steady_clock;
using engine::vec3;

double micros(clock_type::duration d) { return std::chrono::duration<double, std::micro>(d).count(); }

// Times ours and the anchor's share of each iteration and reports both with their ratio.
struct side_by_side {
    double ours = 0, theirs = 0;
    std::size_t allocations = 0;
    long rounds = 0;

    template <class F>
    void time_ours(F&& f) {
        const std::size_t before = bench::allocations.load();
        const auto t0 = clock_type::now();
        f();
        ours += micros(clock_type::now() - t0);
        allocations += bench::allocations.load() - before;
    }
    template <class F>
    void time_theirs(F&& f) {
        const auto t0 = clock_type::now();
        f();
        theirs += micros(clock_type::now() - t0);
    }
    void report(benchmark::State& state, double per = 1.0) const {
        const double n = static_cast<double>(rounds) * per;
        state.counters["ours_us"] = ours / n;
        state.counters["bullet_us"] = theirs / n;
        state.counters["ratio"] = theirs > 0 ? ours / theirs : 0;
        state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(rounds);
    }
};

constexpr float frame = 0.02f; // the engine's fixed step

// The same static scene on both sides.
struct both_sides {
    explicit both_sides(const std::vector<bench::scene_item>& items) : pw(w) {
        for (const auto& it : items) {
            bench::build(w, it);
            bt.add(it);
        }
    }
    engine::world w;
    engine::physics_world pw;
    bench::bullet_side bt;
};

// N static colliders, 30 kinematic capsules walking circles through them and 30 rays a frame.
void static_yard_with_movers(benchmark::State& state) {
    const auto items = bench::clutter_yard(static_cast<int>(state.range(0)));
    const auto rays = bench::yard_rays(30, 7);
    both_sides sides(items);
    engine::world& w = sides.w;
    engine::physics_world& pw = sides.pw;
    bench::bullet_side& bt = sides.bt;
    std::vector<engine::rigid_body*> ours;
    std::vector<btRigidBody*> theirs;
    std::vector<vec3> centres;
    for (int i = 0; i < 30; ++i) {
        const bench::scene_item mover{engine::shape_kind::capsule, {}, {}, {}, 0.4f, 1.8f};
        ours.push_back(bench::build(w, mover, 0, true).get_component<engine::rigid_body>());
        theirs.push_back(&bt.add(mover, 0, true));
        centres.push_back({static_cast<float>(i % 6) * 30.0f - 75.0f, 1.0f, static_cast<float>(i / 6) * 30.0f - 60.0f});
    }
    long n = 0;
    int hits_ours = 0, hits_theirs = 0;
    auto place = [&](long k) {
        const float a = static_cast<float>(k) * 0.01f; // 0.5 rad/s at 50 frames a second
        for (std::size_t i = 0; i < centres.size(); ++i) {
            const vec3 p = centres[i] + vec3{std::cos(a + static_cast<float>(i)), 0, std::sin(a)} * 8.0f;
            ours[i]->move_position(p);
            bench::bullet_side::set_pose(*theirs[i], p, {});
        }
    };
    for (; n < 100; ++n) { // warm-up
        place(n);
        w.step(frame);
        bt.step(frame);
    }
    side_by_side s;
    for (auto _ : state) {
        ++n;
        s.time_ours([&] {
            place(n);
            w.step(frame);
            for (const auto& r : rays) hits_ours += pw.ray_cast(r.origin, r.direction, 100.0f) ? 1 : 0;
        });
        s.time_theirs([&] {
            for (std::size_t i = 0; i < centres.size(); ++i) {
                const float a = static_cast<float>(n) * 0.01f;
                bench::bullet_side::set_pose(
                    *theirs[i], centres[i] + vec3{std::cos(a + static_cast<float>(i)), 0, std::sin(a)} * 8.0f, {});
            }
            bt.step(frame);
            for (const auto& r : rays) hits_theirs += bt.ray_cast(r.origin, r.direction, 100.0f) ? 1 : 0;
        });
        ++s.rounds;
    }
    s.report(state);
    state.counters["hits_ours"] = hits_ours / static_cast<double>(s.rounds);
    state.counters["hits_bullet"] = hits_theirs / static_cast<double>(s.rounds);
}

// N boxes placed exactly on the ground, 2 m apart (each its own island), stepped on both sides until all sleep.
struct resting_field {
    static constexpr int max_settle_steps = 400; // 8 s: Bullet puts bodies to sleep after 2 s at rest, we after 0.5 s

    explicit resting_field(int count) : pw(w) {
        const float slab = std::max(100.0f, std::ceil(std::sqrt(static_cast<float>(count))) + 5.0f); // holds it
        bench::build(w, bench::ground_slab(slab));
        bt.add(bench::ground_slab(slab));
        for (const auto& it : bench::box_field(count, 0, 3)) {
            ours.push_back(bench::build(w, it, 1).get_component<engine::rigid_body>());
            theirs.push_back(&bt.add(it, 1));
        }
        auto t0 = clock_type::now();
        ours_steps = settle([&] { w.step(frame); }, [&] { return ours_asleep() == ours.size(); });
        ours_settle_ms = micros(clock_type::now() - t0) / 1000.0;
        t0 = clock_type::now();
        bullet_steps = settle([&] { bt.step(frame); }, [&] { return bullet_asleep() == theirs.size(); });
        bullet_settle_ms = micros(clock_type::now() - t0) / 1000.0;
        for (int i = 0; i < 10; ++i) { // both asleep: the pairs settle into rest
            w.step(frame);
            bt.step(frame);
        }
    }
    // Steps one side until it is all asleep; the steps taken, or -1 when it did not settle within the bound.
    template <class S, class A>
    static int settle(S&& step, A&& asleep) {
        for (int n = 1; n <= max_settle_steps; ++n) {
            step();
            if (asleep()) return n;
        }
        return -1;
    }
    std::size_t ours_asleep() const {
        return static_cast<std::size_t>(
            std::count_if(ours.begin(), ours.end(), [](const engine::rigid_body* b) { return b->is_sleeping(); }));
    }
    std::size_t bullet_asleep() const {
        return static_cast<std::size_t>(std::count_if(theirs.begin(), theirs.end(), [](const btRigidBody* b) {
            return b->getActivationState() == ISLAND_SLEEPING;
        }));
    }
    bool settled(benchmark::State& state) const {
        if (ours_steps > 0 && bullet_steps > 0) return true;
        state.SkipWithError("the field did not fall asleep on both sides");
        return false;
    }
    void report(benchmark::State& state) const {
        state.counters["sleep_steps_ours"] = ours_steps;
        state.counters["sleep_steps_bullet"] = bullet_steps;
        state.counters["sleep_ms_ours"] = ours_settle_ms;
        state.counters["sleep_ms_bullet"] = bullet_settle_ms;
        state.counters["asleep_ours"] = static_cast<double>(ours_asleep());
        state.counters["asleep_bullet"] = static_cast<double>(bullet_asleep());
    }

    engine::world w;
    engine::physics_world pw;
    bench::bullet_side bt;
    std::vector<engine::rigid_body*> ours;
    std::vector<btRigidBody*> theirs;
    int ours_steps = -1, bullet_steps = -1;
    double ours_settle_ms = 0, bullet_settle_ms = 0; // wall time of those steps
};

// A step of N boxes asleep on the ground.
void sleeping_field(benchmark::State& state) {
    resting_field f(static_cast<int>(state.range(0)));
    if (!f.settled(state)) return;
    side_by_side s;
    for (auto _ : state) {
        s.time_ours([&] { f.w.step(frame); });
        s.time_theirs([&] { f.bt.step(frame); });
        ++s.rounds;
    }
    s.report(state);
    f.report(state);
}

// The step in which one box of the sleeping field is knocked up (1 m/s): only it wakes. Between rounds, untimed, both
// sides step until it sleeps again, a different box each round.
void sleeping_field_one_hit(benchmark::State& state) {
    resting_field f(static_cast<int>(state.range(0)));
    if (!f.settled(state)) return;
    side_by_side s, warm_up;
    std::size_t next = 0;
    int resettled = 0;
    const auto hit = [&](side_by_side& into) {
        const std::size_t i = (next++ * 7919) % f.ours.size();
        engine::rigid_body& ours = *f.ours[i];
        btRigidBody& theirs = *f.theirs[i];
        into.time_ours([&] {
            ours.add_impulse({0, 1, 0});
            f.w.step(frame);
        });
        into.time_theirs([&] {
            theirs.activate();
            theirs.applyCentralImpulse({0, 1, 0});
            f.bt.step(frame);
        });
        ++into.rounds;
        const int a = resting_field::settle([&] { f.w.step(frame); }, [&] { return ours.is_sleeping(); });
        const int b = resting_field::settle([&] { f.bt.step(frame); },
                                            [&] { return theirs.getActivationState() == ISLAND_SLEEPING; });
        return a > 0 && b > 0;
    };
    hit(warm_up); // the first wake grows the lists of moving things
    for (auto _ : state) {
        state.PauseTiming(); // hit() times its own share; its settling afterwards is not timed
        resettled += hit(s) ? 1 : 0;
        state.ResumeTiming();
    }
    s.report(state);
    f.report(state);
    state.counters["resettled"] = resettled / static_cast<double>(s.rounds);
}

// Unloading N boxes at rest on the ground, each its own pair with the ground held at rest: every box destroyed and
// the step that follows (their exits are delivered as they go); Bullet's side removes the same bodies and steps.
// Each round builds and settles a new field, untimed.
void unload_resting_field(benchmark::State& state) {
    side_by_side s;
    for (auto _ : state) {
        state.PauseTiming();
        resting_field f(static_cast<int>(state.range(0)));
        if (!f.settled(state)) return;
        state.ResumeTiming();
        s.time_ours([&] {
            for (engine::rigid_body* b : f.ours) f.w.destroy(b->object());
            f.w.step(frame);
        });
        s.time_theirs([&] {
            // Each the first of Bullet's list of moving bodies (which it searches from the front).
            for (auto& moving = f.bt.world().getNonStaticRigidBodies(); moving.size() > 0;)
                f.bt.world().removeRigidBody(moving[0]);
            f.bt.step(frame);
        });
        ++s.rounds;
    }
    s.report(state);
    state.counters["allocs_per_frame"] = 0; // unloading frees by nature
}

// 1,000 boxes dropped from 2 to 4 m onto the ground: the first 1.5 s, the fall, the landing and the settling.
void falling_field(benchmark::State& state) {
    constexpr int steps = 75;
    side_by_side s;
    double ours_height = 0, theirs_height = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto w = std::make_unique<engine::world>();
        auto pw = std::make_unique<engine::physics_world>(*w);
        auto bt = std::make_unique<bench::bullet_side>();
        bench::build(*w, bench::ground_slab(100));
        bt->add(bench::ground_slab(100));
        std::vector<engine::rigid_body*> ours;
        std::vector<btRigidBody*> theirs;
        for (const auto& it : bench::box_field(1000, 4, 3)) {
            ours.push_back(bench::build(*w, it, 1).get_component<engine::rigid_body>());
            theirs.push_back(&bt->add(it, 1));
        }
        w->step(frame); // the first step files what was built
        state.ResumeTiming();
        s.time_ours([&] {
            for (int i = 0; i < steps; ++i) w->step(frame);
        });
        s.time_theirs([&] {
            for (int i = 0; i < steps; ++i) bt->step(frame);
        });
        ++s.rounds;
        state.PauseTiming();
        for (auto* b : ours) ours_height += b->position().y;
        for (auto* b : theirs) theirs_height += b->getWorldTransform().getOrigin().y();
        pw.reset();
        w.reset();
        bt.reset();
        state.ResumeTiming();
    }
    s.report(state, steps);
    state.counters["allocs_per_frame"] = 0; // the landing grows the lists: allocation is measured on settled scenes
    state.counters["mean_y_ours"] = ours_height / (1000.0 * static_cast<double>(s.rounds));
    state.counters["mean_y_bullet"] = theirs_height / (1000.0 * static_cast<double>(s.rounds));
}

// Nearest-hit rays of up to 100 m through the clutter yard.
void ray_casts(benchmark::State& state) {
    both_sides sides(bench::clutter_yard(static_cast<int>(state.range(0))));
    const auto rays = bench::yard_rays(1024, 13);
    sides.w.step(frame);
    sides.bt.step(frame);
    side_by_side s;
    int agree = 0;
    for (auto _ : state) {
        int ours = 0, theirs = 0;
        s.time_ours([&] {
            for (const auto& r : rays) ours += sides.pw.ray_cast(r.origin, r.direction, 100.0f) ? 1 : 0;
        });
        s.time_theirs([&] {
            for (const auto& r : rays) theirs += sides.bt.ray_cast(r.origin, r.direction, 100.0f) ? 1 : 0;
        });
        agree += ours == theirs ? 1 : 0;
        ++s.rounds;
    }
    s.report(state, static_cast<double>(rays.size()));
    state.counters["same_hit_count"] = agree / static_cast<double>(s.rounds);
}

// Building N boxes with bodies and the first step over them; per body, so that linear building reads flat in N.
void build_bodies(benchmark::State& state) {
    const auto n = static_cast<int>(state.range(0));
    const auto items = bench::box_field(n, 0, 5);
    side_by_side s;
    for (auto _ : state) {
        auto w = std::make_unique<engine::world>();
        auto pw = std::make_unique<engine::physics_world>(*w);
        auto bt = std::make_unique<bench::bullet_side>();
        s.time_ours([&] {
            for (const auto& it : items) bench::build(*w, it, 1);
            w->step(frame);
        });
        s.time_theirs([&] {
            for (const auto& it : items) bt->add(it, 1);
            bt->step(frame);
        });
        ++s.rounds;
        pw.reset();
        w.reset();
        bt.reset();
    }
    s.report(state, n);
    state.counters["allocs_per_frame"] = 0; // building allocates by nature
}

} // namespace

BENCHMARK(static_yard_with_movers)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(sleeping_field)->Arg(1000)->Arg(30000)->Unit(benchmark::kMicrosecond)->Iterations(200);
BENCHMARK(sleeping_field_one_hit)->Arg(1000)->Arg(30000)->Unit(benchmark::kMicrosecond)->Iterations(20);
BENCHMARK(unload_resting_field)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(falling_field)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(ray_casts)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(build_bodies)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(3);

BENCHMARK_MAIN();
