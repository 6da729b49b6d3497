// The HUD and the crosshair of one hunter with 30 animals in view, per frame of the whole play scene: the beast
// hunt's largest level with its herd copied up to 30 animals standing 15 to 45 m in front of the hunter, his rifle
// up and firing in taps (the HUD's counts change, the crosshair widens, marks a hit now and then and turns red on
// the animal in the line of fire). Measured twice in the same run, frame blocks interleaved: with the hunter's
// HUD manager, damage overlay and crosshair on, and with the three switched off (the same frame without them);
// ratio_to_without is the first over the second. Goal: under 1.1. The heap allocations of each kind of block are
// counted apart: none either way once the warm-up has brought the scene's lists to their most at once.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "alloc_counter_impl.h"
#include "content/data/decals.h"
#include "content/host/game_host.h"
#include "content/scenes/gameplay_scene.h"
#include "engine/core/world.h"
#include "framework/characters/controller/fp_c_controller.h"
#include "framework/characters/health/fp_health.h"
#include "framework/core/pooling/pool_manager.h"
#include "framework/ui/crosshair.h"
#include "framework/ui/health_damage_camera.h"
#include "framework/ui/hud_manager.h"
#include "framework/weapons/ammo/weapon_reload_system.h"
#include "missions/EnemyScript.h"
#include "missions/GameController.h"
#include "missions/TimeUpScript.h"
#include "services/touch_controls.h"
#include "shell/PlayerPrefsHandler.h"

namespace {

constexpr int largest_level = 9;
constexpr int animals_in_view = 30;
constexpr int block = 50;               // frames per measured block
constexpr int tap_frames = 18;          // frames between two presses of the trigger
constexpr float aim_window = 0.5f;      // degrees either way the hunter lets his aim wander
constexpr int warm_round_frames = 1200; // 20 s of play: half with the HUD on, half off
constexpr int max_warm_rounds = 30;     // 10 minutes of play at most

struct hunt {
    hunt() {
        host.store().set_int(PlayerPrefsHandler::PP_CurrentMode, content::beast_mode);
        host.store().set_int(std::to_string(content::beast_mode) + PlayerPrefsHandler::PP_CurrentLevel, largest_level);
        host.open("GamePlay");
        host.frame();
        GameController& game = *GameController::instance;
        engine::scene_object& hunter = game.PlayerTransform->object();
        auto* health = hunter.get_component<TarvikFPSRuntime::FPHealth>();
        health->maxHealth = 1 << 30;
        health->health = health->maxHealth;
        TimeUpScript::instance->SetLevelTime(1e6f);
        host.seconds(12); // the story typed, the rifle up
        // The herd copied up to 30, held in a fan in front of the hunter, never dying.
        std::vector<EnemyScript*> herd = host.world().find_objects_of_type<EnemyScript>();
        const engine::transform& eye = hunter.transform();
        for (int i = 0; i < animals_in_view; ++i) {
            EnemyScript* animal = i < static_cast<int>(herd.size()) ? herd[static_cast<std::size_t>(i)]
                                                                    : &host.world().instantiate(*herd.front());
            const float row = static_cast<float>(i / 10), column = static_cast<float>(i % 10) - 4.5f;
            animal->transform().set_position(eye.position() + eye.forward() * (15 + row * 15) +
                                             eye.right() * (column * 3));
            animal->isMoving = false;
            animal->FollowWaypoints = false;
            animal->maxHealth = 1 << 30;
            animal->currentHealth = animal->maxHealth;
        }
        const auto guns = host.world().find_objects_of_type<TarvikFPSRuntime::WeaponReloadSystem>();
        for (auto* g : guns) g->maxAmmoCount = g->ammoCount = 1 << 30;
        for (auto* c : host.world().find_objects_of_type<TarvikFPSRuntime::UI::Crosshair>()) crosshair.emplace_back(*c);
        for (auto* h : host.world().find_objects_of_type<TarvikFPSRuntime::UI::HUDManager>()) hud.emplace_back(*h);
        for (auto* o : host.world().find_objects_of_type<TarvikFPSRuntime::UI::HealthDamageCamera>())
            overlay.emplace_back(*o);
        look = &hunter.get_component<TarvikFPSRuntime::FPCController>()->GetCameraControl();
        aim = look->GetDesiredVector();
        look->SetVerticalRotationLimits(TarvikFPSRuntime::RangedFloat(aim.y - aim_window, aim.y + aim_window, -90, 90));
        look->ClampVerticalRotation(true);
        fill_mark_pools();
        warm();
    }
    // A long hunt's mark pools have grown to the most marks of one kind it had out at once: here every tap's mark
    // for a mark's life, all of one kind at worst. Filled at once, instead of playing the minutes that take them
    // there, so that the measured frames neither copy nor destroy a mark.
    void fill_mark_pools() {
        const int most = static_cast<int>(std::ceil(content::impact_mark_seconds * 60 / tap_frames)) + 1;
        auto* pools = TarvikFPSRuntime::PoolManager::Instance();
        for (const content::impact_surface& row : content::impact_surfaces)
            for (std::string_view mark : row.marks)
                if (pools->ContainsContainer(mark))
                    pools->ReallocateContainer(mark, TarvikFPSRuntime::PoolManager::Allocator::Free, most);
    }
    // Taps of the trigger: a press every 18 frames. The look's recoil eases back a little past where it started
    // after each tap, so over minutes of fire the aim would walk off across the row and each animal newly in the
    // line of fire would grow its list of children as marks pile onto it; the hunter holds his aim within a
    // degree or two, as a player keeps the herd in his sights, so the measured frames are a steady hunt.
    void frame() {
        if (++tick % tap_frames == 0) services::touch_controls::current().press("Shoot");
        look->ClampHorizontalRotation(aim.x - aim_window, aim.x + aim_window);
        host.frame();
    }
    // Until a round of both kinds of frame allocates nothing: the scene's lists (the broad phase's cells, the
    // children of an animal as marks pile onto it) grow only at a new most-at-once, rarer as the hunt goes on.
    void warm() {
        for (int round = 0; round < max_warm_rounds; ++round) {
            const std::size_t before = bench::allocations.load();
            for (bool on : {false, true}) {
                shown(on);
                for (int f = 0; f < warm_round_frames / 2; ++f) frame();
            }
            warm_frames += warm_round_frames;
            if (round > 0 && bench::allocations.load() == before) return;
        }
    }
    void shown(bool on) {
        for (auto& c : crosshair) c->set_enabled(on);
        for (auto& h : hud) h->set_enabled(on);
        for (auto& o : overlay) o->set_enabled(on);
    }
    content::game_host host;
    std::vector<engine::handle<TarvikFPSRuntime::UI::Crosshair>> crosshair;
    std::vector<engine::handle<TarvikFPSRuntime::UI::HUDManager>> hud;
    std::vector<engine::handle<TarvikFPSRuntime::UI::HealthDamageCamera>> overlay;
    TarvikFPSRuntime::CameraControl* look = nullptr;
    engine::vec2 aim; // the look's yaw and pitch when the fire starts, degrees
    long tick = 0;
    long warm_frames = 0;
};

double timed_block(hunt& h) {
    const auto start = std::chrono::steady_clock::now();
    for (int f = 0; f < block; ++f) h.frame();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void hud_and_crosshair_frame(benchmark::State& state) {
    hunt h;
    double with = 0, without = 0;
    long blocks = 0;
    std::size_t allocated_with = 0, allocated_without = 0;
    for (auto _ : state) {
        h.shown(true);
        std::size_t before = bench::allocations.load();
        with += timed_block(h);
        allocated_with += bench::allocations.load() - before;
        h.shown(false);
        before = bench::allocations.load();
        without += timed_block(h);
        allocated_without += bench::allocations.load() - before;
        ++blocks;
    }
    h.shown(true);
    const double frames = static_cast<double>(blocks * block);
    state.counters["allocs_per_frame_with"] = static_cast<double>(allocated_with) / frames;
    state.counters["allocs_per_frame_without"] = static_cast<double>(allocated_without) / frames;
    state.counters["us_per_frame_with"] = with / frames * 1e6;
    state.counters["us_per_frame_without"] = without / frames * 1e6;
    state.counters["ratio_to_without"] = without > 0 ? with / without : 0;
    state.counters["warm_frames"] = static_cast<double>(h.warm_frames);
    state.counters["crosshairs"] = static_cast<double>(h.crosshair.size());
    state.counters["enemies"] = static_cast<double>(h.host.world().find_objects_of_type<EnemyScript>().size());
}

BENCHMARK(hud_and_crosshair_frame)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace

BENCHMARK_MAIN();
