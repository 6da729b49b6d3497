/*
 * Drives the two cameras in a bare world, without scenes or input. The follow camera gets a target
 * through set_target(), places itself behind it when the world steps, and can stand the vehicle
 * upright through reset_player_vehicle(). The reset tests compare directions by dot products
 * instead of angles, so 1 means the same direction. Targets that are destroyed or point straight
 * down cover the cases where no usable vehicle or heading exists.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/world.h"
#include "engine/math/quat.h"
#include "services/car_controller.h"
#include "services/follow_camera.h"
#include "services/motorbike_camera.h"

namespace {

using engine::quat;
using engine::vec3;
using engine::world;
using services::car_controller;
using services::follow_camera;

TEST(follow_camera, follows_its_vehicle_from_behind) {
    world w;
    auto& camera = w.create_object("camera").add_component<follow_camera>();
    auto& car = w.create_object("car");
    car.transform().set_position({5, 0, 5});
    camera.set_target(&car);
    // The camera moves during the step, not in set_target(). The unrotated car faces +z, so
    // "behind" is a smaller z: 5 minus the distance, with x unchanged.
    w.step(0.02f);
    const vec3 p = camera.transform().position();
    EXPECT_NEAR(p.x, 5.0f, 1e-4f);
    EXPECT_NEAR(p.z, 5.0f - camera.distance, 1e-4f);
    EXPECT_NEAR(p.y, camera.height, 1e-4f);
    EXPECT_GT(vec3::dot(camera.transform().forward(), vec3::forward()), 0.9f);
}

TEST(follow_camera, reset_stands_the_player_vehicle_upright_where_it_is) {
    world w;
    auto& camera = w.create_object("camera").add_component<follow_camera>();
    auto& car = w.create_object("car");
    car.add_component<car_controller>();
    car.transform().set_position({3, 1, 4});
    car.transform().set_rotation(quat::euler(10, 90, 170)); // on its roof, heading +x
    camera.set_target(&car);
    EXPECT_EQ(camera.player_vehicle(), &car);

    // Only the yaw of 90 degrees may survive: pitch 10 and roll 170 are dropped, the position
    // stays, and forward still points to +x.
    camera.reset_player_vehicle();
    EXPECT_EQ(car.transform().position(), (vec3{3, 1, 4}));
    EXPECT_NEAR(vec3::dot(car.transform().up(), vec3::up()), 1.0f, 1e-4f);
    EXPECT_NEAR(vec3::dot(car.transform().forward(), vec3::right()), 1.0f, 1e-3f);
}

TEST(follow_camera, without_a_vehicle_reset_does_nothing) {
    world w;
    auto& camera = w.create_object("camera").add_component<follow_camera>();
    auto& car = w.create_object("car");
    camera.set_target(&car);
    // The camera still holds its target when the car goes. It has to read as null afterwards, and
    // both the reset and the next step must cope with that.
    w.destroy(car);
    EXPECT_EQ(camera.player_vehicle(), nullptr);
    camera.reset_player_vehicle();
    w.step(0.02f);
}

TEST(follow_camera, reset_keeps_the_heading_the_vehicle_shows_on_the_ground) {
    struct row {
        const char* what;
        vec3 euler;
        vec3 heading; // of the forward direction on the ground
    };
    // The heading is the forward direction flattened onto the ground, not the yaw that was put in.
    // With pitch 170 and yaw 0, forward is about (0, -0.17, -0.98), which flattens to -z, so a
    // reset that kept yaw 0 would turn the car round.
    for (const row& r :
         std::vector<row>{{"on its side, heading -x", {0, -90, 90}, {-1, 0, 0}},
                          {"flipped over its nose onto its roof", {170, 0, 0}, {0, 0, -1}},
                          {"flipped over its tail onto its roof, turned", {-170, 30, 0}, {-0.5f, 0, -0.866f}},
                          {"reared up, heading +z", {-60, 0, 0}, {0, 0, 1}}}) {
        world w;
        auto& camera = w.create_object("camera").add_component<follow_camera>();
        auto& car = w.create_object("car");
        car.transform().set_rotation(quat::euler(r.euler.x, r.euler.y, r.euler.z));
        // Taken before the reset, which overwrites the rotation it is derived from.
        vec3 expected = car.transform().forward();
        expected.y = 0;
        expected = expected.normalized();
        // Guards the table itself: a row whose stated heading is more than about 26 degrees off
        // the computed one stops the test before the camera is judged.
        ASSERT_GT(vec3::dot(expected, r.heading.normalized()), 0.9f) << r.what << ": the row's own heading";
        camera.set_target(&car);
        camera.reset_player_vehicle();
        EXPECT_NEAR(vec3::dot(car.transform().up(), vec3::up()), 1.0f, 1e-4f) << r.what;
        EXPECT_NEAR(vec3::dot(car.transform().forward(), expected), 1.0f, 1e-3f) << r.what;
    }
}

TEST(follow_camera, a_vehicle_standing_on_its_nose_leaves_the_camera_finite) {
    world w;
    auto& camera = w.create_object("camera").add_component<follow_camera>();
    auto& car = w.create_object("car");
    car.transform().set_position({1, 2, 3});
    car.transform().set_rotation(quat::euler(90, 0, 0)); // forward straight down: no heading on the ground
    camera.set_target(&car);
    w.step(0.02f);
    const vec3 p = camera.transform().position();
    const quat q = camera.transform().rotation();
    // Flattened, a forward of (0, -1, 0) has no length, and normalizing it without a check would
    // divide by zero. One NaN would spread through position and rotation, so all seven components
    // are tested.
    for (float v : {p.x, p.y, p.z, q.x, q.y, q.z, q.w}) EXPECT_TRUE(std::isfinite(v));
    camera.reset_player_vehicle();
    EXPECT_NEAR(vec3::dot(car.transform().up(), vec3::up()), 1.0f, 1e-4f);
    w.step(0.02f);
    EXPECT_TRUE(std::isfinite(camera.transform().position().x));
}

TEST(motorbike_camera, keeps_its_target_and_counts_switches) {
    world w;
    auto& camera = w.create_object("bike camera").add_component<services::motorbike_camera>();
    auto& bike = w.create_object("bike");
    // This camera takes a transform, not the object. Switching views raises the count and keeps
    // the target, and destroying the bike makes the target read as null.
    camera.set_target(&bike.transform());
    camera.switch_camera();
    EXPECT_EQ(camera.target(), &bike.transform());
    EXPECT_EQ(camera.camera_switches(), 1);
    w.destroy(bike);
    EXPECT_EQ(camera.target(), nullptr);
}

} // namespace
