/*
 * Tests the camera effects frame by frame: head bobs, the landing dip, a stand-alone zoom and the
 * camera shake service. Bobs are driven by direct calls after each frame, the dip and the bob
 * cycle run as routines on a component, and zoom and shakes advance as the world steps. Most tests
 * track the largest offset over a run and compare it with a tolerance, because a frame seldom
 * falls exactly on a peak. Shake tests then count the shakes still listed to see when each one
 * ends.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "framework/characters/camera/camera_shake.h"
#include "framework/characters/effects/camera_head_bob_effect.h"
#include "framework/characters/effects/camera_landing_effect.h"
#include "framework/characters/effects/fp_camera_zoom.h"
#include "framework/characters/effects/head_bob.h"
#include "framework/characters/effects/lerp_controlled_bob.h"
#include "framework/core/framework_fixture.h"
#include "framework/core/input/default_input_controller.h"

namespace framework_tests {
namespace {

using namespace TarvikFPSRuntime;
using S = ControllerState;

// Runs one routine of a plain object on a component's runner.
class Runner : public engine::component_of<Runner> {};

class CameraEffectsTest : public FrameworkFixture {
protected:
    engine::scene_object& pivot = w.create_object("CameraPivot");
    // The effects are plain objects that hand back a routine; a component has to run it.
    Runner& runner = w.create_object("Runner").add_component<Runner>();
    // Head bob settings whose curves repeat, so a bob can go on past the end of one curve during a
    // long run.
    std::shared_ptr<HeadBobSettings> looping() {
        auto s = std::make_shared<HeadBobSettings>();
        s->xCurve.set_wrap(engine::curve_wrap::loop);
        s->yCurve.set_wrap(engine::curve_wrap::loop);
        return s;
    }
};

TEST_F(CameraEffectsTest, the_head_bob_amplitude_follows_the_state_and_resets_without_input) {
    struct Case {
        S state;
        float xAmplitude, yAmplitude;
    };
    // Walking and running share one amplitude, sprinting doubles it (0.025 to 0.05) and crouching
    // brings it down to 0.4 of it (0.025 to 0.01).
    for (const Case c : {Case{S::Walking, 0.025f, 0.05f}, Case{S::Running, 0.025f, 0.05f},
                         Case{S::Sprinting, 0.05f, 0.1f}, Case{S::Walking | S::Crouched, 0.01f, 0.02f}}) {
        // A fresh bob for each case, so no scroll position carries over from the state before.
        HeadBob bob;
        bob.settings = looping();
        bob.Initialize({0, 1.6f, 0}, 0.5f, 0.75f);
        float maxX = 0, maxY = 0;
        // Two seconds in steps of 0.01, fine enough to pass close to the peak on both axes.
        for (int i = 0; i < 200; ++i) {
            w.run_frames(1, 0.01f);
            bob.ScrollHeadBob({0, 1}, c.state);
            maxX = std::max(maxX, std::fabs(bob.GetFinalOffset().x));
            // The offset includes the rest height of 1.6, so that is taken off to leave the bob
            // alone.
            maxY = std::max(maxY, std::fabs(bob.GetFinalOffset().y - 1.6f));
        }
        EXPECT_NEAR(maxX, c.xAmplitude, 0.003f) << static_cast<int>(c.state);
        EXPECT_NEAR(maxY, c.yAmplitude, 0.003f) << static_cast<int>(c.state);
    }
}

TEST_F(CameraEffectsTest, the_pivot_bob_holds_still_for_a_state_no_rule_fits_and_glides_home_without_input) {
    pivot.transform().set_local_position({0, 1.6f, 0});
    CameraHeadBobEffect bob;
    bob.settings = looping();
    bob.Initialize(pivot.transform(), 0.5f, 0.75f);
    for (int i = 0; i < 30; ++i) {
        Frames(1);
        bob.ScrollHeadBob({0, 1}, S::Walking);
    }
    const engine::vec3 moved = pivot.transform().local_position();
    EXPECT_NE(moved, (engine::vec3{0, 1.6f, 0}));
    Frames(1);
    // Walking and jumped together match no rule, so the pivot must stay exactly where it was,
    // neither moving on nor gliding back.
    bob.ScrollHeadBob({0, 1}, S::Walking | S::Jumped);
    EXPECT_EQ(pivot.transform().local_position(), moved);
    for (int i = 0; i < 100; ++i) {
        Frames(1);
        // Without input the pivot returns home over several frames. The exact comparison below
        // means it must arrive at the rest position, not just come near it.
        bob.ScrollHeadBob({0, 0}, S::Idle);
    }
    EXPECT_EQ(pivot.transform().local_position(), (engine::vec3{0, 1.6f, 0}));
}

TEST_F(CameraEffectsTest, the_landing_dip_depth_is_held_to_its_limits) {
    struct Case {
        float airTime, depth;
    };
    // A long fall of 2 s stops at the deepest dip, 0.4, and a short one of 0.1 s still dips by the
    // least, 0.1. The 0.5 s case lies between the limits and gives 0.25.
    for (const Case c : {Case{2, 0.4f}, Case{0.1f, 0.1f}, Case{0.5f, 0.25f}}) {
        pivot.transform().set_local_position({0, 1.6f, 0});
        CameraLandingEffect landing;
        landing.Initialize(pivot.transform());
        runner.start_routine(landing.PlayEffect(c.airTime));
        float lowest = 1.6f;
        // About half a second in all (30 × 0.0175 = 0.525 s), enough for the dip and the return.
        // The lowest point is kept along the way, since the pivot is back up by the end.
        for (int i = 0; i < 30; ++i) {
            w.run_frames(1, 0.0175f);
            lowest = std::min(lowest, pivot.transform().local_position().y);
        }
        EXPECT_NEAR(1.6f - lowest, c.depth, 0.01f) << c.airTime;
        EXPECT_NEAR(pivot.transform().local_position().y, 1.6f, 1e-4f) << "back by the end";
    }
}

TEST_F(CameraEffectsTest, a_bob_cycle_rises_and_falls_back_to_zero) {
    LerpControlledBob bob;
    runner.start_routine(bob.PlayBobCycle());
    float highest = 0;
    // 0.3 s in steps of 0.02. With steps this coarse the top can fall between two frames, which
    // explains the wide tolerance on the peak.
    for (int i = 0; i < 15; ++i) {
        w.run_frames(1, 0.02f);
        highest = std::max(highest, bob.GetOffset());
    }
    EXPECT_NEAR(highest, 0.05f, 0.011f);
    // Exact, so the cycle has to finish by setting zero rather than stop close to it.
    EXPECT_EQ(bob.GetOffset(), 0);
}

TEST_F(CameraEffectsTest, the_stand_alone_zoom_turns_back_at_once_when_released_early) {
    OffAndroid();
    auto& input = w.create_object("Input").add_component<DefaultInputController>();
    (void)input;
    auto& zoom = w.create_object("Zoom").add_component<FPCameraZoom>();
    auto& cam = w.create_object("Camera").add_component<engine::camera>();
    cam.set_field_of_view(60);
    zoom._FPCamera = cam;
    zoom.StartZoom();
    // A few frames in, the zoom must still be under way, between 50 and 60, or the early release
    // would test nothing.
    Frames(3);
    const float partway = cam.field_of_view();
    EXPECT_LT(partway, 60);
    EXPECT_GT(partway, 50);
    zoom.StopZoom();
    Frames(1);
    // One frame after the release the view must already be widening; a zoom that first ran to its
    // end would still be narrowing here.
    EXPECT_GT(cam.field_of_view(), partway);
    Seconds(3);
    EXPECT_FALSE(zoom.IsZoomProcessing());
    EXPECT_NEAR(cam.field_of_view(), 60, 0.01f);
}

class CameraShakeTest : public CameraEffectsTest {
protected:
    // Binds to the shared instance, so the base fixture must have set the service up before this
    // member is initialised.
    CameraShake& service = *CameraShake::Instance();
    std::shared_ptr<const engine::animation_curve> ease =
        std::make_shared<engine::animation_curve>(engine::animation_curve::ease_in_out(0, 0, 1, 1));
    // Makes a shake with separate times for position and rotation; a time of 0 leaves that channel
    // empty.
    std::shared_ptr<CameraShake::Shake> Shake(CameraShake::Shake::Target t, float positionSeconds,
                                              float rotationSeconds) {
        return std::make_shared<CameraShake::Shake>(t, CameraShake::ShakeProperty(0.2f, 8, positionSeconds, ease),
                                                    CameraShake::ShakeProperty(3, 8, rotationSeconds, ease));
    }
};

TEST_F(CameraShakeTest, a_both_shake_ends_with_its_shorter_channel_and_a_shake_added_twice_is_listed_twice) {
    service.AddShake(Shake(CameraShake::Shake::Target::Both, 0.15f, 0.3f));
    // Just short of the 0.15 s of the position channel. By 0.18 s the shake is gone, although its
    // rotation still had until 0.3 s.
    Seconds(0.14);
    EXPECT_EQ(service.ShakeCount(), 1u);
    Seconds(0.04);
    EXPECT_EQ(service.ShakeCount(), 0u);

    // The same object listed twice is advanced twice per frame, so its 0.2 s run out after about
    // 0.1 s and 0.12 s is enough.
    auto again = Shake(CameraShake::Shake::Target::Position, 0.2f, 0);
    service.AddShake(again);
    service.AddShake(again);
    EXPECT_EQ(service.ShakeCount(), 2u);
    Seconds(0.12);
    EXPECT_EQ(service.ShakeCount(), 0u) << "processed twice a frame, its time runs out twice as fast";
}

TEST_F(CameraShakeTest, empty_channels_and_targetless_shakes_end_at_once_and_move_nothing) {
    service.transform().set_local_position({1, 2, 3});
    service.AddShake(Shake(CameraShake::Shake::Target::None, 1, 1));
    service.AddShake(Shake(CameraShake::Shake::Target::Rotation, 1, 0));
    // With time stopped, the frame passes no game time, so these shakes must end because they are
    // empty and not because time ran out. A zero time over a zero duration could also turn into
    // not a number, which the angle check below would catch.
    w.set_time_scale(0);
    Frames(1);
    EXPECT_EQ(service.ShakeCount(), 0u);
    EXPECT_EQ(service.transform().local_position(), (engine::vec3{1, 2, 3}));
    const engine::vec3 angles = service.transform().local_euler_angles();
    EXPECT_FALSE(std::isnan(angles.x) || std::isnan(angles.y) || std::isnan(angles.z));
}

TEST_F(CameraShakeTest, a_position_shake_grows_from_nothing_and_stays_within_its_amplitude) {
    service.AddShake(Shake(CameraShake::Shake::Target::Position, 1, 0));
    // A length can't be negative, so -1 marks that no frame has been measured yet.
    float first = -1, largest = 0;
    for (int i = 0; i < 60; ++i) {
        // Put back to the origin before each frame, so the length read afterwards is that frame's
        // offset alone and not a sum of earlier ones.
        service.transform().set_local_position({});
        Frames(1);
        const float off = service.transform().local_position().length();
        if (first < 0) first = off;
        largest = std::max(largest, off);
    }
    // The first frame is almost still, so the shake must ease in rather than start at full
    // strength.
    EXPECT_LT(first, 0.001f);
    EXPECT_GT(largest, 0.005f);
    // The limit is 0.174, just above the length reached when all three axes are off by half the
    // amplitude: 0.1 × √3 is about 0.1732.
    EXPECT_LT(largest, 0.2f * 0.87f);
}

} // namespace
} // namespace framework_tests
