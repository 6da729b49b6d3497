// The largest hunting level (beast hunt, level 10: four tigers and a vulture) with every enemy alive, per frame of
// the whole play scene (terrain, walking player, guns): the tigers prowl out to the camp where the hunter stands
// and strike at him, the vulture dives at him. Goal: under 1 ms per frame on one core, no heap allocation once warm.
// Anchor, in the same program: the same level and scene with the herd switched off (the scene's own frame), so the
// ratio is the herd's share.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "alloc_counter_impl.h"
#include "host_frames.h"
#include "content/host/game_host.h"
#include "content/scenes/gameplay_scene.h"
#include "engine/core/world.h"
#include "framework/characters/health/fp_health.h"
#include "missions/EnemyScript.h"
#include "missions/FlyingAi.h"
#include "missions/GameController.h"
#include "missions/TimeUpScript.h"
#include "shell/PlayerPrefsHandler.h"

namespace {

constexpr int largest_level = 9;

struct hunt {
    explicit hunt(bool herd_on) {
        host.store().set_int(PlayerPrefsHandler::PP_CurrentMode, content::beast_mode);
        host.store().set_int(std::to_string(content::beast_mode) + PlayerPrefsHandler::PP_CurrentLevel, largest_level);
        host.open("GamePlay");
        host.frame();
        GameController& game = *GameController::instance;
        // The spawned hunter stands at the camp; strikes land on him but never kill, so the herd stays at work.
        hunter_health = game.PlayerTransform->object().get_component<TarvikFPSRuntime::FPHealth>();
        hunter_health->maxHealth = 1 << 30;
        hunter_health->health = hunter_health->maxHealth;
        // The clock must not end the level while it is measured.
        TimeUpScript::instance->SetLevelTime(1e6f);
        if (!herd_on) {
            for (EnemyScript* e : host.world().find_objects_of_type<EnemyScript>()) e->object().set_active(false);
            for (FlyingAi* b : host.world().find_objects_of_type<FlyingAi>()) b->object().set_active(false);
        }
        // Long enough for the tigers to reach the camp and strike.
        host.seconds(60);
    }
    content::game_host host;
    TarvikFPSRuntime::FPHealth* hunter_health = nullptr;
};

double seconds_per_frame(hunt& h, int frames) {
    const auto start = std::chrono::steady_clock::now();
    for (int f = 0; f < frames; ++f) h.host.frame();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / frames;
}

void hunting_level_frame(benchmark::State& state) {
    double anchor = 0;
    {
        hunt bare(false);
        anchor = seconds_per_frame(bare, 600);
    }

    hunt h(true);
    const long struck_before = h.hunter_health->GetHealth();
    const double each = bench::measured_frames(state, h.host);
    state.counters["ms_per_frame"] = each * 1e3;
    state.counters["ratio_to_goal_1ms"] = each / 1e-3;
    state.counters["ratio_to_bare_level"] = each / anchor;
    state.counters["enemies"] = static_cast<double>(h.host.world().find_objects_of_type<EnemyScript>().size() +
                                                    h.host.world().find_objects_of_type<FlyingAi>().size());
    state.counters["level_running"] = h.host.world().time().time_scale == 1 ? 1 : 0;
    state.counters["damage_taken"] = static_cast<double>(struck_before - h.hunter_health->GetHealth());
}

BENCHMARK(hunting_level_frame)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

} // namespace

BENCHMARK_MAIN();
