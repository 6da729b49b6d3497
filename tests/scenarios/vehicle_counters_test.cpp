// Counters and sensors of the vehicle game at their edges: counters at the int limit, the quad bike's parking
// image after a park, a stored parking level outside the fifty (nothing to play, but the way home shows).
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "engine/ui/ui_image.h"
#include "missions/StaticVariable.h"
#include "quad_scene_parts.h"
#include "shell/scene_names.h"
#include "shell/store_keys.h"
#include "support/scene_host.h"

namespace {

using support::scene_host;

// Stands the vehicle in the middle of the level's parking spot.
void into_spot(scene_host& h, std::string_view vehicle, int level) {
    // Both lookups must succeed, so this is called once the scene has started and with the level
    // that was stored beforehand.
    engine::scene_object* spot = h.find("Level_" + std::to_string(level))->find_child("ParkingSpot");
    engine::scene_object* v = h.find(vehicle);
    engine::vec3 at = spot->transform().position();
    // The vehicle keeps its own height and takes only x and z from the spot, so it is neither sunk
    // nor lifted by where the marker sits.
    at.y = v->transform().position().y;
    v->transform().set_position(at);
}

TEST(vehicle_counters, bike_parking_unlock_counter_stays_at_the_int_limit) {
    scene_host h;
    h.store().set_int(store_keys::BikeParking, 3);
    // One more unlock on top of INT_MAX would overflow a signed int, which C++ leaves undefined,
    // so the counter has to stay where it is.
    h.store().set_int(store_keys::UnlockedLevelsBikeParking, INT_MAX);
    h.start(scene_names::BikeParkingMode);
    into_spot(h, "ParkingBike", 3);
    // Seeing the image proves that the park was noticed. Without this wait the check below would
    // also pass if nothing had happened at all.
    ASSERT_TRUE(h.run_until([&] { return h.shown("ParkingImage"); }, 2));
    EXPECT_EQ(h.stored(store_keys::UnlockedLevelsBikeParking), INT_MAX);
}

TEST(vehicle_counters, parked_count_stays_at_the_int_limit) {
    scene_host h;
    h.store().set_int(store_keys::formula, 0);
    h.start(scene_names::FormulaTransportCity);
    // Set right before the vehicle is moved, so that the park is what meets the counter at its
    // limit.
    StaticVariable::count = INT_MAX;
    engine::scene_object* vehicle = h.find("Formula_0");
    engine::scene_object* point = h.find("ParkPoint_0");
    engine::vec3 at = point->transform().position();
    at.y = vehicle->transform().position().y;
    vehicle->transform().set_position(at);
    h.frames(3);
    EXPECT_EQ(StaticVariable::count, INT_MAX);
    // The count is static and outlives the host, so it is put back to zero for whatever test runs
    // next in this process.
    StaticVariable::count = 0;
}

TEST(quad_sensor, the_parking_image_hides_the_frame_after_a_park_that_hands_over) {
    scene_host h;
    h.store().set_int(store_keys::SelectedLevelIndex_QuardBike, 0); // quad bike 0, then 1
    h.start(scene_names::QuardBikeTransfer);
    engine::vec3 over = quad_scene::point(0).transform().position();
    over.y += 0.01f;
    quad_scene::vehicle(0).transform().set_position(over);
    // A count of 1 marks the first of the two parks, the one that hands over to the next quad
    // bike.
    ASSERT_TRUE(h.run_until([] { return StaticVariable::count == 1; }, 5));
    EXPECT_TRUE(quad_scene::sensor(0).enabled()) << "only level 5's parked sensors stop watching";
    // The sensor is still enabled here, and a single frame is all it gets to hide the image.
    h.frame();
    EXPECT_FALSE(quad_scene::ui().ParkingImage->active_self());
}

TEST(parking_level_range, a_stored_level_outside_the_fifty_shows_the_pause_button_and_home_works) {
    for (const char* key : {"CarParking", "BikeParking"}) {
        // Levels run from 0 to 49, so 50 is the first value past the end, 77 lies well beyond it
        // and -1 is just below the start.
        for (int stored : {50, 77, -1}) {
            SCOPED_TRACE(std::string(key) + " " + std::to_string(stored));
            // A new host for each of the six pairs keeps the store and scene of one pass out of
            // the next.
            scene_host h;
            h.store().set_int(key, stored);
            h.start(std::string_view(key) == "CarParking" ? scene_names::ParkingMode : scene_names::BikeParkingMode);
            EXPECT_TRUE(h.shown("PauseButton"));
            // The odd value is left as it was stored, neither clamped nor replaced by a default.
            EXPECT_EQ(h.stored(key), stored);
            ASSERT_TRUE(h.click("PauseButton"));
            ASSERT_TRUE(h.click("HomeButton"));
            EXPECT_TRUE(h.run_until([&] { return h.in_scene(scene_names::MainMenuDunmoor); }, 10));
        }
    }
}

} // namespace
