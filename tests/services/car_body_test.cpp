/*
 * Checks that a car with a rigid body is driven through that body, so whatever stops the body also
 * shows in the car's speed. The street fixture builds one such car and makes it the active player
 * vehicle. Throttle goes into the shared touch controls, and the car acts on it as the world is
 * stepped. The tests then freeze the body, block it with a wall or reset it through the follow
 * camera, and compare speed and position.
 */
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigid_body.h"
#include "services/car_controller.h"
#include "services/follow_camera.h"
#include "services/touch_controls.h"
#include "services/vehicle_scene_manager.h"

namespace {

using engine::vec3;
using engine::world;
using services::car_controller;
using services::touch_controls;
using services::vehicle_scene_manager;

// At this step 50 frames make one second.
constexpr float frame = 0.02f;

// A car with a body on a flat, gravity-free city, under the player's control.
struct street {
    // The order of the members matters: make_car() needs the world, and the two references after
    // it are looked up on the finished object.
    world w;
    engine::scene_object& object = make_car();
    car_controller& car = *object.get_component<car_controller>();
    engine::rigid_body& body = *object.get_component<engine::rigid_body>();

    engine::scene_object& make_car() {
        auto& o = w.create_object("car");
        o.add_component<engine::box_collider>(vec3{2, 1, 4});
        auto& b = o.add_component<engine::rigid_body>();
        // There is no ground collider here, so with gravity on the car would simply fall.
        b.set_use_gravity(false);
        b.set_freeze_rotation(true);
        b.set_mass(1000);
        auto& c = o.add_component<car_controller>();
        c.set_can_control(true);
        // The controller reads input only when it has control and is also the active vehicle, so
        // both are set.
        vehicle_scene_manager::current().set_active_player_vehicle(&c);
        return o;
    }
    // The axis keeps its value until it is set again, so the throttle stays down over the frames
    // that follow.
    void throttle(float v) { touch_controls::current().set_axis(car_controller::throttle_axis, v); }
};

TEST(car_with_body, drives_through_the_body_velocity) {
    street s;
    s.throttle(1);
    s.w.run_frames(50, frame);
    EXPECT_GT(s.body.velocity().z, 1.0f);
    EXPECT_NEAR(s.body.velocity().z * car_controller::kmh_per_metre_per_second, s.car.speed_kmh(), 1e-2f);
    EXPECT_GT(s.object.transform().position().z, 1.0f);
}

TEST(car_with_body, a_kinematic_body_stands_still) {
    street s;
    s.throttle(1);
    s.w.run_frames(50, frame);
    s.body.set_kinematic(true); // parked and frozen
    const vec3 at = s.object.transform().position();
    s.w.run_frames(50, frame);
    // The throttle is still fully held, and the comparison is exact: not even a small drift is
    // allowed.
    EXPECT_EQ(s.object.transform().position(), at);
    EXPECT_EQ(s.car.speed_kmh(), 0.0f);
}

TEST(car_with_body, a_wall_takes_its_speed) {
    street s;
    auto& wall = s.w.create_object("wall");
    wall.transform().set_position({0, 0, 12});
    wall.add_component<engine::box_collider>(vec3{20, 4, 1});
    s.throttle(1);
    // Six seconds at full throttle, long enough to reach the wall and go on pushing against it.
    s.w.run_frames(300, frame);
    EXPECT_LT(s.object.transform().position().z, 12.0f);
    EXPECT_LT(s.car.speed_kmh(), 5.0f) << "pressed against the wall, not running at full speed";
}

TEST(car_with_body, reset_stops_the_body_and_stands_it_upright) {
    street s;
    auto& camera = s.w.create_object("camera").add_component<services::follow_camera>();
    camera.set_target(&s.object);
    s.throttle(1);
    s.w.run_frames(50, frame);
    // Released before the reset, so the last step has no input that could set the car moving
    // again.
    s.throttle(0);
    // A roll of 120 degrees is past lying on its side: the car's up vector starts with a dot
    // product of -0.5 against the world's.
    s.body.set_rotation(engine::quat::euler(0, 30, 120));
    camera.reset_player_vehicle();
    EXPECT_EQ(s.body.velocity(), vec3{});
    EXPECT_NEAR(vec3::dot(s.object.transform().up(), vec3::up()), 1.0f, 1e-4f);
    EXPECT_EQ(s.car.speed_kmh(), 0.0f);
    // One more step shows that the controller kept no old speed to hand back to the body.
    s.w.step(frame);
    EXPECT_EQ(s.car.speed_kmh(), 0.0f);
}

} // namespace
