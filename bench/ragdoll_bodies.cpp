// Ten characters on a field going limp and blending back to animation at once, over and over (the dynamic ragdoll:
// 0.6 s limp, then the 0.25 s blend back and a moment standing), per frame of the world. Anchor, in the same
// program: the same bodies without their joints, going limp and back the same way, so the ratio is what the joints
// cost. Each body: hips, spine, head, two upper legs and two lower legs, every bone a box with a rigid body.
// No heap allocation per frame once warm.
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "alloc_counter_impl.h"
#include "engine/anim/animator.h"
#include "engine/app/statics.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/character_joint.h"
#include "engine/physics/rigid_body.h"
#include "framework/characters/health/object_health.h"
#include "framework/characters/ragdoll/dynamic_ragdoll.h"

namespace {

using engine::vec3;
constexpr float frame = 1.0f / 60;
constexpr int characters = 10;
constexpr int limp_frames = 36;  // 0.6 s
constexpr int stand_frames = 24; // the 0.25 s blend and a moment standing
// Rounds played before the count: no two falls are alike, and the physics' contact lists grow (doubling) to the
// most contacts a fall has made so far; 40 rounds meet the largest, 2 did not (about one list growth a 500 frames).
constexpr int warm_rounds = 40;

struct field {
    explicit field(bool jointed) {
        engine::statics::reset_all();
        engine::scene_object& ground = w.create_object("Field");
        ground.transform().set_position({0, -0.5f, 0});
        ground.add_component<engine::box_collider>(vec3{200, 1, 200});
        for (int i = 0; i < characters; ++i) ragdolls.push_back(&body(jointed, {static_cast<float>(i) * 3, 0, 0}));
    }

    TarvikFPSRuntime::DynamicRagdoll& body(bool jointed, vec3 at) {
        engine::scene_object& model = w.create_object("Character");
        model.set_active(false);
        model.transform().set_position(at);
        auto& anim = model.add_component<engine::animator>();
        auto bone = [&](engine::scene_object& parent, const char* name, vec3 local, vec3 size,
                        engine::scene_object* joined) -> engine::scene_object& {
            engine::scene_object& b = w.create_object(name, &parent);
            b.transform().set_position(at + local);
            b.add_component<engine::box_collider>(size);
            b.add_component<engine::rigid_body>().set_mass(5);
            if (jointed && joined != nullptr)
                b.add_component<engine::character_joint>().set_connected_body(
                    joined->get_component<engine::rigid_body>());
            return b;
        };
        engine::scene_object& hips = bone(model, "Hips", {0, 1, 0}, {0.3f, 0.2f, 0.2f}, nullptr);
        engine::scene_object& spine = bone(hips, "Spine", {0, 1.3f, 0}, {0.3f, 0.3f, 0.2f}, &hips);
        engine::scene_object& head = bone(spine, "Head", {0, 1.6f, 0}, {0.2f, 0.2f, 0.2f}, &spine);
        engine::scene_object& left = bone(hips, "LeftUpperLeg", {-0.1f, 0.7f, 0}, {0.12f, 0.4f, 0.12f}, &hips);
        engine::scene_object& right = bone(hips, "RightUpperLeg", {0.1f, 0.7f, 0}, {0.12f, 0.4f, 0.12f}, &hips);
        bone(left, "LeftLowerLeg", {-0.1f, 0.25f, 0}, {0.1f, 0.4f, 0.1f}, &left);
        bone(right, "RightLowerLeg", {0.1f, 0.25f, 0}, {0.1f, 0.4f, 0.1f}, &right);
        anim.set_bone(engine::human_bone::hips, &hips.transform());
        anim.set_bone(engine::human_bone::head, &head.transform());
        auto& ragdoll = model.add_component<TarvikFPSRuntime::DynamicRagdoll>();
        ragdoll.autoGetUp = false;
        model.set_active(true);
        return ragdoll;
    }

    // One round: all limp at once, then all back at once.
    void round() {
        for (auto* r : ragdolls) r->StartRagdoll();
        w.run_frames(limp_frames, frame);
        for (auto* r : ragdolls) r->StartAnimator();
        w.run_frames(stand_frames, frame);
    }

    engine::world w;
    std::vector<TarvikFPSRuntime::DynamicRagdoll*> ragdolls;
};

double seconds_per_frame(field& f, int rounds) {
    const auto start = std::chrono::steady_clock::now();
    for (int r = 0; r < rounds; ++r) f.round();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() /
           (rounds * (limp_frames + stand_frames));
}

void ten_ragdolls_limp_and_back(benchmark::State& state) {
    double anchor = 0;
    {
        field loose(false);
        loose.round();
        anchor = seconds_per_frame(loose, 20);
    }
    field f(true);
    for (int r = 0; r < warm_rounds; ++r) f.round();
    const std::size_t before = bench::allocations.load();
    std::size_t frames = 0;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        f.round();
        frames += limp_frames + stand_frames;
    }
    const double each =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / static_cast<double>(frames);
    state.counters["allocs_per_frame"] =
        static_cast<double>(bench::allocations.load() - before) / static_cast<double>(frames);
    state.counters["us_per_frame"] = each * 1e6;
    state.counters["ratio_to_unjointed"] = each / anchor;
}

BENCHMARK(ten_ragdolls_limp_and_back)->Unit(benchmark::kMillisecond)->MinTime(1.0);

} // namespace

BENCHMARK_MAIN();
