// The free death camera orbiting a target: where it settles, walls and ceilings that push it, the angle limits, and
// one pivot however often it is initialised. The field-of-view follower alongside.
#include <gtest/gtest.h>

#include <cmath>

#include "../core/framework_fixture.h"
#include "engine/physics/box_collider.h"
#include "engine/render/camera.h"
#include "framework/characters/camera/camera_duplicator.h"
#include "framework/characters/camera/free_camera.h"

namespace {

using TarvikFPSRuntime::FreeCamera;

class FreeCameraTest : public framework_tests::FrameworkFixture {
protected:
    // Sets the camera and the target but leaves Initialize to the tests, since some of them change
    // the height, the target or the surroundings first.
    FreeCameraTest() {
        body = &w.create_object("Body");
        engine::scene_object& cam = w.create_object("DeathCamera");
        cam.add_component<engine::camera>();
        free.cameraInstance = cam.transform();
        free.target = body->transform();
    }
    // Runs the camera for n frames, as the ragdoll does while the body lies.
    void Look(int n) {
        for (int i = 0; i < n; ++i) {
            // The world steps before the camera looks, so CameraLook works with the new frame's
            // time and colliders. It has to be called by hand, because FreeCamera is a plain
            // member here and not a component on an object.
            w.step(frame);
            free.CameraLook();
        }
    }
    int Pivots() const {
        int n = 0;
        // Counts by name among the root objects, so a second pivot left behind by another
        // Initialize would show up.
        for (engine::scene_object* o : w.roots()) n += o->name() == "TargetLookAt" ? 1 : 0;
        return n;
    }
    engine::vec3 CameraAt() const { return free.GetCameraTransform()->position(); }

    engine::scene_object* body = nullptr;
    FreeCamera free;
};

TEST_F(FreeCameraTest, with_nothing_in_the_way_it_settles_behind_the_pivot_above_the_target) {
    body->transform().set_position({3, 0, 4});
    free.Initialize();
    // The camera eases towards its place, so it gets many frames before the tight tolerances below
    // apply.
    Look(400);
    EXPECT_NEAR(free.Pivot()->position().y, 1.4f, 1e-3f);
    EXPECT_NEAR(free.Distance(), 2.5f, 1e-3f);
    // The camera sits 2.5 m behind the pivot along its view. With a forward of {0, 0, 1}, for
    // example, that is {3, 1.4, 1.5}.
    const engine::vec3 expected = engine::vec3{3, 1.4f, 4} - free.Pivot()->forward() * 2.5f;
    EXPECT_LT(engine::distance(CameraAt(), expected), 0.01f);
}

TEST_F(FreeCameraTest, a_wall_behind_pulls_the_camera_in_front_of_it) {
    engine::scene_object& wall = w.create_object("Wall");
    wall.transform().set_position({0, 1.5f, -1.5f}); // faces the body at 1.5 m behind the pivot
    wall.add_component<engine::box_collider>(engine::vec3{10, 6, 0.2f});
    free.Initialize();
    Look(200);
    EXPECT_LT(free.Distance(), 1.5f);
    EXPECT_GT(free.Distance(), 0.9f);
    // The wall is 0.2 thick and centred at z -1.5, so the face towards the body is at -1.4.
    EXPECT_GT(CameraAt().z, -1.4f) << "in front of the wall";
}

TEST_F(FreeCameraTest, pitch_stops_at_its_limits_and_yaw_stays_within_a_turn) {
    free.Initialize();
    // A hundred turns go far past the limit, so the exact 80 shows that the pitch is clamped. The
    // way back ends at -40, so the range is not symmetric.
    for (int i = 0; i < 100; ++i) free.RotateCamera(0, -10); // look input down: pitch grows
    EXPECT_FLOAT_EQ(free.MouseAngles().y, 80);
    for (int i = 0; i < 100; ++i) free.RotateCamera(0, 10);
    EXPECT_FLOAT_EQ(free.MouseAngles().y, -40);
    for (int i = 0; i < 30; ++i) free.RotateCamera(10, 0);
    EXPECT_LE(std::abs(free.MouseAngles().x), 360.0f);
}

TEST_F(FreeCameraTest, initialising_again_reuses_its_one_pivot) {
    free.Initialize();
    free.Initialize();
    // Changing the target after Initialize must also keep the existing pivot.
    free.CompleteUpdateTarget(&body->transform());
    Look(2);
    EXPECT_EQ(Pivots(), 1);
}

TEST_F(FreeCameraTest, equal_culling_and_pivot_heights_under_a_ceiling_stay_finite) {
    // Makes the two heights equal, so their difference is zero. A blend that divided by it would
    // give an infinite value or NaN.
    free.SetHeight(0.2f); // the culling height's default
    engine::scene_object& roof = w.create_object("Roof");
    // The roof reaches from y 0.4 to 0.6, close above the pivot height of 0.2, which brings the
    // ceiling handling into play.
    roof.transform().set_position({0, 0.5f, 0});
    roof.add_component<engine::box_collider>(engine::vec3{10, 0.2f, 10});
    free.Initialize();
    Look(50);
    EXPECT_TRUE(std::isfinite(free.CullingHeight()));
    EXPECT_TRUE(std::isfinite(CameraAt().x) && std::isfinite(CameraAt().y) && std::isfinite(CameraAt().z));
}

TEST_F(FreeCameraTest, without_a_target_it_does_not_move_the_camera) {
    // Cleared before Initialize, so no pivot is made, and the later CameraLook calls have to cope
    // without one.
    free.SetTarget(nullptr);
    free.Initialize();
    const engine::vec3 before = CameraAt();
    Look(10);
    EXPECT_EQ(CameraAt(), before);
    EXPECT_EQ(free.Pivot(), nullptr);
}

TEST_F(FreeCameraTest, the_duplicator_follows_the_other_cameras_field_of_view) {
    engine::scene_object& main = w.create_object("Main");
    auto& main_camera = main.add_component<engine::camera>();
    engine::scene_object& weapon = w.create_object("WeaponCamera");
    auto& own = weapon.add_component<engine::camera>();
    weapon.add_component<TarvikFPSRuntime::CameraDuplicator>().SetTargetCamera(&main_camera);
    // Set after the link is made, so the value can reach the weapon camera only through the
    // duplicator's work in the next frame.
    main_camera.set_field_of_view(35);
    Frames(1);
    EXPECT_FLOAT_EQ(own.field_of_view(), 35);
}

} // namespace
