// Herds of 10, 100, 300 and 1,000 tigers on the largest beast-hunt level, per frame of the whole play scene: copies
// of the level's first tiger spread over its hunting ground, each walking the tiger's loop out to the camp where
// the (unkillable) hunter stands and striking at him. Reports the herd's cost per enemy per frame (the frame less
// the bare level's) and heap allocations per frame after warm-up. Goal: the cost per enemy at 1,000 within 1.2x of
// that at 10, and 1,000 enemies under 2 ms a frame. Anchor, in the same program: the same level with no enemy.
// The layout is not of one density: the whole herd ends up packed round the hunter (the agents do not keep apart),
// so each tiger has about as many others within its strike's reach as the herd is large ("crowd_in_reach": the mean
// number of other tigers within a tiger's strike radius, at the end). Per enemy, the herd's work is the same at
// every size only when nothing a tiger does meets the crowd: its strike asks the hunter's colliders alone, and the
// broad phase leaves a mover in its cells as it is.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <string>
#include <vector>

#include "alloc_counter_impl.h"
#include "host_frames.h"
#include "content/host/game_host.h"
#include "content/scenes/gameplay_scene.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "framework/characters/health/fp_health.h"
#include "missions/EnemyScript.h"
#include "missions/FlyingAi.h"
#include "missions/GameController.h"
#include "missions/TimeUpScript.h"
#include "shell/PlayerPrefsHandler.h"

namespace {

constexpr int largest_level = 9;
constexpr float spacing = 2.5f; // metres between two copies

struct herd {
    explicit herd(int size) {
        host.store().set_int(PlayerPrefsHandler::PP_CurrentMode, content::beast_mode);
        host.store().set_int(std::to_string(content::beast_mode) + PlayerPrefsHandler::PP_CurrentLevel, largest_level);
        host.open("GamePlay");
        host.frame();
        GameController& game = *GameController::instance;
        auto* health = game.PlayerTransform->object().get_component<TarvikFPSRuntime::FPHealth>();
        health->maxHealth = 1 << 30;
        health->health = health->maxHealth;
        TimeUpScript::instance->SetLevelTime(1e6f);
        const std::vector<EnemyScript*> own = host.world().find_objects_of_type<EnemyScript>();
        for (FlyingAi* b : host.world().find_objects_of_type<FlyingAi>()) b->object().set_active(false);
        engine::scene_object& tiger = own.front()->object();
        const engine::vec3 home = tiger.transform().position();
        const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(size))));
        for (int i = 0; i < size; ++i) {
            const engine::vec3 at = home + engine::vec3{static_cast<float>(i % side - side / 2) * spacing, 0,
                                                        static_cast<float>(i / side - side / 2) * spacing};
            host.world().instantiate(tiger, at, tiger.transform().rotation(), tiger.transform().parent() != nullptr
                                                                                  ? &tiger.transform().parent()->object()
                                                                                  : nullptr);
        }
        for (EnemyScript* e : own) e->object().set_active(false);
        // Long enough for the herd to be out on its loops and at the camp.
        host.seconds(30);
    }
    content::game_host host;
};

// The mean number of other tigers within a tiger's strike radius.
double crowd_in_reach(const std::vector<EnemyScript*>& tigers) {
    if (tigers.empty()) return 0;
    std::size_t near = 0;
    for (const EnemyScript* a : tigers)
        for (const EnemyScript* b : tigers)
            if (a != b && engine::distance(a->transform().position(), b->transform().position()) <= a->OnAttackArea)
                ++near;
    return static_cast<double>(near) / static_cast<double>(tigers.size());
}

double seconds_per_frame(content::game_host& host, int frames) {
    const auto start = std::chrono::steady_clock::now();
    for (int f = 0; f < frames; ++f) host.frame();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / frames;
}

void hunt_herd_frame(benchmark::State& state) {
    const int size = static_cast<int>(state.range(0));
    double bare = 0;
    {
        herd none(0);
        bare = seconds_per_frame(none.host, 300);
    }
    herd h(size);
    const double each = bench::measured_frames(state, h.host);
    state.counters["ms_per_frame"] = each * 1e3;
    state.counters["bare_ms_per_frame"] = bare * 1e3;
    state.counters["us_per_enemy"] = (each - bare) / size * 1e6;
    const std::vector<EnemyScript*> tigers = h.host.world().find_objects_of_type<EnemyScript>();
    state.counters["enemies"] = static_cast<double>(tigers.size());
    state.counters["crowd_in_reach"] = crowd_in_reach(tigers);
}

BENCHMARK(hunt_herd_frame)->Arg(10)->Arg(100)->Arg(300)->Arg(1000)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

} // namespace

BENCHMARK_MAIN();
