// Footsteps of 300 walkers on a ground of two surfaces (a painted terrain and a gravel yard), each a step every
// 0.5 s, their clips looked up by the surface under them. Anchor, in the same program: the walkers' surface rays
// alone, one straight down per walker per frame, as if every frame were a step; the ratio shows what the timing
// saves. Reports heap allocations per frame after warm-up (expected: 0).
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

#include "alloc_counter_impl.h"
#include "engine/app/statics.h"
#include "engine/audio/audio_source.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_queries.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/ray_hit.h"
#include "engine/terrain/terrain.h"
#include "engine/terrain/terrain_data.h"
#include "framework/characters/footsteps/footstep_sound_system.h"
#include "framework/core/mapping/footstep_mapping.h"
#include "framework/core/terrain/terrain_manager.h"
#include "framework/core/values/tnc.h"

namespace {

using engine::vec3;
using clock_type = std::chrono::steady_clock;
using TarvikFPSRuntime::FootstepSounds;

constexpr int walkers = 300;
constexpr float frame_time = 1.0f / 60.0f;

// A walker at a steady 2 m/s, always on the ground.
class Walker : public engine::component_of<Walker, TarvikFPSRuntime::FootstepSoundSystem> {
public:
    // The three overrides give fixed answers, so each walker's state is the same on every frame
    // and the cost measured does not hang on movement or landings.
    bool IsJumped() override { return false; }
    bool IsGrounded() override { return true; }
    vec3 GetVelocity() override { return {2, 0, 0}; }
};

// Each call makes a new list of four separate clips that share a name and the length 0.2, so no
// two surfaces or kinds of sound share a list. Four entries give both play orders something to
// choose between.
FootstepSounds::Clips clips(const char* name) {
    auto c = std::make_shared<std::vector<FootstepSounds::Clip>>();
    for (int i = 0; i < 4; ++i) c->push_back(std::make_shared<engine::audio_clip>(name, 0.2f));
    return c;
}

// The world is declared before the physics world because the latter is built from it; members are
// also destroyed in reverse, so physics goes before the world it refers to. The pointers in `at`
// are not owned: they point at transforms of objects in `w` and hold only while those objects
// live.
struct field {
    field() {
        engine::statics::reset_all();
        w.begin_build();
        auto grass = std::make_shared<engine::texture>("Savanna Grass", 1, 1);
        auto earth = std::make_shared<engine::texture>("Dry Earth", 1, 1);
        auto data = std::make_shared<engine::terrain_data>("Savanna");
        data->set_size({100, 10, 100});
        data->set_layers({{"Savanna Grass", grass}, {"Dry Earth", earth}});
        data->set_alphamap_size(16, 16);
        // Paints a checkerboard of 4 by 4 cell squares with full weight on one layer. Cell (5, 0)
        // gives (1 + 0) % 2 = 1, Dry Earth; cell (5, 4) gives (1 + 1) % 2 = 0, Savanna Grass.
        for (int z = 0; z < 16; ++z)
            for (int x = 0; x < 16; ++x) data->set_weight(x, z, (x / 4 + z / 4) % 2, 1);
        auto& ground = w.create_object("Savanna");
        ground.set_tag(std::string(TarvikFPSRuntime::TNC::Terrain));
        ground.add_component<engine::terrain>(data);
        // The box is 0.1 thick and centred at -0.05, which puts its top at height 0. The yard
        // below has the same thickness and height, so both grounds are level and meet at x = 0.
        ground.add_component<engine::box_collider>(vec3{100, 0.1f, 100}, vec3{50, -0.05f, 50});
        auto gravel = engine::physic_material::make("Gravel");
        auto& yard = w.create_object("Yard");
        yard.transform().set_position({-50, -0.05f, 50});
        yard.add_component<engine::box_collider>(vec3{100, 0.1f, 100}).set_material(gravel);
        w.create_object("Terrains").add_component<TarvikFPSRuntime::TerrainManager>();
        mapping = std::make_shared<TarvikFPSRuntime::FootstepMapping>();
        // The keys are the very objects the ground is made of: the two layer textures and the
        // yard's physic material. A new texture with the same name would be a different key
        // object.
        mapping->SetValue(grass, {clips("Grass"), clips("Grass jump"), clips("Grass land")});
        mapping->SetValue(earth, {clips("Earth"), clips("Earth jump"), clips("Earth land")});
        mapping->SetValue(gravel, {clips("Gravel"), clips("Gravel jump"), clips("Gravel land")});
        for (int i = 0; i < walkers; ++i) {
            auto& o = w.create_object("Walker");
            // Twenty columns by fifteen rows: x runs from -95 to 85.5 and z from 5 to 89. Walker
            // 47 has column 7 and row 2, so it stands at (-28.5, 1, 17), on the gravel. Columns 0
            // to 9 are over the yard, the later ones at or beyond the seam at x = 0.
            o.transform().set_position({static_cast<float>(i % 20) * 9.5f - 95, 1, static_cast<float>(i / 20) * 6 + 5});
            o.add_component<engine::audio_source>();
            auto& steps = o.add_component<Walker>();
            steps.footstepMapping = mapping;
            // From height 1 a reach of 2 passes the ground's top at 0. The anchor's rays use the
            // same length, so change both together.
            steps.range = 2;
            steps.footStepIntervals = {{0.5f, 1, 9}};
            steps.playSoundType =
                i % 2 == 0 ? TarvikFPSRuntime::PlaySoundType::Sequential : TarvikFPSRuntime::PlaySoundType::Random;
            at.push_back(&o.transform());
        }
        w.end_build();
    }
    engine::world w;
    engine::physics_world physics{w};
    std::shared_ptr<TarvikFPSRuntime::FootstepMapping> mapping;
    std::vector<engine::transform*> at;
};

void footsteps_of_300_walkers(benchmark::State& state) {
    field f;
    // Five seconds of play, ten step intervals per walker, before anything is measured, so that
    // first-time growth stays out of the allocation count.
    for (int i = 0; i < 300; ++i) f.w.step(frame_time);
    // The anchor: the surface rays alone.
    long hits = 0;
    // Casts one ray per walker with the footstep system's default ground layer and triggers
    // ignored. The hits are summed and later handed to DoNotOptimize so that the casts cannot be
    // dropped as unused.
    const auto rays = [&] {
        engine::ray_hit hit;
        for (engine::transform* t : f.at)
            hits += engine::physics::ray_cast(t->position(), {0, -1, 0}, hit, 2,
                                              {TarvikFPSRuntime::FootstepSoundSystem::DefaultGroundLayer,
                                               engine::trigger_interaction::ignore})
                        ? 1
                        : 0;
    };
    const auto r0 = clock_type::now();
    for (int i = 0; i < 300; ++i) rays();
    // 300 rounds of 300 rays are timed, and dividing by the rounds gives seconds per frame's worth
    // of rays, the same unit as `each` below.
    const double rays_each = std::chrono::duration<double>(clock_type::now() - r0).count() / 300;
    benchmark::DoNotOptimize(hits);

    // Adds up the running one-shot counts of all walkers' audio sources. The counts already
    // include the warm-up, so only the difference between two calls tells what the measured frames
    // played.
    const auto played = [&] {
        long n = 0;
        for (engine::transform* t : f.at) n += t->object().get_component<engine::audio_source>()->one_shot_count();
        return n;
    };
    const long played_before = played();
    const std::size_t before = bench::allocations.load();
    std::size_t frames = 0;
    const auto start = clock_type::now();
    for (auto _ : state) {
        f.w.step(frame_time);
        ++frames;
    }
    const double each = std::chrono::duration<double>(clock_type::now() - start).count() / static_cast<double>(frames);
    // The allocation counter is read before the second call of `played` and before this counter's
    // own entry is made, so neither is charged to the frames.
    state.counters["allocs_per_frame"] =
        static_cast<double>(bench::allocations.load() - before) / static_cast<double>(frames);
    // At one step per 0.5 s, or 30 frames, 300 walkers should average about 300 / 30 = 10. A
    // figure far from that means the timing ratio describes a different load.
    state.counters["steps_per_frame"] = static_cast<double>(played() - played_before) / static_cast<double>(frames);
    state.counters["us_per_frame"] = each * 1e6;
    state.counters["us_for_the_rays_alone"] = rays_each * 1e6;
    state.counters["ratio_to_the_rays_alone"] = each / rays_each;
}

BENCHMARK(footsteps_of_300_walkers)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

} // namespace

BENCHMARK_MAIN();
