// Twenty grenades exploding at once among 300 objects, with the heap allocations after warm-up counted inside the
// measured loop (expected 0):
//   grenade_blasts  each iteration explodes 20 grenades (radius 4 m, two distance bands) over a field of 300
//                   targets (a 1 m box, a health and a body each, 1.5 m apart): every target caught takes its band's
//                   damage and push. Anchors, timed in the same run: the same 20 sphere overlaps cast straight
//                   through the physics world with the same filter (ratio_to_raw_overlaps is blasts / that), and
//                   the same overlaps with the same damage and push given by hand to each collider caught, without
//                   the grenade's bands, events and checks (ratio_to_direct_damage is blasts / that).
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

#include "alloc_counter_impl.h"
#include "engine/app/statics.h"
#include "engine/audio/audio_source.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"
#include "framework/characters/health/object_health.h"
#include "framework/core/mapping/explosion_mapping.h"
#include "framework/weapons/grenades/physics_grenade.h"

namespace {

using namespace TarvikFPSRuntime;
using Clock = std::chrono::steady_clock;
constexpr int TargetLayer = 8;
// Columns * Rows is the number of targets, 300. At 1.5 m apart, the 1 m boxes leave gaps of 0.5 m.
constexpr int Columns = 20;
constexpr int Rows = 15;
constexpr float Spacing = 1.5f; // metres between targets
constexpr float Radius = 4;     // metres

// Lays the targets out row by row: number 47 has column 7 and row 2, so it stands at (10.5, 0, 3).
// Gravity is off so that the one world step before the blasts does not pull them down.
void Field(engine::world& w) {
    for (int i = 0; i < Columns * Rows; ++i) {
        engine::scene_object& o = w.create_object("Target");
        o.set_layer(TargetLayer);
        o.transform().set_position({static_cast<float>(i % Columns) * Spacing, 0, static_cast<float>(i / Columns) * Spacing});
        o.add_component<engine::box_collider>(engine::vec3{1, 1, 1});
        o.add_component<engine::rigid_body>().set_use_gravity(false);
        // Health has to outlast the whole run, since targets are never healed. Even at 60 from
        // each of 20 blasts, 1200 an iteration, a billion lasts more than 800,000 iterations, and
        // it still fits an int.
        o.add_component<ObjectHealth>().SetMaxHealth(1'000'000'000);
        o.get_component<ObjectHealth>()->SetHealth(1'000'000'000);
    }
}

// All twenty grenades share one set of bands. The returned pointers are not owned and hold only
// while the world `w` keeps the objects.
std::vector<PhysicsGrenade*> Grenades(engine::world& w) {
    auto bands = std::make_shared<ExplosionMapping>();
    // The inner band covers 0 to 2 m and the outer 2 m to Radius. The hand-written anchor repeats
    // these damages, forces and lifts as literals, so a change here must be made there too or the
    // ratio compares unequal work.
    bands->SetMappingValues(std::vector<ExplosionProperty>{{60, 1, 300, 0.5f, 0, 2, nullptr},
                                                           {20, 1, 100, 0, 2, Radius, nullptr}});
    std::vector<PhysicsGrenade*> grenades;
    for (int i = 0; i < 20; ++i) {
        engine::scene_object& o = w.create_object("Grenade");
        // Five columns 7 m apart and four rows 5 m apart, inside the field of targets: grenade 7
        // has column 2 and row 1, so it lies at (15, 0.5, 6).
        o.transform().set_position({static_cast<float>(i % 5) * 7 + 1, 0.5f, static_cast<float>(i / 5) * 5 + 1});
        o.add_component<engine::audio_source>();
        auto& g = o.add_component<PhysicsGrenade>();
        g.SetDelayedTime(-1);
        g.radius = Radius;
        g.cullingLayer = 1 << TargetLayer;
        g.explosionProperties = bands;
        grenades.push_back(&g);
    }
    return grenades;
}

void grenade_blasts(benchmark::State& state) {
    engine::statics::reset_all();
    {
        // The inner scope destroys the world before the last reset of the statics, while the reset
        // above it gives the run a clean start.
        engine::world w;
        Field(w);
        const std::vector<PhysicsGrenade*> grenades = Grenades(w);
        // This is the only world step. None follows the explosions, so the pushes are never played
        // out as movement, and the blasts and both anchors meet the same layout on every
        // iteration.
        w.step(0.02f);
        // The same grenades explode again and again; three rounds let reused buffers reach their
        // size before the count starts.
        for (int warm = 0; warm < 3; ++warm)
            for (PhysicsGrenade* g : grenades) g->Explosion();

        const std::size_t before = bench::allocations.load();
        const Clock::time_point start = Clock::now();
        for (auto _ : state)
            for (PhysicsGrenade* g : grenades) g->Explosion();
        const double blasts_ns = std::chrono::duration<double, std::nano>(Clock::now() - start).count() /
                                 static_cast<double>(state.iterations());
        // Taken before `found` exists, because the first growth of that vector would otherwise
        // count as an allocation of the blasts.
        const std::size_t allocated = bench::allocations.load() - before;

        engine::physics_world& physics = *engine::physics_world::current();
        std::vector<engine::collider*> found;
        std::size_t caught = 0;
        const Clock::time_point anchorStart = Clock::now();
        for (std::int64_t i = 0; i < state.iterations(); ++i) {
            // Reset on each pass, so the reported figure is for one round of 20 overlaps. A target
            // within reach of two grenades counts twice.
            caught = 0;
            for (PhysicsGrenade* g : grenades) {
                caught += static_cast<std::size_t>(physics.overlap_sphere(
                    g->transform().position(), Radius, found,
                    {.layer_mask = 1 << TargetLayer, .triggers = engine::trigger_interaction::ignore}));
                benchmark::DoNotOptimize(found.data());
            }
        }
        const double anchor_ns = std::chrono::duration<double, std::nano>(Clock::now() - anchorStart).count() /
                                 static_cast<double>(state.iterations());

        // Repeats the overlaps so that this anchor's time includes finding the colliders as well
        // as hurting and pushing them. It runs as many iterations as the blasts did, and the
        // component look-ups are timed too.
        const Clock::time_point directStart = Clock::now();
        for (std::int64_t i = 0; i < state.iterations(); ++i)
            for (PhysicsGrenade* g : grenades) {
                const engine::vec3 blast = g->transform().position();
                physics.overlap_sphere(blast, Radius, found,
                                       {.layer_mask = 1 << TargetLayer, .triggers = engine::trigger_interaction::ignore});
                for (engine::collider* c : found) {
                    engine::scene_object& o = c->object();
                    // Distance is taken to the object's position, not to the box's nearest point.
                    // A box whose edge is within 4 m but whose centre is at 4.3 m is still in
                    // `found` and gets the outer values, 20 and 100.
                    const bool near = engine::distance(blast, o.transform().position()) <= 2;
                    o.get_component<HealthComponent>()->TakeDamage(near ? 60 : 20);
                    o.get_component<engine::rigid_body>()->add_explosion_force(near ? 300.0f : 100.0f, blast, Radius,
                                                                               near ? 0.5f : 0.0f);
                }
            }
        const double direct_ns = std::chrono::duration<double, std::nano>(Clock::now() - directStart).count() /
                                 static_cast<double>(state.iterations());
        state.counters["allocations_per_iteration"] =
            static_cast<double>(allocated) / static_cast<double>(state.iterations());
        state.counters["colliders_caught"] = static_cast<double>(caught);
        state.counters["anchor_us"] = anchor_ns / 1000.0;
        state.counters["ratio_to_raw_overlaps"] = anchor_ns > 0 ? blasts_ns / anchor_ns : 0;
        state.counters["ratio_to_direct_damage"] = direct_ns > 0 ? blasts_ns / direct_ns : 0;
        // Turns any allocation in the measured loop into a reported error, so a regression fails
        // the benchmark instead of only changing a counter.
        if (allocated != 0) state.SkipWithError("heap allocation after warm-up");
    }
    engine::statics::reset_all();
}

BENCHMARK(grenade_blasts)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
