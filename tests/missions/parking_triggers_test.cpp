/*
 * Runs the parking scenes in a scene host and checks what happens when a vehicle reaches its
 * parking point. The level index and the unlock counter go into the store before start, because
 * the scene sets itself up from them. The test then calls on_trigger_enter on the trigger found
 * through its static instance and reads the store, the shown objects and the log. The car's
 * trigger and the motorbike's differ in their counter rules, so both are covered. The success
 * panel comes after a delay, and tests that need it run the host forward.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/app/log.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigid_body.h"
#include "missions/GameControllerBikeParking.h"
#include "missions/GameControllerParking.h"
#include "missions/ParkingPointColliderBikeParking.h"
#include "missions/ParkingPointColliderParking.h"
#include "support/scene_host.h"

namespace {

// The vehicle must exist in the started scene and carry a box collider; neither lookup is checked.
engine::collider& body_collider(support::scene_host& h, std::string_view vehicle) {
    return *h.find(vehicle)->get_component<engine::box_collider>();
}

// A second vehicle-like object tagged "Player", standing somewhere in the level.
engine::collider& another_player(support::scene_host& h) {
    engine::scene_object& o = h.world().create_object("SecondPlayer");
    o.set_tag("Player");
    return o.add_component<engine::box_collider>();
}

// One case of the unlock rule: the level played, the counter before the finish and the counter
// after it.
struct counter_row {
    int level;
    int stored; // -1: key absent
    int expected;
};

// The car counter rises only when the finished level is at or beyond it.
TEST(parking_triggers, the_car_counter_rises_from_its_own_level_on) {
    // Level 3 with 5 stored stays at 5, while levels 5 and 9 both give 6: the counter moves by one
    // and does not jump to the level. An absent key counts as 0, so level 3 gives 1.
    for (const counter_row r : {counter_row{3, 5, 5}, counter_row{5, 5, 6}, counter_row{9, 5, 6}, counter_row{3, -1, 1},
                                counter_row{49, 49, 50}}) {
        SCOPED_TRACE("level " + std::to_string(r.level) + " stored " + std::to_string(r.stored));
        support::scene_host h(support::first_start::skipped);
        h.store().set_int("CarParking", r.level);
        if (r.stored >= 0) h.store().set_int("UnlockedLevelsParking", r.stored);
        h.start("GamePlayParkingMode");
        ASSERT_TRUE(ParkingPointColliderParking::instance);
        ParkingPointColliderParking::instance->on_trigger_enter(body_collider(h, "ParkingCar"));
        // The fallback of -1 matches none of the expected values, so a key that was not written
        // fails the check.
        EXPECT_EQ(h.stored("UnlockedLevelsParking", -1), r.expected);
    }
}

// The motorbike counter rises on every finish: stored value (default the level) + 1.
TEST(parking_triggers, the_bike_counter_rises_on_every_finish) {
    // The level matters just when the key is absent: 3 then gives 4, but level 7 with 2 stored
    // gives 3, although 7 lies far beyond the counter.
    for (const counter_row r :
         {counter_row{3, 5, 6}, counter_row{3, -1, 4}, counter_row{7, 2, 3}, counter_row{0, -1, 1}}) {
        SCOPED_TRACE("level " + std::to_string(r.level) + " stored " + std::to_string(r.stored));
        support::scene_host h(support::first_start::skipped);
        h.store().set_int("BikeParking", r.level);
        if (r.stored >= 0) h.store().set_int("UnlockedLevelsBikeParking", r.stored);
        h.start("GamePlayBikeParkingMode");
        ASSERT_TRUE(ParkingPointColliderBikeParking::instance);
        ParkingPointColliderBikeParking::instance->on_trigger_enter(body_collider(h, "ParkingBike"));
        EXPECT_EQ(h.stored("UnlockedLevelsBikeParking", -1), r.expected);
    }
}

TEST(parking_triggers, the_arrival_freezes_the_car_and_hands_it_to_the_orbit_camera) {
    support::scene_host h(support::first_start::skipped);
    h.store().set_int("CarParking", 11);
    h.start("GamePlayParkingMode");
    engine::log_capture log;
    engine::collider& body = body_collider(h, "ParkingCar");
    ParkingPointColliderParking::instance->on_trigger_enter(body);
    EXPECT_FALSE(body.enabled());
    EXPECT_TRUE(h.find("ParkingCar")->get_component<engine::rigid_body>()->is_kinematic());
    EXPECT_FALSE(h.find("ParkingCar")->child(7)->active_self());
    EXPECT_TRUE(h.shown("ParkingImage"));
    EXPECT_TRUE(h.shown("camrotate"));
    EXPECT_FALSE(h.shown("CarCamera"));
    EXPECT_FALSE(h.shown("CarController"));
    EXPECT_TRUE(log.contains("col is   ParkingCar"));
    // The line joins the level, 11, to the counter as it stood before the finish, 0 for an absent
    // key.
    EXPECT_TRUE(log.contains("unlocked level11==0"));
    // The success is still pending here; the arrival schedules it and does not run it at once.
    EXPECT_TRUE(ParkingPointColliderParking::instance->is_invoking("Successfunc"));
}

TEST(parking_triggers, an_object_not_tagged_player_changes_nothing) {
    support::scene_host h(support::first_start::skipped);
    h.store().set_int("CarParking", 4);
    h.start("GamePlayParkingMode");
    engine::scene_object& stray = h.world().create_object("Stray");
    engine::collider& c = stray.add_component<engine::box_collider>();
    ParkingPointColliderParking::instance->on_trigger_enter(c);
    EXPECT_TRUE(c.enabled());
    EXPECT_FALSE(h.shown("ParkingImage"));
    EXPECT_FALSE(h.store().has_key("UnlockedLevelsParking"));
    // As long as the other tests allow for the success panel, so a success scheduled by mistake
    // would have shown by now.
    h.seconds(6);
    EXPECT_FALSE(h.shown("CompletePannel"));
}

// A second "Player" entering repeats the freeze and the counter rule, but the success panel comes once.
TEST(parking_triggers, a_second_player_repeats_the_counter_but_the_success_comes_once) {
    {
        // The block ends this host before the motorbike's host starts, so the two scenes do not
        // overlap.
        support::scene_host h(support::first_start::skipped);
        h.store().set_int("CarParking", 6);
        h.store().set_int("UnlockedLevelsParking", 6);
        h.start("GamePlayParkingMode");
        auto* sensor = ParkingPointColliderParking::instance.get();
        sensor->on_trigger_enter(body_collider(h, "ParkingCar"));
        h.seconds(1);
        sensor->on_trigger_enter(another_player(h));
        EXPECT_EQ(h.stored("UnlockedLevelsParking"), 7); // 6 >= 6 once; 6 < 7 after
        ASSERT_TRUE(h.run_until([&] { return h.shown("CompletePannel"); }, 6));
        EXPECT_TRUE(sensor->forsuccessfunc);
        // Time runs again for 2 s, enough for a success from the second entry, made 1 s after the
        // first, to come due. Currency at 300 shows a single reward.
        h.world().set_time_scale(1);
        h.seconds(2);
        EXPECT_EQ(h.stored("Currency"), 300);
    }
    {
        support::scene_host h(support::first_start::skipped);
        h.store().set_int("BikeParking", 6);
        h.store().set_int("UnlockedLevelsBikeParking", 6);
        h.start("GamePlayBikeParkingMode");
        auto* sensor = ParkingPointColliderBikeParking::instance.get();
        sensor->on_trigger_enter(body_collider(h, "ParkingBike"));
        h.seconds(1);
        sensor->on_trigger_enter(another_player(h));
        // Both entries count for the motorbike, 6 to 7 and then 7 to 8, where the car's rule stops
        // at 7.
        EXPECT_EQ(h.stored("UnlockedLevelsBikeParking"), 8);
        ASSERT_TRUE(h.run_until([&] { return h.shown("CompletePannel"); }, 6));
        EXPECT_TRUE(sensor->BikeParking);
        h.world().set_time_scale(1);
        h.seconds(2);
        EXPECT_EQ(h.stored("Currency"), 300);
    }
}

// Only the played level's trigger exists as a component: the last created one is that level's.
TEST(parking_triggers, the_instance_is_the_played_levels_trigger) {
    support::scene_host h(support::first_start::skipped);
    h.store().set_int("BikeParking", 31);
    h.start("GamePlayBikeParkingMode");
    ASSERT_TRUE(ParkingPointColliderBikeParking::instance);
    // The parent tells which level the trigger belongs to, so a trigger from another level in the
    // instance would be caught.
    EXPECT_EQ(ParkingPointColliderBikeParking::instance->object().parent(), h.find("Level_31"));
}

// A level index outside 0..49 places nothing and switches nothing on but the pause button (the way home), without
// reading past the arrays.
TEST(parking_triggers, a_level_outside_the_fifty_sets_nothing_up) {
    // -1 and 50 lie directly outside the two ends of the range; 1000 is far beyond it.
    for (int level : {-1, 50, 1000}) {
        SCOPED_TRACE(level);
        support::scene_host h(support::first_start::skipped);
        engine::log_capture log;
        h.store().set_int("CarParking", level);
        h.start("GamePlayParkingMode");
        EXPECT_TRUE(h.shown("PauseButton"));
        EXPECT_FALSE(h.shown("ParkingCar"));
        EXPECT_EQ(h.player_vehicle(), nullptr);
        EXPECT_TRUE(log.contains("outside 0..49"));
        // With no level placed there is no trigger, so code that uses the instance has to allow
        // for an empty one.
        EXPECT_FALSE(ParkingPointColliderParking::instance);
    }
}

} // namespace
