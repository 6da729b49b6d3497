// In every vehicle mode a course that turns, with an obstacle in the way: driving straight at the park point runs
// into the obstacle, while the built-in player drives round it, turning, and parks without touching it.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "players/autopilot.h"
#include "engine/core/component.h"
#include "engine/math/scalar.h"
#include "engine/physics/collision.h"
#include "services/car_controller.h"
#include "services/touch_controls.h"
#include "support/scene_host.h"

namespace {

// Notes every solid object the vehicle runs into.
class contact_log : public engine::component_of<contact_log> {
public:
    // Names in the order of contact; an object hit twice is listed twice.
    std::vector<std::string> hits;
    // Runs when a contact begins, not while it lasts. A collision without an object has no name to
    // note and is skipped.
    void on_collision_enter(const engine::collision& c) override {
        if (c.object != nullptr) hits.push_back(c.object->name());
    }
    // Compares the start of the name, so "Wall_" stands for any of the numbered walls.
    bool hit(std::string_view name_start) const {
        for (const std::string& h : hits)
            if (h.starts_with(name_start)) return true;
        return false;
    }
};

// One vehicle mode's course. The level and the names belong together and are not numbered alike:
// formula level 1 drives Formula_2 to ParkPoint_2, while motorbike level 0 drives Motorbike_0 to
// ParkPoint_0.
struct course_case {
    const char* name;
    const char* scene;
    // The settings key under which the mode keeps its chosen level.
    const char* level_key;
    int level;
    const char* vehicle;
    const char* park_point; // the park point's object name
    const char* obstacle;   // the start of the obstacle's name
    const char* parked;     // the object shown once the vehicle has parked
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the struct's namespace;
// without it a failing case is printed as raw bytes.
void PrintTo(const course_case& c, std::ostream* os) { *os << c.name; }

// Starts the mode at the case's level and finds the vehicle and its park point, then leaves the
// driving to the test.
class course_obstacle : public ::testing::TestWithParam<course_case> {
protected:
    // Owns the world that the three pointers below point into, so they are good only while this
    // scene is loaded.
    support::scene_host h;
    engine::scene_object* vehicle = nullptr;
    engine::scene_object* point = nullptr;
    contact_log* log = nullptr;

    // Done here and not in a constructor, because a failed ASSERT_ in SetUp keeps the test body
    // from running with null pointers.
    void SetUp() override {
        const course_case& c = GetParam();
        // The level has to be stored before the start, since the scene picks its level while
        // loading.
        h.store().set_int(c.level_key, c.level);
        h.start(c.scene);
        vehicle = h.find(c.vehicle);
        ASSERT_NE(vehicle, nullptr);
        const std::string level_root = std::string("Level_") + std::to_string(c.level);
        engine::scene_object* root = h.find(level_root);
        // Looks under the level's own root first, as "ParkingSpot" is a name that does not tell
        // levels apart. Without such a root the point is searched for in the whole scene.
        point = root != nullptr ? root->find_child(c.park_point) : h.find(c.park_point);
        ASSERT_NE(point, nullptr);
        // Added before any driving, so the log covers the whole run.
        log = &vehicle->add_component<contact_log>();
    }
};

TEST_P(course_obstacle, driving_straight_at_the_park_point_hits_the_obstacle) {
    bool hit = false;
    // 60 * 30 = 1800 frames at most, ending at the first touch of the obstacle.
    for (int f = 0; f < 60 * 30 && !hit; ++f) {
        // Steer straight at the point, at a steady pace.
        engine::vec3 to = point->transform().position() - vehicle->transform().position();
        // In the vehicle's own space x is to the right and z ahead, so the angle below is 0 for a
        // point dead ahead and positive for one to the right.
        const engine::vec3 local = vehicle->transform().inverse_transform_direction(to);
        const float error = std::atan2(local.x, local.z) * engine::mathf::rad2deg;
        // Full lock from 10 degrees of error, in proportion below that: 5 degrees gives 0.5.
        h.touch().set_axis("Horizontal", std::clamp(error / 10.0f, -1.0f, 1.0f));
        h.touch().set_axis("Vertical", 0.5f);
        h.frame();
        hit = log->hit(GetParam().obstacle);
    }
    EXPECT_TRUE(hit) << "nothing in the way of a straight drive";
}

TEST_P(course_obstacle, the_built_in_player_turns_round_it_and_parks) {
    // Read before the built-in player is added, while the vehicle still stands as the level placed
    // it.
    const float start_heading = vehicle->transform().euler_angles().y;
    h.autoplay();
    h.frames(2);
    const players::autopilot* pilot = h.world().find_object_of_type<players::autopilot>();
    ASSERT_NE(pilot, nullptr);
    ASSERT_FALSE(pilot->route().empty());
    // Wrapped to at most 180 degrees either way: from 350 to 10 the plain difference is -340,
    // which counts as a turn of 20.
    float turned = std::fabs(std::remainder(pilot->route().back().at.heading - start_heading, 360.0f));
    EXPECT_GE(turned, 45.0f) << "the course has no turn";
    EXPECT_TRUE(h.run_until([&] { return h.shown(GetParam().parked); }, 60));
    // Checked after the parking, so a touch at any moment of the drive fails it.
    EXPECT_FALSE(log->hit(GetParam().obstacle));
}

// A first plan too big for one frame's slice is searched over several frames, the vehicle held still meanwhile:
// no throttle given and not a centimetre driven until the route is there.
TEST(course_planning, the_built_in_player_waits_braking_while_a_plan_takes_frames) {
    support::scene_host h;
    h.store().set_int("CarParking", 19);
    h.start("GamePlayParkingMode");
    engine::scene_object* car = h.find("ParkingCar");
    ASSERT_NE(car, nullptr);
    h.autoplay();
    h.frame();
    const players::autopilot* pilot = h.world().find_object_of_type<players::autopilot>();
    ASSERT_NE(pilot, nullptr);
    const engine::vec3 start = car->transform().position();
    // Starts at 1 for the frame already run above.
    int waited = 1;
    for (; pilot->route().empty() && waited < 60; ++waited) {
        // Zero or below: braking is allowed, driving forward is not.
        EXPECT_LE(h.touch().axis_raw(services::car_controller::throttle_axis), 0.0f) << "throttle while planning";
        h.frame();
    }
    // The count equals the frames run so far, so 3 means that the route was still empty after two
    // of them.
    EXPECT_GE(waited, 3) << "the plan fitted in one frame's slice";
    EXPECT_LT(waited, 60);
    const engine::vec3 at = car->transform().position();
    // Measured along the ground only; a change in height does not count as driving.
    EXPECT_LT(std::hypot(at.x - start.x, at.z - start.z), 0.01f) << "moved while planning";
    EXPECT_TRUE(h.run_until([&] { return h.shown("ParkingImage"); }, 60));
}

// Both course tests run for each row. The last argument makes the case's name part of the test's
// name, so names must be unique and use only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    every_mode, course_obstacle,
    ::testing::Values(course_case{"car_parking", "GamePlayParkingMode", "CarParking", 7, "ParkingCar", "ParkingSpot",
                                  "Wall_", "ParkingImage"},
                      course_case{"bike_parking", "GamePlayBikeParkingMode", "BikeParking", 7, "ParkingBike",
                                  "ParkingSpot", "Wall_", "ParkingImage"},
                      course_case{"formula", "Formula transport City Scene", "_formula", 1, "Formula_2", "ParkPoint_2",
                                  "Building_", "Mode_05_Cam_Rotate_1"},
                      course_case{"limousine", "Limo transport City Scene", "LimoTransport", 1, "Limo_2", "ParkPoint_2",
                                  "Building_", "Mode_03_Rotate_Cam_1"},
                      course_case{"monster_truck", "Monster Transport City Scene", "MonsterTransport", 1,
                                  "MonsterTruck_2", "ParkPoint_2", "Building_", "Mode_03_Cam_Rotate_1"},
                      course_case{"motorbike", "Bike Transport City Scene", "BikeTransfer", 0, "Motorbike_0",
                                  "ParkPoint_0", "Building_", "Mode_02_Vehicle_Cam_Rots_0"},
                      course_case{"quad_bike", "GamePlayQuardBikeTransferMode Baked", "SelectedLevelIndex_QuardBike", 1,
                                  "QuardBike_2", "ParkPoint_2", "Building_", "rotatingCameras_1"}),
    [](const ::testing::TestParamInfo<course_case>& p) { return std::string(p.param.name); });

} // namespace
