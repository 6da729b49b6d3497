/*
 * Drives a car without a rigid body, apart from one case in the last test, and checks how
 * throttle, steering and handbrake turn into speed, position and heading. A test makes the car the
 * active player vehicle, gives it control, sets the shared touch axes and steps the world. Input
 * counts only when both of the first two hold. The axes keep their values between calls, so
 * several tests change one condition and let the same input run on.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/math/quat.h"
#include "engine/physics/rigid_body.h"
#include "services/car_controller.h"
#include "services/touch_controls.h"
#include "services/vehicle_scene_manager.h"

namespace {

using engine::vec3;
using engine::world;
using services::car_controller;
using services::touch_controls;
using services::vehicle_scene_manager;

constexpr float frame = 0.02f; // one physics step per frame

// The world comes first because make_car() creates the car inside it. Further cars made with the
// same call share that world and the same controls.
struct garage {
    world w;
    car_controller& car = make_car("car");

    car_controller& make_car(std::string name) {
        auto& o = w.create_object(std::move(name));
        return o.add_component<car_controller>();
    }
    // Both axes stay set after the call, so a later run_frames() continues with the same input.
    void drive(float throttle, float steering, int frames) {
        touch_controls::current().set_axis(car_controller::throttle_axis, throttle);
        touch_controls::current().set_axis(car_controller::steering_axis, steering);
        w.run_frames(frames, frame);
    }
    vec3 position() const { return car.transform().position(); }
};

// All four pairs of the two conditions are tried, and only the one where both hold may move the
// car.
TEST(car_controller, moves_forward_under_throttle_only_when_active_and_under_control) {
    struct row {
        const char* what;
        bool active;
        bool control;
        bool moves;
    };
    for (const row& r : std::vector<row>{{"active, under control", true, true, true},
                                         {"not the active vehicle", false, true, false},
                                         {"control off", true, false, false},
                                         {"neither", false, false, false}}) {
        // A new garage for each row, so that no row starts with the position or speed of the one
        // before.
        garage g;
        if (r.active) vehicle_scene_manager::current().set_active_player_vehicle(&g.car);
        g.car.set_can_control(r.control);
        g.drive(1.0f, 0.0f, 50);
        EXPECT_EQ(g.position().z > 1.0f, r.moves) << r.what;
        EXPECT_EQ(g.car.speed_kmh() > 0.0f, r.moves) << r.what;
        // With no steering the car must keep to its line, whether it moves or not.
        EXPECT_NEAR(g.position().x, 0.0f, 1e-4f) << r.what;
    }
}

TEST(car_controller, speed_is_held_to_the_maximum) {
    garage g;
    g.car.max_speed_kmh = 36; // 10 m/s
    vehicle_scene_manager::current().set_active_player_vehicle(&g.car);
    g.car.set_can_control(true);
    // Ten seconds at full throttle, so the car is at its limit before the distance is measured.
    g.drive(1.0f, 0.0f, 500);
    EXPECT_NEAR(g.car.speed_kmh(), 36.0f, 1e-3f);
    const float z = g.position().z;
    // 50 frames of 0.02 s at 36 / 3.6 = 10 m/s should cover 10 m, which ties the reported speed to
    // the distance really travelled.
    g.w.run_frames(50, frame); // one second at 10 m/s
    EXPECT_NEAR(g.position().z - z, 10.0f, 1e-2f);
}

TEST(car_controller, taking_control_away_stops_the_input_and_the_car_rolls_to_a_stop) {
    garage g;
    vehicle_scene_manager::current().set_active_player_vehicle(&g.car);
    g.car.set_can_control(true);
    g.drive(1.0f, 0.0f, 50);
    const float speed = g.car.speed_kmh();
    ASSERT_GT(speed, 0.0f);
    g.car.set_can_control(false);
    g.w.step(frame);
    EXPECT_LT(g.car.speed_kmh(), speed) << "throttle still held on the stick, but no longer read";
    // Up to 40 seconds of rolling. The check for exactly zero means the speed has to end there,
    // not just creep towards it.
    g.w.run_frames(2000, frame);
    EXPECT_EQ(g.car.speed_kmh(), 0.0f);
}

TEST(car_controller, handing_over_to_another_vehicle_leaves_the_first_without_input) {
    garage g;
    car_controller& second = g.make_car("second");
    second.transform().set_position({10, 0, 0});
    second.set_can_control(true);
    // Both cars have control, so the choice of active vehicle alone decides which one hears the
    // throttle.
    g.car.set_can_control(true);
    vehicle_scene_manager::current().set_active_player_vehicle(&g.car);
    g.drive(1.0f, 0.0f, 25);
    vehicle_scene_manager::current().set_active_player_vehicle(&second);
    // The axis is not set again: the throttle still held from before now drives the second car,
    // while the first only rolls on. That is why it is compared as slower and not as stopped.
    g.w.run_frames(25, frame);
    EXPECT_GT(second.speed_kmh(), 0.0f);
    EXPECT_LT(g.car.speed_kmh(), second.speed_kmh());
}

TEST(car_controller, steering_turns_in_proportion_to_speed_and_not_at_a_standstill) {
    garage g;
    vehicle_scene_manager::current().set_active_player_vehicle(&g.car);
    g.car.set_can_control(true);
    // Full steering without throttle for one second.
    g.drive(0.0f, 1.0f, 50);
    EXPECT_NEAR(g.car.transform().euler_angles().y, 0.0f, 1e-3f) << "a standing car does not turn";
    g.drive(1.0f, 1.0f, 100);
    EXPECT_GT(g.position().x, 0.5f) << "full right lock turns towards +x";
    const float yaw = g.car.transform().euler_angles().y;
    // A turn to the left would read as a negative angle or as one above 180, so the two bounds
    // also fix the direction.
    EXPECT_GT(yaw, 10.0f);
    EXPECT_LT(yaw, 180.0f);
}

TEST(car_controller, handbrake_stops_sooner_than_rolling) {
    // Each call builds its own garage and speeds up for the same 100 frames, so both runs begin to
    // stop from the same speed.
    auto frames_to_stop = [](bool handbrake) {
        garage g;
        vehicle_scene_manager::current().set_active_player_vehicle(&g.car);
        g.car.set_can_control(true);
        g.drive(1.0f, 0.0f, 100);
        touch_controls::current().set_axis(car_controller::throttle_axis, 0.0f);
        if (handbrake) touch_controls::current().hold(car_controller::handbrake_button);
        int n = 0;
        // Steps at least once before looking at the speed. The cap of 10000 frames ends the loop
        // even if the car never came to rest.
        do {
            g.w.step(frame);
            ++n;
        } while (g.car.speed_kmh() > 0.0f && n < 10000);
        return n;
    };
    // Rolling must take more than five times as long: if the handbrake needed 40 frames, rolling
    // would need over 200.
    EXPECT_LT(frames_to_stop(true) * 5, frames_to_stop(false));
}

TEST(car_controller, reverse_throttle_brakes_then_backs_up_to_the_reverse_limit) {
    garage g;
    g.car.max_reverse_speed_kmh = 18; // 5 m/s
    vehicle_scene_manager::current().set_active_player_vehicle(&g.car);
    g.car.set_can_control(true);
    g.drive(1.0f, 0.0f, 50);
    // The car is still going forward here, so these ten seconds cover the braking, the change of
    // direction and the run up to the limit. Speed is negative in reverse: 18 km/h backwards reads
    // as -18.
    g.drive(-1.0f, 0.0f, 500);
    EXPECT_NEAR(g.car.speed_kmh(), -18.0f, 1e-3f);
}

// Forward straight down has no heading on the ground: the drive must stay finite, not divide by that zero length.
TEST(car_controller, a_car_on_its_nose_stays_finite_under_full_input) {
    // A car with a body is moved through its velocity and one without through its transform, so
    // both ways are tried.
    for (bool with_body : {false, true}) {
        garage g;
        if (with_body) g.car.object().add_component<engine::rigid_body>().set_use_gravity(false);
        // A pitch of 90 degrees points the nose along the vertical, leaving forward with no length
        // on the ground plane.
        g.car.transform().set_rotation(engine::quat::euler(90, 0, 0));
        vehicle_scene_manager::current().set_active_player_vehicle(&g.car);
        g.car.set_can_control(true);
        g.drive(1.0f, 1.0f, 50);
        const vec3 p = g.position();
        const engine::quat q = g.car.transform().rotation();
        // A single NaN would spread into the pose or the speed in later frames, so every part of
        // both is looked at after 50 frames.
        for (float v : {p.x, p.y, p.z, q.x, q.y, q.z, q.w, g.car.speed_kmh()})
            EXPECT_TRUE(std::isfinite(v)) << (with_body ? "with a body" : "without a body");
    }
}

} // namespace
