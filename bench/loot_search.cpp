// The hunter's loot search in the first beast hunt with 100 loot objects round him and 20 spawners at the camp
// (each with a character whose respawn rule its handler asks every frame): one search pass (the ray from the eyes,
// the loot object found engaged and the one before released) as the eyes sweep round the ring, so that nearly every
// pass moves from one loot object to the next. Anchor, in the same program: a plain overlap of a sphere of the
// search's reach at the eyes, into a list kept between calls. Goal: the pass within 1.5x the overlap; no heap
// allocation per pass, nor per frame of the level, once warm.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "alloc_counter_impl.h"
#include "content/data/hunts.h"
#include "content/host/game_host.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_world.h"
#include "framework/characters/health/character_health.h"
#include "framework/characters/health/fp_health.h"
#include "framework/characters/spawn/on_death_respawn_logic.h"
#include "framework/characters/spawn/spawn_manager.h"
#include "framework/core/values/lnc.h"
#include "framework/weapons/loot/loot_health_kit.h"
#include "framework/weapons/loot/loot_object_system.h"
#include "missions/GameController.h"
#include "missions/TimeUpScript.h"
#include "shell/PlayerPrefsHandler.h"

namespace {

using engine::vec3;
constexpr int loot_objects = 100;
constexpr int spawners = 20;
constexpr float ring = 2.5f; // metres from the eyes

struct level {
    level() {
        host.store().set_int(PlayerPrefsHandler::PP_CurrentMode, content::beast_mode);
        host.store().set_int(std::to_string(content::beast_mode) + PlayerPrefsHandler::PP_CurrentLevel, 0);
        host.open("GamePlay");
        host.frame();
        engine::world& w = host.world();
        TimeUpScript::instance->SetLevelTime(1e6f);
        engine::transform* player = GameController::instance->PlayerTransform.get();
        // Never hurt to death, and at full health: every kit stays where it is ("FULL").
        auto* health = player->object().get_component<TarvikFPSRuntime::FPHealth>();
        health->maxHealth = 1 << 30;
        health->health = health->maxHealth;
        search = player->object().get_component<TarvikFPSRuntime::LootObjectSystem>();
        search->set_enabled(false); // its own routine keeps running; the measured passes come on top
        eyes = search->GetSearchPoint();
        const vec3 at = eyes->position();
        for (int i = 0; i < loot_objects; ++i) {
            const float a = 6.2831853f * static_cast<float>(i) / loot_objects;
            engine::scene_object& o = w.create_object("BenchKit");
            o.transform().set_position(at + vec3{std::sin(a) * ring, 0, std::cos(a) * ring});
            o.add_component<engine::box_collider>(vec3{0.2f, 0.3f, 0.2f});
            engine::scene_object& mesh = w.create_object("Mesh", &o);
            o.add_component<TarvikFPSRuntime::LootHealthKit>().objectMesh = mesh;
        }
        engine::scene_object& dummy = w.create_template("BenchDummy");
        dummy.add_component<TarvikFPSRuntime::CharacterHealth>();
        for (int s = 0; s < spawners; ++s) {
            engine::scene_object& o = w.create_object("BenchSpawner");
            o.transform().set_position({static_cast<float>(s) - 10, 0, 10});
            auto item = std::make_shared<TarvikFPSRuntime::SpawnSettings>();
            item->target = &dummy;
            item->points = {o.transform()};
            item->respawnLogic = std::make_shared<TarvikFPSRuntime::OnDeathRespawnLogic>();
            o.add_component<TarvikFPSRuntime::SpawnManager>().spawnItems = {item};
        }
        host.seconds(2);
    }
    // The eyes turn a loot object's width further round the ring.
    void turn() {
        yaw += 360.0f / loot_objects;
        eyes->set_rotation(engine::quat::euler(0, yaw, 0));
    }

    content::game_host host;
    TarvikFPSRuntime::LootObjectSystem* search = nullptr;
    engine::transform* eyes = nullptr;
    float yaw = 0;
};

void loot_search_pass(benchmark::State& state) {
    level l;
    engine::physics_world& physics = *engine::physics_world::current();
    std::vector<engine::collider*> found;
    const engine::query_filter filter{.layer_mask = TarvikFPSRuntime::LNC::IgnorePlayer(),
                                      .triggers = engine::trigger_interaction::ignore};
    constexpr int rounds = 200000;
    // The anchor: the overlap of the search's reach at the eyes, as the eyes sweep the same way.
    for (int i = 0; i < 1000; ++i) physics.overlap_sphere(l.eyes->position(), l.search->searchDistance, found, filter);
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < rounds; ++i) {
        l.turn();
        physics.overlap_sphere(l.eyes->position(), l.search->searchDistance, found, filter);
        benchmark::DoNotOptimize(found.data());
    }
    const double overlap = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / rounds;

    for (int i = 0; i < 1000; ++i) {
        l.turn();
        l.search->Search();
    }
    const std::size_t before = bench::allocations.load();
    std::size_t passes = 0;
    start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        l.turn();
        l.search->Search();
        ++passes;
    }
    const double each =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / static_cast<double>(passes);
    state.counters["allocs_per_pass"] =
        static_cast<double>(bench::allocations.load() - before) / static_cast<double>(passes);
    state.counters["ns_per_pass"] = each * 1e9;
    state.counters["ns_per_overlap"] = overlap * 1e9;
    state.counters["ratio_to_overlap"] = each / overlap;
    state.counters["in_sight"] = l.search->GetLootObjectInSight() != nullptr ? 1 : 0;

    // The level's own frames with the 100 loot objects and the 20 spawners' handlers, searched every frame.
    l.search->set_enabled(true);
    l.search->searchRate = 0;
    l.host.seconds(1);
    const std::size_t frames_before = bench::allocations.load();
    constexpr int frames = 300;
    for (int f = 0; f < frames; ++f) {
        l.turn();
        l.host.frame();
    }
    state.counters["allocs_per_frame"] =
        static_cast<double>(bench::allocations.load() - frames_before) / static_cast<double>(frames);
}

BENCHMARK(loot_search_pass)->Unit(benchmark::kNanosecond)->MinTime(1.0);

} // namespace

BENCHMARK_MAIN();
