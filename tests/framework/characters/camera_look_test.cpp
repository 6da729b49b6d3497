/*
 * Drives the camera look with touch axes, zoom presses and direct calls, then checks the view it
 * works out, the field of view and the roll of the pivot. The tests build a LookRig in the
 * fixture's world, set input or add a recoil pattern, step frames and mostly read
 * GetDesiredVector, whose x is yaw and y is pitch in degrees. An axis keeps its value until it is
 * set again, so a test that needs a settled view puts it back to zero first. The tests of
 * compensation and clamping share AfterShot, which plays one shot on a fresh rig and returns the
 * final view.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "framework/characters/camera/camera_control.h"
#include "framework/core/framework_fixture.h"
#include "look_rig.h"
#include "services/touch_controls.h"

namespace framework_tests {
namespace {

using TarvikFPSRuntime::FOVAnimationSettings;

class CameraLookTest : public FrameworkFixture {
protected:
    // The base fixture is constructed before this member, so the service is asked for after the
    // fixture's own construction.
    services::touch_controls& touch = services::touch_controls::current();
};

TEST_F(CameraLookTest, look_input_turns_the_body_and_tilts_the_camera_by_the_sensitivity) {
    LookRig rig(w);
    rig.look().sensitivity = {70, 70};
    touch.set_axis("Mouse X", 1);
    touch.set_axis("Mouse Y", 0.5f);
    Seconds(1);
    // Sensitivity is degrees per second at full axis: 70 x 1 for one second gives 70 of yaw, 70 x
    // 0.5 gives 35 of pitch. A frame of 0.02 s is worth 1.4 and 0.7 degrees, so the tolerances
    // forgive one frame more or less.
    EXPECT_NEAR(rig.look().GetDesiredVector().x, 70, 1.5f);
    EXPECT_NEAR(rig.look().GetDesiredVector().y, 35, 1);
    touch.set_axis("Mouse X", 0);
    touch.set_axis("Mouse Y", 0);
    // With no input the desired view stands still, and the body and camera have a second to be on
    // it before their transforms are read.
    Seconds(1);
    EXPECT_NEAR(rig.body->transform().euler_angles().y, 70, 1.5f) << "the body carries the yaw";
    const engine::vec3 forward = rig.camera->transform().forward();
    // The height of the forward vector is the sine of the pitch: sin 35 is about 0.57, and a
    // flipped sign would give -0.57.
    EXPECT_GT(forward.y, 0.5f) << "positive pitch looks up";
}

TEST_F(CameraLookTest, the_pitch_stops_at_its_limits) {
    LookRig rig(w);
    touch.set_axis("Mouse Y", 1);
    Seconds(3);
    // Exact, because the pitch is cut at the limit and does not merely come near it.
    EXPECT_FLOAT_EQ(rig.look().GetDesiredVector().y, 90);
    touch.set_axis("Mouse Y", -1);
    // Longer than the way up, since the view now has 180 degrees to cover, from 90 to -90.
    Seconds(5);
    EXPECT_FLOAT_EQ(rig.look().GetDesiredVector().y, -90);
}

TEST_F(CameraLookTest, a_camera_starting_tilted_keeps_its_tilt) {
    // A negative turn about x looks up, while the look counts up as positive, so -10 has to be
    // read as +10. Without taking over the starting tilt, the first update would snap the camera
    // level.
    LookRig up(w, engine::quat::euler(-10, 0, 0));
    EXPECT_NEAR(up.look().GetDesiredVector().y, 10, 1e-3f);
    LookRig down(w, engine::quat::euler(10, 0, 0));
    EXPECT_NEAR(down.look().GetDesiredVector().y, -10, 1e-3f);
}

TEST_F(CameraLookTest, two_presses_zoom_in_and_out_over_the_duration_with_only_the_zoom_event) {
    LookRig rig(w);
    int events = 0, callbacks = 0;
    bool zoomingDuringEvent = false;
    rig.look().ZoomEvent.add_listener([&] {
        ++events;
        // Read inside the listener, because after the press has been handled the order of flip and
        // event can no longer be told.
        zoomingDuringEvent = rig.look().IsZooming();
    });
    rig.look().AddOnZoomCallback([&](bool, float) { ++callbacks; });
    touch.press("Zoom");
    Frames(1);
    EXPECT_TRUE(zoomingDuringEvent) << "the press flips the state before the event";
    Seconds(0.3);
    EXPECT_FLOAT_EQ(rig.camera->field_of_view(), 50);
    touch.press("Zoom");
    Seconds(0.4);
    EXPECT_FLOAT_EQ(rig.camera->field_of_view(), 75);
    EXPECT_EQ(events, 2);
    // Presses go through ZoomEvent alone; the next test shows the call from code that does raise
    // the callback.
    EXPECT_EQ(callbacks, 0);
}

TEST_F(CameraLookTest, a_zoom_out_from_code_while_zoomed_raises_the_callback_first) {
    LookRig rig(w);
    // Zoomed in before the callback is added, so that the one call it hears is the zoom out.
    rig.look().ZoomIn();
    bool zoomIn = true;
    float target = 0;
    rig.look().AddOnZoomCallback([&](bool in, float fov) {
        zoomIn = in;
        target = fov;
    });
    // No frame runs after this, so the callback has to come from within the call. It carries the
    // view being headed for, 75, and not the current one. The starting values true and 0 would
    // both fail the checks if it never came.
    rig.look().ZoomOut();
    EXPECT_FALSE(zoomIn);
    EXPECT_EQ(target, 75);
}

TEST_F(CameraLookTest, zoom_at_time_scale_zero_or_with_no_duration_writes_no_nan) {
    LookRig rig(w);
    rig.look().zoomSettings.SetDuration(0);
    // The constructor lifts a negative duration to 0.01 s, which keeps the progress, time over
    // duration, from dividing by zero.
    EXPECT_EQ(FOVAnimationSettings(50, -1, {}).GetDuration(), 0.01f);
    w.set_time_scale(0);
    rig.look().ZoomIn();
    Frames(5);
    EXPECT_FALSE(std::isnan(rig.camera->field_of_view()));
    EXPECT_EQ(rig.camera->field_of_view(), 75) << "no game time: the view stays";
    w.set_time_scale(1);
    // Two frames of 0.02 s are more than the shortest duration, so the zoom is complete and
    // exactly 50.
    Frames(2);
    EXPECT_FLOAT_EQ(rig.camera->field_of_view(), 50);
}

TEST_F(CameraLookTest,
       a_shot_s_recoil_climbs_waits_for_the_return_then_eases_back_while_the_side_kick_returns_at_once) {
    LookRig rig(w);
    TarvikFPSRuntime::RecoilPattern shot;
    shot.verticalRecoilImpulse = {1, 2, -10, 10};
    shot.horizontalRecoilImpulse = {0, 1, -10, 10};
    shot.speedApplyImpulse = {5, 5};
    shot.speedReturnImpulse = {5, 5};
    rig.look().AddRecoil(shot);
    float highestYaw = 0;
    for (int i = 0; i < 100; ++i) {
        Frames(1);
        // Sampled each frame, because the side kick has gone back by the end of the 2 s and its
        // peak would be missed.
        highestYaw = std::max(highestYaw, rig.look().GetDesiredVector().x);
    }
    // The last step of the climb is applied whole before the applied amount is capped at the target.
    const float held = rig.look().GetDesiredVector().y;
    EXPECT_GE(held, 2);
    EXPECT_LT(held, 3);
    Seconds(1);
    // Compared exactly: while the return has not been asked for, not even a small easing step may
    // touch the pitch.
    EXPECT_EQ(rig.look().GetDesiredVector().y, held) << "held until shooting stops";
    EXPECT_GE(highestYaw, 1);
    EXPECT_LT(rig.look().GetDesiredVector().x, highestYaw - 0.9f) << "the side kick came back by itself";
    rig.look().ReturnRecoil();
    Seconds(3);
    // Measured from the held pitch and not from zero: the climb may have passed its 2 degrees by
    // part of a step, and the return is required to give back the 2.
    EXPECT_LE(rig.look().GetDesiredVector().y, held - 2);
    EXPECT_TRUE(rig.look().IsRecoilIdle());
}

TEST_F(CameraLookTest, a_downward_impulse_never_turns_the_view) {
    LookRig rig(w);
    TarvikFPSRuntime::RecoilPattern shot;
    shot.verticalRecoilImpulse = {-3, -2, -10, 10};
    shot.horizontalRecoilImpulse = {-1, -1, -10, 10};
    rig.look().AddRecoil(shot);
    Seconds(1);
    // Both axes are compared exactly, so the negative side kick must leave no trace either.
    EXPECT_EQ(rig.look().GetDesiredVector(), (engine::vec2{0, 0}));
}

TEST_F(CameraLookTest, side_input_rolls_the_pivot_against_it_and_back) {
    LookRig rig(w);
    rig.controller->horizontal = 1;
    Seconds(3);
    // Euler angles come back from 0 to 360, so a roll of -2 reads as 358; folding anything above
    // 180 gives 358 - 360 = -2.
    auto roll = [&] {
        const float z = rig.pivot->transform().euler_angles().z;
        return z > 180 ? z - 360 : z;
    };
    EXPECT_NEAR(roll(), -2, 0.05f);
    rig.controller->horizontal = -1;
    Seconds(3);
    EXPECT_NEAR(roll(), 2, 0.05f);
    rig.controller->horizontal = 0;
    Seconds(3);
    EXPECT_NEAR(roll(), 0, 0.05f);
}

// The view (pitch, yaw) two seconds after a shot of 4 degrees up and 3 to the right, the look input held for its
// first 0.2 s.
engine::vec2 AfterShot(engine::world& w, services::touch_controls& touch, engine::vec2 input, engine::vec2 compensate,
                       bool autoReturn = false, float clamp = 10) {
    LookRig rig(w);
    TarvikFPSRuntime::RecoilPattern shot;
    shot.verticalRecoilImpulse = {4, 4, -10, 10};
    shot.horizontalRecoilImpulse = {3, 3, -10, 10};
    // The same clamp goes to both axes, so one number can cut the climb and the side kick alike.
    shot.clampVerticalRecoil = {-clamp, clamp, -180, 180};
    shot.clampHorizontalRecoil = {-clamp, clamp, -180, 180};
    shot.speedApplyImpulse = {5, 5};
    shot.impulseInputCompensate = compensate;
    shot.autoReturn = autoReturn;
    rig.look().AddRecoil(shot);
    touch.set_axis("Mouse X", input.x);
    touch.set_axis("Mouse Y", input.y);
    // 10 frames of 0.02 s with the input held, then 90 without it: 0.2 s + 1.8 s makes the two
    // seconds.
    w.run_frames(10, 0.02f);
    touch.set_axis("Mouse X", 0);
    touch.set_axis("Mouse Y", 0);
    w.run_frames(90, 0.02f);
    const engine::vec2 view = rig.look().GetDesiredVector();
    // Later calls build another rig in the same world and use the same touch axes; this one is
    // taken out of play once its view has been read.
    rig.body->set_active(false);
    return view;
}

TEST_F(CameraLookTest, looking_down_or_left_against_the_recoil_changes_it_by_the_compensation_and_other_ways_not) {
    // Down: the recoil still to climb shrinks by the scaled input each frame; left: it grows by it. Without the
    // compensation the climb overshoots its 4 degrees by up to a step (to 5.3).
    const engine::vec2 down = AfterShot(w, touch, {0, -1}, {1, 1}), downFree = AfterShot(w, touch, {0, -1}, {0, 0});
    // Both runs get the same input, so the turn it makes by itself cancels out and the difference
    // is the compensation alone.
    EXPECT_LT(down.y, downFree.y - 1) << "pulling down ate into the climb";
    EXPECT_EQ(down.x, downFree.x) << "the side kick is not touched by the vertical input";
    const engine::vec2 left = AfterShot(w, touch, {-1, 0}, {1, 1}), leftFree = AfterShot(w, touch, {-1, 0}, {0, 0});
    EXPECT_GT(left.x, leftFree.x + 1) << "looking left against the kick makes it larger";
    EXPECT_EQ(left.y, leftFree.y);
    const engine::vec2 up = AfterShot(w, touch, {1, 1}, {1, 1}), upFree = AfterShot(w, touch, {1, 1}, {0, 0});
    EXPECT_EQ(up, upFree) << "looking up or right is no compensation";
}

TEST_F(CameraLookTest, the_recoil_climbs_no_further_than_its_clamp) {
    struct Case {
        float clamp;
        engine::vec2 least, most; // degrees of yaw and pitch
    };
    // The last step is applied whole before the applied amount is capped: up to a step past the target.
    for (const Case c : {Case{10, {3, 4}, {4.5f, 6}}, Case{1.5f, {1.5f, 1.5f}, {2.5f, 2.5f}}}) {
        // With no look input the compensation of 1 has nothing to scale, so the clamp alone
        // decides. A clamp of 10 leaves the 3 and 4 degrees whole; one of 1.5 cuts both to 1.5,
        // plus less than a degree of overshoot.
        const engine::vec2 view = AfterShot(w, touch, {0, 0}, {1, 1}, false, c.clamp);
        EXPECT_GE(view.y, c.least.y) << c.clamp;
        EXPECT_LT(view.y, c.most.y) << c.clamp;
        EXPECT_GE(view.x, c.least.x) << c.clamp;
        EXPECT_LT(view.x, c.most.x) << c.clamp;
    }
}

TEST_F(CameraLookTest, without_auto_return_the_view_stays_where_the_recoil_left_it) {
    LookRig rig(w);
    TarvikFPSRuntime::RecoilPattern shot;
    shot.verticalRecoilImpulse = {2, 2, -10, 10};
    shot.horizontalRecoilImpulse = {1, 1, -10, 10};
    shot.speedApplyImpulse = {5, 5};
    shot.speedReturnImpulse = {5, 5};
    shot.autoReturn = false;
    rig.look().AddRecoil(shot);
    Seconds(2);
    const engine::vec2 kicked = rig.look().GetDesiredVector();
    // Asserted, since the comparisons with this view below would also hold if the shot had done
    // nothing.
    ASSERT_GE(kicked.y, 2);
    ASSERT_GE(kicked.x, 1) << "the side kick does not come back by itself";
    Seconds(1);
    EXPECT_EQ(rig.look().GetDesiredVector(), kicked);
    // The first return drops the vertical recoil and leaves the side kick pending; the second,
    // further down, drops that too. Neither may move the view.
    rig.look().ReturnRecoil();
    Seconds(2);
    EXPECT_EQ(rig.look().GetDesiredVector(), kicked) << "asked back, it is only forgotten";
    EXPECT_FALSE(rig.look().IsRecoilIdle()) << "the side kick waits for the next return";
    rig.look().ReturnRecoil();
    Frames(1);
    EXPECT_TRUE(rig.look().IsRecoilIdle());
    EXPECT_EQ(rig.look().GetDesiredVector(), kicked);
}

} // namespace
} // namespace framework_tests
