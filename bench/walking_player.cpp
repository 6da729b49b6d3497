// The first-person player's frame: one walking hunter with its look, head bob, side sway and a camera shake added
// every quarter second, and 30 walking characters without cameras, all turning (the look turns the body) as they
// walk circles on a wide field, per frame.
// Heap allocations are counted inside the measured loop after warm-up; anything but 0 is an error.
// Anchor, in the same program: the same 31 capsules moved by the engine's character controller alone, each frame
// by a plain component (no probes, no smoothing, no state), so the ratio is the walking player's own cost.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "alloc_counter_impl.h"
#include "engine/app/statics.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/character_controller.h"
#include "engine/render/camera.h"
#include "framework/characters/camera/camera_shake.h"
#include "framework/characters/controller/fp_c_controller.h"
#include "framework/characters/effects/head_bob_settings.h"
#include "framework/core/input/default_input_controller.h"
#include "framework/core/values/layer_names.h"
#include "services/touch_controls.h"

namespace {

using namespace TarvikFPSRuntime;

constexpr float frame_seconds = 1.0f / 60.0f;
constexpr int characters = 30;
constexpr int warm_up_frames = 120;

// The anchor's mover: the capsule walks a circle at the run speed, nothing else.
class circle_walker : public engine::component_of<circle_walker> {
public:
    void on_frame() override {
        heading += 40.0f * frame_seconds;
        transform().set_rotation(engine::quat::angle_axis(heading, engine::vec3::up()));
        if (auto* cc = object().get_component<engine::character_controller>())
            cc->move((transform().forward() * 7.5f + engine::vec3{0, -5, 0}) * frame_seconds);
    }
    float heading = 0;
};

void field(engine::world& w) {
    engine::scene_object& ground = w.create_object("Field");
    ground.transform().set_position({0, -0.5f, 0});
    ground.add_component<engine::box_collider>(engine::vec3{800, 1, 800});
}

engine::scene_object& capsule_at(engine::world& w, int i) {
    engine::scene_object& o = w.create_object("Walker");
    o.set_active(false);
    o.set_layer(LayerNames::NameToLayer("Player"));
    o.transform().set_position(
        {static_cast<float>(i % 6) * 40.0f - 100.0f, 0, static_cast<float>(i / 6) * 40.0f - 100.0f});
    o.add_component<engine::character_controller>();
    return o;
}

FPCController& walker(engine::world& w, int i, bool withCamera, const std::shared_ptr<HeadBobSettings>& bob) {
    engine::scene_object& o = capsule_at(w, i);
    auto& c = o.add_component<FPCController>();
    if (withCamera) {
        engine::scene_object& pivot = w.create_object("CameraPivot", &o);
        pivot.transform().set_local_position({0, 1.6f, 0});
        engine::scene_object& cam = w.create_object("PlayerCamera", &pivot);
        cam.add_component<engine::camera>();
        cam.add_component<CameraShake>();
        c.cameraControl.instanceTransform = cam.transform();
        c.cameraControl.pivotTransform = pivot.transform();
        c.cameraHeadBobEffect.settings = bob;
    }
    o.set_active(true);
    return c;
}

template <class Setup>
void run(benchmark::State& state, Setup setup, bool shakes) {
    engine::statics::reset_all();
    {
        engine::world w;
        field(w);
        w.create_object("InputController").add_component<DefaultInputController>();
        services::touch_controls& touch = services::touch_controls::current();
        touch.set_axis("Vertical", 1);
        touch.set_axis("Horizontal", 0.3f);
        touch.set_axis("Mouse X", 0.5f);
        setup(w);
        auto shake = std::make_shared<CameraShake::Shake>(
            CameraShake::Shake::Target::Both,
            CameraShake::ShakeProperty(
                0.05f, 10, 0.2f,
                std::make_shared<engine::animation_curve>(engine::animation_curve::ease_in_out(0, 0, 1, 1))),
            CameraShake::ShakeProperty(1.5f, 10, 0.2f, nullptr));
        long frame = 0;
        auto one_frame = [&] {
            if (shakes && frame % 15 == 0)
                if (CameraShake* s = CameraShake::Instance()) s->AddShake(shake);
            ++frame;
            w.step(frame_seconds);
        };
        for (int i = 0; i < warm_up_frames; ++i) one_frame();

        const std::size_t before = bench::allocations.load();
        for (auto _ : state) one_frame();
        const std::size_t allocated = bench::allocations.load() - before;

        state.counters["allocations_per_frame"] =
            static_cast<double>(allocated) / static_cast<double>(state.iterations());
        state.SetItemsProcessed(state.iterations() * (characters + 1));
        if (allocated != 0) state.SkipWithError("heap allocation after warm-up");
    }
    engine::statics::reset_all();
}

void walking_player(benchmark::State& state) {
    const auto bob = std::make_shared<HeadBobSettings>();
    bob->xCurve.set_wrap(engine::curve_wrap::loop);
    bob->yCurve.set_wrap(engine::curve_wrap::loop);
    run(
        state,
        [&](engine::world& w) {
            walker(w, 0, true, bob);
            for (int i = 1; i <= characters; ++i) walker(w, i, false, bob);
        },
        true);
}

void anchor_bare_capsules(benchmark::State& state) {
    run(
        state,
        [](engine::world& w) {
            for (int i = 0; i <= characters; ++i) {
                engine::scene_object& o = capsule_at(w, i);
                o.add_component<circle_walker>().heading = static_cast<float>(i) * 11.0f;
                o.set_active(true);
            }
        },
        false);
}

BENCHMARK(anchor_bare_capsules)->Unit(benchmark::kMicrosecond);
BENCHMARK(walking_player)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
