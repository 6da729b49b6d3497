// The rigid-body hunter against the walking hunter on the same hunting level and the same moves (beast hunt,
// level 1, its herd switched off; the hunter runs a wide circle on the open hunting ground, away from the camp's
// stand and helipad, turning as he goes), per frame of the whole play scene. Goal: the rigid-body player's frame within 1.5 x the walking player's; no heap allocation per
// frame once warm, in either.
// Anchor, in the same program: the same scene with the walking hunter. "own" counts compare each hunter's own cost,
// the frame less the frame of the same scene with the hunter switched off.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "alloc_counter_impl.h"
#include "content/data/hunts.h"
#include "content/host/game_host.h"
#include "content/parts/hunting_terrain.h"
#include "content/parts/walking_player.h"
#include "engine/core/world.h"
#include "framework/characters/controller/fp_r_controller.h"
#include "missions/EnemyScript.h"
#include "missions/FlyingAi.h"
#include "missions/GameController.h"
#include "missions/TimeUpScript.h"
#include "services/touch_controls.h"
#include "shell/PlayerPrefsHandler.h"

namespace {

constexpr int level = 1;
constexpr int measured_frames = 1200;
constexpr engine::vec3 open_ground{-40, 0, 80}; // between the camp and the level's herd

enum class hunter_body { none, walking, rigid };

struct scene {
    explicit scene(hunter_body body) {
        host.store().set_int(PlayerPrefsHandler::PP_CurrentMode, content::beast_mode);
        host.store().set_int(std::to_string(content::beast_mode) + PlayerPrefsHandler::PP_CurrentLevel, level);
        host.store().set_int(content::rigid_body_player_key, body == hunter_body::rigid ? 1 : 0);
        host.open("GamePlay");
        host.frame();
        TimeUpScript::instance->SetLevelTime(1e6f);
        for (EnemyScript* e : host.world().find_objects_of_type<EnemyScript>()) e->object().set_active(false);
        for (FlyingAi* b : host.world().find_objects_of_type<FlyingAi>()) b->object().set_active(false);
        engine::transform& hunter = *GameController::instance->PlayerTransform;
        if (body == hunter_body::none) hunter.object().set_active(false);
        hunter.set_position(content::on_hunting_ground(open_ground) + engine::vec3{0, 2, 0});
        services::touch_controls& touch = services::touch_controls::current();
        touch.set_axis("Vertical", 1);
        touch.set_axis("Mouse X", 0.4f);
        host.seconds(30); // past the opening and the checkpoint cut-scenes; the hunter is running his circle
    }
    double seconds_per_frame(int frames) {
        const auto start = std::chrono::steady_clock::now();
        for (int f = 0; f < frames; ++f) host.frame();
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / frames;
    }
    content::game_host host;
};

void rigid_body_player_frame(benchmark::State& state) {
    double bare = 0, walking = 0, walking_allocs = 0;
    {
        scene s(hunter_body::none);
        bare = s.seconds_per_frame(measured_frames);
    }
    {
        scene s(hunter_body::walking);
        const std::size_t before = bench::allocations.load();
        walking = s.seconds_per_frame(measured_frames);
        walking_allocs = static_cast<double>(bench::allocations.load() - before) / measured_frames;
    }
    scene s(hunter_body::rigid);
    const std::size_t before = bench::allocations.load();
    std::size_t frames = 0;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        s.host.frame();
        ++frames;
    }
    const double each =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / static_cast<double>(frames);
    state.counters["allocs_per_frame"] =
        static_cast<double>(bench::allocations.load() - before) / static_cast<double>(frames);
    state.counters["walking_allocs_per_frame"] = walking_allocs;
    state.counters["us_per_frame"] = each * 1e6;
    state.counters["walking_us_per_frame"] = walking * 1e6;
    state.counters["ratio_to_walking"] = each / walking;
    state.counters["own_ratio_to_walking"] = (each - bare) / (walking - bare);
    state.counters["ratio_to_goal_1.5"] = each / walking / 1.5;
    const engine::vec3 at = GameController::instance->PlayerTransform->position();
    state.counters["rigid_height_above_ground"] = at.y - content::hunting_ground_height(at.x, at.z);
    state.counters["rigid_speed"] = GameController::instance->PlayerTransform->object()
                                        .get_component<TarvikFPSRuntime::FPRController>()->GetVelocity().length();
}

BENCHMARK(rigid_body_player_frame)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

} // namespace

BENCHMARK_MAIN();
