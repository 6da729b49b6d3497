/*
 * Plays levels 0 to 49 of the car and the motorbike parking scene with the built-in player, from
 * start marker to arrival. Each mode row names the scene, the key under which the level is stored
 * and the vehicle object. The level goes into the store before the scene starts, and a new host
 * per level keeps hits and stored values from reaching the next pass.
 */
#include <gtest/gtest.h>

#include <string>

#include "missions/Fail.h"
#include "missions/FailBikeParking.h"
#include "shell/UiManagerBikeParking.h"
#include "shell/UiManagerParking.h"
#include "support/scene_host.h"
#include "support/vehicle_moves.h"

namespace {

struct mode {
    const char* scene;
    const char* level_key;
    const char* vehicle;
};

class parking_courses : public ::testing::TestWithParam<mode> {};

// Every level of both scenes: the vehicle starts on its marker and the built-in player drives it into the spot
// without touching a cone or a barrier.
TEST_P(parking_courses, every_level_drives_clean_from_its_marker_into_the_spot) {
    const mode m = GetParam();
    for (int level = 0; level < 50; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        support::scene_host h;
        h.store().set_int(m.level_key, level);
        h.start(m.scene);
        engine::scene_object* vehicle = h.find(m.vehicle);
        engine::scene_object* marker = h.find("StartPosition_" + std::to_string(level));
        ASSERT_NE(vehicle, nullptr);
        ASSERT_NE(marker, nullptr);
        EXPECT_LT(support::flat_distance(vehicle->transform().position(), marker->transform().position()), 1e-3f);
        EXPECT_TRUE(h.shown("Level_" + std::to_string(level)));
        h.autoplay();
        ASSERT_TRUE(h.run_until([&] { return h.shown("ParkingImage"); }, 30)) << "never reached the spot";
        // Arriving does not prove a clean drive: the first three hits only cost stars and the
        // level goes on, so the count itself must still be 0.
        const obstacle_failure* hits = vehicle->get_component<obstacle_failure>();
        ASSERT_NE(hits, nullptr);
        EXPECT_EQ(hits->starscount, 0);
    }
}

std::string mode_name(const ::testing::TestParamInfo<mode>& p) { return p.index == 0 ? "car" : "bike"; }

INSTANTIATE_TEST_SUITE_P(both_scenes, parking_courses,
                         ::testing::Values(mode{"GamePlayParkingMode", "CarParking", "ParkingCar"},
                                           mode{"GamePlayBikeParkingMode", "BikeParking", "ParkingBike"}),
                         mode_name);

} // namespace
