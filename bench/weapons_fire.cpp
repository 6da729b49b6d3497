// The guns' cost per frame, with the heap allocations after warm-up counted inside the measured loop (expected 0):
//   weapons_rays         30 ray weapons firing every frame: 20 rifles (one ray each) and 10 shotguns (8 pellets),
//                        110 rays a frame at targets with health. Anchor: the same 110 rays cast straight through
//                        the physics world, timed in the same run; the counter ratio_to_raw_rays is weapons / anchor.
//   weapons_projectiles  10 launchers putting one pooled bullet each into the air every frame, which fly 20 frames
//                        into a wall and go back to their pool: 200 in flight. Anchor: 200 plain bodies flying the
//                        same way without weapons or pools; the counter ratio_to_plain_bodies is weapons / anchor.
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "alloc_counter_impl.h"
#include "engine/anim/animator.h"
#include "engine/app/statics.h"
#include "engine/audio/audio_source.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/sphere_collider.h"
#include "framework/characters/health/object_health.h"
#include "framework/weapons/ammo/weapon_default_reload_system.h"
#include "framework/weapons/shooting/weapon_physics_shooting_system.h"
#include "framework/weapons/shooting/weapon_ray_shooting_system.h"
#include "services/touch_controls.h"

namespace {

using namespace TarvikFPSRuntime;
constexpr float frame_seconds = 0.02f;
using Clock = std::chrono::steady_clock;

// A weapon at x that fires every frame for as long as the run goes on.
template <class Weapon>
Weapon& Armed(engine::world& w, float x) {
    engine::scene_object& gun = w.create_object("Gun");
    gun.set_active(false);
    gun.transform().set_position({x, 1, 0});
    gun.add_component<engine::animator>();
    gun.add_component<engine::audio_source>();
    auto& magazine = gun.add_component<WeaponDefaultReloadSystem>();
    magazine.maxAmmoCount = magazine.ammoCount = 1'000'000'000;
    auto& weapon = gun.add_component<Weapon>();
    weapon.firePoint = &w.create_object("Muzzle", &gun).transform();
    weapon.fireMode = WeaponShootingSystem::FireMode::Queue;
    weapon.queueFireRate = 0;
    weapon.queueCount = 1'000'000'000;
    weapon.fireSounds.normalFireSounds = {std::make_shared<engine::audio_clip>("Shot", 0.05f)};
    return weapon;
}

void Wall(engine::world& w, float z) {
    engine::scene_object& wall = w.create_object("Wall");
    wall.transform().set_position({0, 1, z});
    wall.add_component<engine::box_collider>(engine::vec3{200, 10, 1});
}

template <class Frame>
double NanosPerFrame(Frame frame, std::int64_t frames) {
    const Clock::time_point start = Clock::now();
    for (std::int64_t i = 0; i < frames; ++i) frame();
    return std::chrono::duration<double, std::nano>(Clock::now() - start).count() / static_cast<double>(frames);
}

void Report(benchmark::State& state, std::size_t allocated, double weapons_ns, double anchor_ns, const char* ratio) {
    const auto frames = static_cast<double>(state.iterations());
    state.counters["allocations_per_frame"] = static_cast<double>(allocated) / frames;
    state.counters["anchor_us_per_frame"] = anchor_ns / 1000.0;
    state.counters[ratio] = anchor_ns > 0 ? weapons_ns / anchor_ns : 0;
    if (allocated != 0) state.SkipWithError("heap allocation after warm-up");
}

void weapons_rays(benchmark::State& state) {
    engine::statics::reset_all();
    {
        engine::world w;
        for (int i = 0; i < 30; ++i) {
            engine::scene_object& target = w.create_object("Deer");
            target.transform().set_position({static_cast<float>(i) * 3, 1, 25});
            target.add_component<engine::box_collider>(engine::vec3{2, 2, 1});
            target.add_component<ObjectHealth>();
        }
        auto rounds = std::make_shared<BulletItem>();
        auto pellets = std::make_shared<BulletItem>();
        pellets->ballsNumber = 8;
        pellets->ballsVariance = 2;
        std::vector<WeaponRayShootingSystem*> guns;
        for (int i = 0; i < 30; ++i) {
            auto& gun = Armed<WeaponRayShootingSystem>(w, static_cast<float>(i) * 3);
            gun.bulletItem = i < 20 ? rounds : pellets;
            gun.object().set_active(true);
            guns.push_back(&gun);
        }
        services::touch_controls::current().hold("Shoot");
        // 4 s: every target dies early on, and the level-fail call each death schedules 3 s later has fired.
        for (int i = 0; i < 200; ++i) w.step(frame_seconds);

        const std::size_t before = bench::allocations.load();
        const Clock::time_point start = Clock::now();
        for (auto _ : state) w.step(frame_seconds);
        const double weapons_ns = std::chrono::duration<double, std::nano>(Clock::now() - start).count() /
                                  static_cast<double>(state.iterations());
        const std::size_t allocated = bench::allocations.load() - before;

        // The anchor: the frame's rays alone, from the same points, through the same world.
        engine::physics_world& physics = *engine::physics_world::current();
        engine::ray_hit hit;
        const double anchor_ns = NanosPerFrame(
            [&] {
                for (std::size_t g = 0; g < guns.size(); ++g) {
                    const int rays = g < 20 ? 1 : 8;
                    for (int r = 0; r < rays; ++r)
                        benchmark::DoNotOptimize(physics.ray_cast(
                            guns[g]->GetFirePoint()->position(), {0, 0, 1}, hit, 500,
                            {.layer_mask = engine::all_layers, .triggers = engine::trigger_interaction::ignore}));
                }
            },
            state.iterations());
        Report(state, allocated, weapons_ns, anchor_ns, "ratio_to_raw_rays");
        state.counters["rays_per_frame"] = 110;
    }
    engine::statics::reset_all();
}

engine::scene_object& Body(engine::world& w, bool as_template) {
    engine::scene_object& o = as_template ? w.create_template("Bullet") : w.create_object("Body");
    auto& body = o.add_component<engine::rigid_body>();
    body.set_use_gravity(false);
    body.set_mass(0.1f);
    o.add_component<engine::sphere_collider>(0.05f);
    return o;
}

void weapons_projectiles(benchmark::State& state) {
    engine::statics::reset_all();
    double weapons_ns = 0;
    std::size_t allocated = 0;
    {
        engine::world w;
        Wall(w, 8.5f);
        engine::scene_object& bulletTemplate = Body(w, true);
        auto& bullet = bulletTemplate.add_component<PhysicsBullet>();
        bullet.shellItem = std::make_shared<BulletItem>();
        bullet.shellItem->impulse = 2; // 20 m/s: 0.4 m a frame, 20 frames to the wall
        for (int i = 0; i < 10; ++i) {
            auto& launcher = Armed<WeaponPhysicsShootingSystem>(w, static_cast<float>(i) * 2);
            launcher.bullet = &bullet;
            launcher.impulseAmplifier = 0;
            launcher.object().set_active(true);
        }
        services::touch_controls::current().hold("Shoot");
        for (int i = 0; i < 100; ++i) w.step(frame_seconds);

        const std::size_t before = bench::allocations.load();
        const Clock::time_point start = Clock::now();
        for (auto _ : state) w.step(frame_seconds);
        weapons_ns = std::chrono::duration<double, std::nano>(Clock::now() - start).count() /
                     static_cast<double>(state.iterations());
        allocated = bench::allocations.load() - before;
        state.counters["in_flight"] = static_cast<double>(w.find_objects_of_type<PhysicsBullet>().size());
    }
    engine::statics::reset_all();
    double anchor_ns = 0;
    {
        // The anchor: 200 bodies at the same speed, each put back at the start when it reaches the wall's distance.
        engine::world w;
        Wall(w, 8.5f);
        std::vector<engine::rigid_body*> bodies;
        for (int i = 0; i < 200; ++i) {
            engine::scene_object& o = Body(w, false);
            o.transform().set_position({static_cast<float>(i % 10) * 2, 1, 0.4f * static_cast<float>(i / 10)});
            bodies.push_back(o.get_component<engine::rigid_body>());
            bodies.back()->set_velocity({0, 0, 20});
        }
        for (int i = 0; i < 100; ++i) w.step(frame_seconds);
        anchor_ns = NanosPerFrame(
            [&] {
                for (engine::rigid_body* b : bodies)
                    if (b->position().z > 7.9f) {
                        b->set_position({b->position().x, 1, 0});
                        b->set_velocity({0, 0, 20});
                    }
                w.step(frame_seconds);
            },
            state.iterations());
    }
    engine::statics::reset_all();
    Report(state, allocated, weapons_ns, anchor_ns, "ratio_to_plain_bodies");
}

BENCHMARK(weapons_rays)->Unit(benchmark::kMicrosecond);
BENCHMARK(weapons_projectiles)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
