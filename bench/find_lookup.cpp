// Look-ups by name, tag and type, and a component look-up by type, in worlds of N objects: each should cost the
// same at every N. Anchor: a lookup of the same name in a plain hash map from names to objects, in the same
// program; each benchmark reports its time per look-up and the ratio to the anchor.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <unordered_map>

#include "alloc_counter_impl.h"
#include "engine/core/world.h"

namespace {

class filler : public engine::component_of<filler> {};
class marker : public engine::component_of<marker> {};
class part_a : public engine::component_of<part_a> {};
class part_b : public engine::component_of<part_b> {};
class part_c : public engine::component_of<part_c> {};

// N named objects with a component each, a tenth of them tagged, and one target in the middle.
struct scene {
    explicit scene(int n) {
        for (int i = 0; i < n; ++i) {
            auto& o = w.create_object("object " + std::to_string(i));
            o.add_component<filler>();
            if (i % 10 == 0) o.set_tag("Prop");
            if (i == n / 2) {
                target = &w.create_object("target");
                target->set_tag("Target");
                target->add_component<part_a>();
                target->add_component<part_b>();
                target->add_component<part_c>();
                target->add_component<filler>();
                target->add_component<marker>();
            }
        }
        w.step(1.0f / 60.0f);
    }
    engine::world w;
    engine::scene_object* target = nullptr;
};

double anchor_ns() {
    static const double ns = [] {
        std::unordered_map<std::string, int*> names;
        int sink = 0;
        for (int i = 0; i < 10000; ++i) names.emplace("object " + std::to_string(i), &sink);
        names.emplace("target", &sink);
        const std::string key = "target";
        constexpr int rounds = 2000000;
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < rounds; ++i) benchmark::DoNotOptimize(names.find(key));
        const std::chrono::duration<double, std::nano> took = std::chrono::steady_clock::now() - start;
        return took.count() / rounds;
    }();
    return ns;
}

template <class Look>
void measure(benchmark::State& state, Look look) {
    scene s(static_cast<int>(state.range(0)));
    const std::size_t before = bench::allocations.load();
    std::size_t looks = 0;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        benchmark::DoNotOptimize(look(s));
        ++looks;
    }
    const std::chrono::duration<double, std::nano> took = std::chrono::steady_clock::now() - start;
    const double per_look = took.count() / static_cast<double>(looks);
    state.counters["ns_per_lookup"] = per_look;
    state.counters["ratio_to_anchor"] = per_look / anchor_ns();
    state.counters["allocs_per_lookup"] =
        static_cast<double>(bench::allocations.load() - before) / static_cast<double>(looks);
}

void find_by_name(benchmark::State& state) {
    measure(state, [](scene& s) { return s.w.find("target"); });
}
void find_by_tag(benchmark::State& state) {
    measure(state, [](scene& s) { return s.w.find_with_tag("Target"); });
}
void find_by_type(benchmark::State& state) {
    measure(state, [](scene& s) { return s.w.find_object_of_type<marker>(); });
}
void component_by_type(benchmark::State& state) {
    measure(state, [](scene& s) { return s.target->get_component<marker>(); });
}

BENCHMARK(find_by_name)->Arg(100)->Arg(1000)->Arg(10000)->Arg(100000);
BENCHMARK(find_by_tag)->Arg(100)->Arg(1000)->Arg(10000)->Arg(100000);
BENCHMARK(find_by_type)->Arg(100)->Arg(1000)->Arg(10000)->Arg(100000);
BENCHMARK(component_by_type)->Arg(100)->Arg(1000)->Arg(10000)->Arg(100000);

} // namespace

BENCHMARK_MAIN();
