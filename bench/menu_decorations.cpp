// The vehicle menu's decorations and movers together (the drifting clouds, the turning show car and its four
// wheels, the shine on the calendar button, the music component, the intro helpers, the paint picker and the empty
// components), per frame of the whole menu scene. Goal: under 5 % of the scene's frame; no heap allocation per
// frame once warm.
// Anchor, in the same program: the same menu with every decoration switched off, so the share is their own.
#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <string_view>

#include "alloc_counter_impl.h"
#include "content/host/game_host.h"
#include "engine/core/world.h"
#include "shell/PlayShineEffect.h"

namespace {

constexpr int measured_frames = 3000;
// The decorated objects of the menu, by name.
constexpr std::array<std::string_view, 5> decorations{"MenuClouds", "ShowCar", "SoundsManager", "MenuIntro",
                                                      "PaintPicker"};

struct menu {
    explicit menu(bool decorated) {
        host.open("MainMenuDunmoor");
        host.frame();
        if (!decorated) {
            for (std::string_view name : decorations)
                if (engine::scene_object* o = host.world().find(name)) o->set_active(false);
            for (PlayShineEffect* s : host.world().find_objects_of_type<PlayShineEffect>()) s->set_enabled(false);
        }
        host.seconds(2);
    }
    double seconds_per_frame(int frames) {
        const auto start = std::chrono::steady_clock::now();
        for (int f = 0; f < frames; ++f) host.frame();
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / frames;
    }
    content::game_host host;
};

void menu_decorations_frame(benchmark::State& state) {
    double bare = 0;
    {
        menu m(false);
        bare = m.seconds_per_frame(measured_frames);
    }
    menu m(true);
    const std::size_t before = bench::allocations.load();
    std::size_t frames = 0;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        m.host.frame();
        ++frames;
    }
    const double each =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / static_cast<double>(frames);
    state.counters["allocs_per_frame"] =
        static_cast<double>(bench::allocations.load() - before) / static_cast<double>(frames);
    state.counters["us_per_frame"] = each * 1e6;
    state.counters["bare_us_per_frame"] = bare * 1e6;
    state.counters["decorations_share"] = (each - bare) / each;
    state.counters["ratio_to_goal_5pct"] = (each - bare) / each / 0.05;
}

BENCHMARK(menu_decorations_frame)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

} // namespace

BENCHMARK_MAIN();
