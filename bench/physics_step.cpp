// One physics step of a scene with 200 bodies on the ground (some asleep, some pushed every step), kinematic
// movers, trigger zones and static clutter; reports the heap allocations per step after warm-up, which must be 0.
#include <benchmark/benchmark.h>

#include <random>

#include "alloc_counter_impl.h"

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/sphere_collider.h"

namespace {

using engine::vec3;

// Pushes its body along x every step, and back when it gets far.
class pusher : public engine::component_of<pusher> {
public:
    void on_physics_step() override {
        // Looked up again each step and used without a check, so a pusher needs a rigid_body on
        // the same object; the setup adds the body first.
        auto* b = object().get_component<engine::rigid_body>();
        const float x = transform().position().x;
        // The switch is on position alone: at x = 41 the force is -50, at 40 or anywhere below it
        // is +50.
        b->add_force({x > 40 ? -50.0f : 50.0f, 0, 0});
    }
};

// Counts the calls it hears.
class listener : public engine::component_of<listener> {
public:
    void on_trigger_enter(engine::collider&) override { ++calls; }
    void on_trigger_exit(engine::collider&) override { ++calls; }
    void on_collision_enter(const engine::collision&) override { ++calls; }
    // Reads the contact list as well as hearing the call: a stay with 4 contacts adds 4, one with
    // none adds 0.
    void on_collision_stay(const engine::collision& c) override { calls += static_cast<long>(c.contacts.size()); }
    long calls = 0;
};

// The library may call this several times while it picks an iteration count; each call builds and
// warms its own scene.
void physics_step(benchmark::State& state) {
    engine::world w;
    // Declared after the world it is built on, so it is destroyed first.
    engine::physics_world pw(w);
    // The fixed seed repeats the same draws on every call, so adding or reordering a draw changes
    // everything placed after it.
    std::mt19937 rng(5);
    std::uniform_real_distribution<float> x(-50, 50), size(0.5f, 1.5f);
    w.create_object("ground").add_component<engine::box_collider>(vec3{200, 1, 200}, vec3{0, -0.5f, 0});
    for (int i = 0; i < 200; ++i) {
        auto& o = w.create_object("body");
        // Heights cycle through 0.5, 1.5 and 2.5, so a third start at ground level and the rest
        // drop.
        o.transform().set_position({x(rng), 0.5f + static_cast<float>(i % 3), x(rng)});
        if (i % 2 == 0)
            o.add_component<engine::box_collider>(vec3{size(rng), 1, size(rng)});
        else
            o.add_component<engine::sphere_collider>(0.5f);
        o.add_component<engine::rigid_body>().set_mass(1 + size(rng));
        o.add_component<listener>();
        // Multiples of 10 are even, so the 20 pushed bodies are all boxes.
        if (i % 10 == 0) o.add_component<pusher>();
    }
    for (int i = 0; i < 20; ++i) {
        auto& zone = w.create_object("zone");
        zone.transform().set_position({x(rng), 1, x(rng)});
        zone.add_component<engine::box_collider>(vec3{6, 2, 6}).set_trigger(true);
        zone.add_component<listener>();
        auto& mover = w.create_object("mover");
        mover.transform().set_position({x(rng), 1, x(rng)});
        mover.add_component<engine::capsule_collider>(0.4f, 2.0f);
        mover.add_component<engine::rigid_body>().set_kinematic(true);
    }
    for (int i = 0; i < 300; ++i) {
        auto& o = w.create_object("clutter");
        // Edges are at most 1.5, so the clutter reaches no lower than 5.25, above where the bodies
        // start.
        o.transform().set_position({x(rng), 6, x(rng)});
        o.add_component<engine::box_collider>(vec3{size(rng), size(rng), size(rng)});
    }
    const float frame = w.time().fixed_delta;
    for (int i = 0; i < 300; ++i) w.step(frame); // warm-up: lists grow to the scene's size
    const std::size_t before = bench::allocations.load();
    long steps = 0;
    for (auto _ : state) {
        w.step(frame);
        ++steps;
    }
    // The right side is evaluated before the counter's entry is created, so that entry's own
    // allocation stays out of the count.
    state.counters["allocations_per_step"] =
        benchmark::Counter(static_cast<double>(bench::allocations.load() - before) / static_cast<double>(steps));
    state.SetItemsProcessed(steps);
}

} // namespace

BENCHMARK(physics_step)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
