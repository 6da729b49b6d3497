// Animated characters: N hunters' prey, each with a controller of three layers (locomotion, upper body,
// additive breathing), six parameters, clip events and root motion, 22 mapped bones, driven every frame like AI
// code drives them (speed floats, an attack trigger now and then). Anchor: the same N objects with a bare frame
// step, in the same program. Reports heap allocations per frame after warm-up (expected: 0).
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "alloc_counter_impl.h"
#include "engine/anim/animator.h"
#include "engine/anim/name_hash.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"

namespace {

using engine::condition_mode;
using engine::parameter_kind;
using engine::vec3;
using clock_type = std::chrono::steady_clock;

// Builds the controller by value. States and transitions refer to each other by name, so renaming
// a state means changing each transition that mentions it. The clip event names Step and Hit must
// likewise match the names that hooves binds in its call table.
engine::animator_controller deer() {
    engine::animator_controller c;
    c.name = "Deer";
    c.parameters = {{"Speed", parameter_kind::number, 0}, {"Attack", parameter_kind::trigger},
                    {"Alert", parameter_kind::boolean},   {"Dead", parameter_kind::boolean},
                    {"Variant", parameter_kind::integer}, {"Turn", parameter_kind::number}};
    engine::animator_layer_def base;
    base.name = "Locomotion";
    base.states = {{"Idle", 2.0f, 1, true, {{1.0f, "Step", {}}}, {}, 0},
                   {"Walk", 1.1f, 1, true, {{0.2f, "Step", {}}, {0.75f, "Step", {}}}, vec3{0, 0, 1.4f}, 0},
                   {"Run", 0.6f, 1, true, {{0.1f, "Step", {}}, {0.4f, "Step", {}}}, vec3{0, 0, 5}, 0},
                   {"Attack", 0.9f, 1, false, {{0.45f, "Hit", {}}}, {}, 0},
                   {"Die", 1.5f, 1, false, {}, {}, 0}};
    // The Speed thresholds fit the values herd::frame() writes: 0 is below 0.1 for Idle, 1.5 lies
    // between 0.1 and 3 for Walk, and 4 exceeds 3 for Run. No transition joins Idle and Run
    // directly, so going from 4 back to 0 passes through Walk. Attack can be entered from Idle or
    // Walk but has no transition from Run.
    base.transitions = {{"", "Die", {{"Dead", condition_mode::if_true, 0}}, false, 1, 0.1f, 0},
                        {"Idle", "Walk", {{"Speed", condition_mode::greater, 0.1f}}, false, 1, 0.2f, 0},
                        {"Walk", "Idle", {{"Speed", condition_mode::less, 0.1f}}, false, 1, 0.2f, 0},
                        {"Walk", "Run", {{"Speed", condition_mode::greater, 3}}, false, 1, 0.2f, 0},
                        {"Run", "Walk", {{"Speed", condition_mode::less, 3}}, false, 1, 0.2f, 0},
                        {"Idle", "Attack", {{"Attack", condition_mode::if_true, 0}}, false, 1, 0.1f, 0},
                        {"Walk", "Attack", {{"Attack", condition_mode::if_true, 0}}, false, 1, 0.1f, 0},
                        {"Attack", "Idle", {}, true, 1, 0.15f, 0}};
    engine::animator_layer_def upper;
    upper.name = "Upper Body";
    upper.weight = 0.5f;
    upper.states = {{"Look", 3.0f, 1, true, {}, {}, 0}, {"Ears", 1.0f, 1, false, {}, {}, 0}};
    upper.transitions = {{"Look", "Ears", {{"Alert", condition_mode::if_true, 0}}, false, 1, 0.2f, 0},
                         {"Ears", "Look", {{"Alert", condition_mode::if_false, 0}}, true, 1, 0.3f, 0}};
    engine::animator_layer_def breathe;
    breathe.name = "Breathing";
    breathe.weight = 1;
    breathe.states = {{"Breathe", 3.3f, 1, true, {}, {}, 0}};
    // The braces copy the three layers, so later changes to base, upper or breathe would not reach
    // the controller.
    c.layers = {base, upper, breathe};
    return c;
}

class hooves : public engine::component_of<hooves> {
public:
    void Step() { ++steps; }
    void Hit() { ++hits; }
    // The table is a function-local static, built on the first call and shared by all instances,
    // so looking up an event does not rebuild it each time.
    const engine::call_table* calls() const override {
        static const engine::call_table table{
            nullptr, {engine::bind_call("Step", &hooves::Step), engine::bind_call("Hit", &hooves::Hit)}};
        return &table;
    }
    long steps = 0, hits = 0;
};

class ticker : public engine::component_of<ticker> {
public:
    void on_frame() override { ++frames; }
    long frames = 0;
};

struct herd {
    explicit herd(int n, bool animated) {
        // One graph is made before the loop and handed to each animator, so the deer definition is
        // not built again per character.
        const auto graph = engine::animator_graph::make(deer());
        for (int i = 0; i < n; ++i) {
            auto& o = w.create_object("Deer");
            // Rows of twenty, 3 apart: object 45 gets x = (45 % 20) * 3 = 15 and z = (45 / 20) * 3
            // = 6.
            o.transform().set_position({static_cast<float>(i % 20) * 3, 0, static_cast<float>(i / 20) * 3});
            // A bare herd leaves animators empty, so its frame() does no parameter work and comes
            // down to the world step.
            if (!animated) {
                o.add_component<ticker>();
                continue;
            }
            o.add_component<hooves>();
            auto& a = o.add_component<engine::animator>();
            for (std::size_t b = 0; b < engine::human_bone_count; ++b) {
                auto& bone = w.create_object("Bone", &o);
                a.set_bone(static_cast<engine::human_bone>(b), &bone.transform());
            }
            a.set_controller(graph);
            a.set_apply_root_motion(true);
            animators.push_back(&a);
        }
    }
    void frame() {
        ++count;
        for (std::size_t i = 0; i < animators.size(); ++i) {
            engine::animator& a = *animators[i];
            // The offset of 7 frames per animal keeps the herd from changing gait in unison. At
            // count 100, animal 3 has phase 121 and walks, while animal 0 has phase 100. A full
            // cycle takes 240 frames, or 8 seconds of game time.
            const auto phase = static_cast<float>((count + i * 7) % 240);
            a.set_float(speed, phase < 80 ? 0.0f : (phase < 160 ? 1.5f : 4.0f));
            // Each animal is triggered once in 97 frames, on staggered frames: with 30 animals at
            // most one per frame, with 300 three or four.
            if ((count + i) % 97 == 0) a.set_trigger(attack);
            // Integer division holds the value for 50 frames, so each animal is alert for 50
            // frames in 150. Animal 1 is alert at counts 100 to 149, where 2 + 1 divides by 3.
            a.set_bool(alert, (count / 50 + i) % 3 == 0);
        }
        w.step(1.0f / 30.0f);
    }
    engine::world w;
    // Non-owning pointers to components that live in w.
    std::vector<engine::animator*> animators;
    std::size_t count = 0;
    // Hashed once at construction, so frame() sets parameters without hashing their names again.
    std::int32_t speed = engine::string_to_hash("Speed");
    std::int32_t attack = engine::string_to_hash("Attack");
    std::int32_t alert = engine::string_to_hash("Alert");
};

double seconds_per_frame(herd& h, int frames) {
    const auto start = clock_type::now();
    for (int f = 0; f < frames; ++f) h.frame();
    return std::chrono::duration<double>(clock_type::now() - start).count() / frames;
}

void animator_update(benchmark::State& state) {
    const auto n = static_cast<int>(state.range(0));
    herd anchor(n, false);
    for (int f = 0; f < 60; ++f) anchor.frame();
    const double anchor_seconds = seconds_per_frame(anchor, 2000);

    herd h(n, true);
    // These 600 frames cover two and a half speed cycles and at least six attack triggers per
    // animal. The allocation count is read only afterwards, which keeps set-up and warm-up out of
    // the result.
    for (int f = 0; f < 600; ++f) h.frame(); // every state, transition and event has run
    const std::size_t before = bench::allocations.load();
    std::size_t frames = 0;
    const auto start = clock_type::now();
    for (auto _ : state) {
        h.frame();
        ++frames;
    }
    const double each = std::chrono::duration<double>(clock_type::now() - start).count() / static_cast<double>(frames);
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(bench::allocations.load() - before) / static_cast<double>(frames));
    state.counters["characters"] = n;
    // Both figures are seconds per frame at the same n, so 0.0006 against 0.0001 gives 6.
    state.counters["ratio_to_bare_frame"] = each / anchor_seconds;
    state.counters["us_per_character"] = each * 1e6 / n;
}

BENCHMARK(animator_update)->Arg(30)->Arg(300)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
