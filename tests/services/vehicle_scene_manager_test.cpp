/*
 * Tests the per-world record of which vehicle the player drives. Setting a vehicle stores it and
 * calls the change handlers, but only when it differs from the one before. Destroyed vehicles read
 * as none, and a new world starts without a manager until current() creates it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/world.h"
#include "services/car_controller.h"
#include "services/vehicle_scene_manager.h"

namespace {

using engine::world;
using services::car_controller;
using services::vehicle_scene_manager;

TEST(vehicle_scene_manager, reports_each_change_of_the_active_vehicle) {
    world w;
    auto& a = w.create_object("jeep").add_component<car_controller>();
    auto& b = w.create_object("limo").add_component<car_controller>();
    auto& manager = vehicle_scene_manager::current();
    std::vector<std::string> seen;
    // The handler gets a null pointer when the active vehicle is cleared, so it has to check
    // before asking for the name.
    manager.on_active_vehicle_changed.add(
        [&](car_controller* v) { seen.push_back(v != nullptr ? v->object().name() : "none"); });

    manager.set_active_player_vehicle(&a);
    manager.set_active_player_vehicle(&a); // no change
    manager.set_active_player_vehicle(&b);
    manager.set_active_player_vehicle(nullptr);
    // Clearing twice is no change either: five calls give three reports.
    manager.set_active_player_vehicle(nullptr);
    EXPECT_EQ(seen, (std::vector<std::string>{"jeep", "limo", "none"}));
    EXPECT_EQ(manager.active_player_vehicle(), nullptr);
}

TEST(vehicle_scene_manager, a_destroyed_vehicle_reads_as_none) {
    world w;
    auto& o = w.create_object("car");
    auto& car = o.add_component<car_controller>();
    auto& manager = vehicle_scene_manager::current();
    manager.set_active_player_vehicle(&car);
    EXPECT_EQ(manager.active_player_vehicle(), &car);
    // The vehicle is not cleared first. The manager has to notice the loss itself instead of
    // handing out a pointer to a destroyed component.
    w.destroy(o);
    EXPECT_EQ(manager.active_player_vehicle(), nullptr);
    EXPECT_FALSE(car.is_player_vehicle());
}

TEST(vehicle_scene_manager, each_world_has_its_own) {
    {
        world w;
        auto& car = w.create_object("car").add_component<car_controller>();
        vehicle_scene_manager::current().set_active_player_vehicle(&car);
    }
    world w;
    // Asked before current(), which would create a manager and hide whether one was left over.
    EXPECT_EQ(vehicle_scene_manager::existing(), nullptr);
    EXPECT_EQ(vehicle_scene_manager::current().active_player_vehicle(), nullptr);
}

} // namespace
