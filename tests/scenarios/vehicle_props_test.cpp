// The props of the vehicle scenes as a player meets them: the patrol boat on its loop and its sinking when a
// vehicle rams it, the sightseeing bus's one tour with its wheels stopping at the end, the roof helicopter's rotors,
// the sky by the stored environment, the truck's ramp, the jump ramp and the car-parking car's colour by level.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/world.h"
#include "engine/math/quat.h"
#include "engine/physics/box_collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_settings.h"
#include "missions/ObjectWaypointScript.h"
#include "missions/RotateWheels.h"
#include "missions/VehicleMovingScript.h"
#include "missions/truckanimation.h"
#include "services/car_controller.h"
#include "support/scene_host.h"

namespace {

struct vehicle_props : ::testing::Test {
    support::scene_host host;
};

TEST_F(vehicle_props, the_boat_patrols_the_harbour_and_a_car_that_rams_it_sinks_it) {
    ASSERT_TRUE(host.start("Formula transport City Scene"));
    engine::scene_object* boat = host.find("PatrolBoat");
    ASSERT_NE(boat, nullptr);
    const engine::vec3 from = boat->transform().position();
    host.seconds(5);
    EXPECT_GT((boat->transform().position() - from).length(), 20) << "on its loop at 6 m/s";
    auto& ship = *boat->get_component<ObjectWaypointScript>();
    engine::scene_object& car = host.world().create_object("StrayCar");
    car.add_component<services::car_controller>();
    engine::scene_object& bumper = host.world().create_object("Bumper", &car);
    ship.on_trigger_enter(bumper.add_component<engine::box_collider>(engine::vec3{1, 1, 1}));
    EXPECT_FALSE(ship.Once);
    EXPECT_TRUE(host.find("BoatExplosion")->active_self());
    host.seconds(5);
    EXPECT_NEAR(boat->transform().position().y, -10, 1e-3) << "sunk out of sight and stopped";
}

TEST_F(vehicle_props, the_bus_tours_once_and_its_wheels_stop_with_it_while_the_roof_rotors_turn) {
    ASSERT_TRUE(host.start("Limo transport City Scene"));
    engine::scene_object* bus = host.find("SightseeingBus");
    ASSERT_NE(bus, nullptr);
    auto& drive = *bus->get_component<VehicleMovingScript>();
    const auto wheels = bus->get_components_in_children<RotateWheels>();
    ASSERT_EQ(wheels.size(), 4u);
    host.seconds(20);
    EXPECT_TRUE(drive.CanMove) << "a 970 m tour at 8 m/s";
    EXPECT_FALSE(wheels.front()->stopRotation);
    host.seconds(110);
    EXPECT_FALSE(drive.CanMove);
    for (const RotateWheels* w : wheels) EXPECT_TRUE(w->stopRotation);
    engine::scene_object* rotor = host.find("RoofHelicopter")->find_child("MainRotor");
    ASSERT_NE(rotor, nullptr);
    EXPECT_GT(engine::quat::angle(rotor->transform().local_rotation(), engine::quat::identity()), 1);
}

TEST_F(vehicle_props, the_bus_faces_the_road_it_drives_turning_round_each_corner_in_a_second) {
    ASSERT_TRUE(host.start("Limo transport City Scene"));
    engine::scene_object* bus = host.find("SightseeingBus");
    ASSERT_NE(bus, nullptr);
    // Degrees from north (+z), toward east (+x).
    const auto heading = [&] {
        const engine::vec3 f = bus->transform().forward();
        return std::atan2(f.x, f.z) * 57.29578f;
    };
    struct moment {
        double at; // seconds since the scene started
        float heading, within;
    };
    // From its stop 25 m north to the corner (3.1 s at 8 m/s), then 460 m east, 25 m south and back west.
    const moment moments[] = {
        {2, 0, 2},       // north, as it stands
        {3.6, 45, 12},   // half a second into the corner: half way round at 90 degrees a second
        {10, 90, 2},     // east
        {45, 90, 2},     // still east
        {70, -90, 2},    // west, after two more corners
    };
    double now = 0;
    for (const moment& m : moments) {
        host.seconds(m.at - now);
        now = m.at;
        EXPECT_NEAR(heading(), m.heading, m.within) << "at " << m.at << " s";
    }
}

TEST_F(vehicle_props, the_vehicle_scenes_take_their_sky_from_the_stored_environment) {
    host.store().set_int("SelectedEnvIndex", 1);
    ASSERT_TRUE(host.start("Monster Transport City Scene"));
    host.frames(2);
    ASSERT_NE(engine::render_settings::skybox(), nullptr);
    EXPECT_EQ(engine::render_settings::skybox()->name(), "City Snow Sky");
    EXPECT_NE(host.find("LoadingTruck"), nullptr);
    EXPECT_NE(host.find("TruckRampTrigger")->get_component<truckanimation>()->player.get(), nullptr);
}

TEST_F(vehicle_props, the_parking_car_takes_its_levels_colour_and_the_garage_stands_ready) {
    host.store().set_int("CarParking", 23);
    ASSERT_TRUE(host.start("GamePlayParkingMode"));
    host.frames(2);
    engine::scene_object* car = host.find("ParkingCar");
    ASSERT_NE(car, nullptr);
    const auto* body = car->child(0)->get_component<engine::mesh_renderer>();
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->shared_material()->name(), "CarPaint (Instance)");
    EXPECT_EQ(body->shared_material()->main_colour(), (engine::colour{1, 0.4f, 0.7f, 1})) << "levels 20 to 24: pink";
    EXPECT_NE(host.find("GarageDoor"), nullptr);
    EXPECT_NE(host.find("GarageHall"), nullptr);
}

} // namespace
