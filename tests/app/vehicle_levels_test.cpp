// Every level of every vehicle mode, played as `game --scene S --level N --autoplay --fresh` plays it: the built-in
// player wins each one. One case per level, so that the cases run side by side.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/game_run.h"
#include "app/input_script.h"
#include "support/test_folder.h"

namespace {

struct level_case {
    const char* scene;
    const char* short_name; // for the case's name
    int level;
};

void PrintTo(const level_case& c, std::ostream* os) { *os << c.scene << " level " << c.level; }

std::vector<level_case> levels(const char* scene, const char* short_name, int count) {
    std::vector<level_case> out;
    for (int l = 0; l < count; ++l) out.push_back({scene, short_name, l});
    return out;
}

class vehicle_levels : public ::testing::TestWithParam<level_case> {
protected:
    support::test_folder folder_{"vehicle_levels"};
};

TEST_P(vehicle_levels, the_built_in_player_wins) {
    const level_case& c = GetParam();
    runner::run_options o;
    o.scene = c.scene;
    o.level = c.level;
    o.fresh = true;
    o.autoplay = true;
    o.store = (folder_.path() / "store.kv").string();
    std::ostringstream out, err;
    ASSERT_EQ(runner::run_game(o, {}, out, err), 0) << err.str();
    const std::string trace = out.str();
    EXPECT_TRUE(trace.ends_with("result: success\n")) << trace.substr(trace.size() > 2000 ? trace.size() - 2000 : 0);
}

std::string case_name(const ::testing::TestParamInfo<level_case>& p) {
    std::string n = std::string(p.param.short_name) + "_level_";
    if (p.param.level < 10) n += "0";
    return n + std::to_string(p.param.level);
}

INSTANTIATE_TEST_SUITE_P(limousine, vehicle_levels,
                         ::testing::ValuesIn(levels("Limo transport City Scene", "limo", 10)), case_name);
INSTANTIATE_TEST_SUITE_P(monster_truck, vehicle_levels,
                         ::testing::ValuesIn(levels("Monster Transport City Scene", "monster", 10)), case_name);
INSTANTIATE_TEST_SUITE_P(formula, vehicle_levels,
                         ::testing::ValuesIn(levels("Formula transport City Scene", "formula", 10)), case_name);
INSTANTIATE_TEST_SUITE_P(motorbike, vehicle_levels,
                         ::testing::ValuesIn(levels("Bike Transport City Scene", "bike", 10)), case_name);
INSTANTIATE_TEST_SUITE_P(quad_bike, vehicle_levels,
                         ::testing::ValuesIn(levels("GamePlayQuardBikeTransferMode Baked", "quad", 10)), case_name);
INSTANTIATE_TEST_SUITE_P(car_parking, vehicle_levels, ::testing::ValuesIn(levels("GamePlayParkingMode", "parking", 50)),
                         case_name);
INSTANTIATE_TEST_SUITE_P(bike_parking, vehicle_levels,
                         ::testing::ValuesIn(levels("GamePlayBikeParkingMode", "bike_parking", 50)), case_name);

struct ride_case {
    const char* name;
    const char* scene;
    int level;
    const char* script;
    const char* selection; // what the vehicle menu would have stored
    const char* fall;      // the fall's log line
};

void PrintTo(const ride_case& c, std::ostream* os) { *os << c.name; }

// A run on a motorbike scene stores the mode the vehicle menu would have stored, so a fall there fails the level
// as it does after the menu.
const ride_case rides[] = {
    // Full throttle and full lock: into the building on the first corner.
    {"transport", "Bike Transport City Scene", 0, "0.5 axis Vertical 1\n0.5 axis Horizontal 1\n", "Mode_Select=2",
     "rider fall: 'Motorbike_0' ran into 'Building_0_0'"},
    // Full throttle past the spot beside the start: into the fence.
    {"parking", "GamePlayBikeParkingMode", 1, "0.5 axis Vertical 1\n", "Mode_Select=4",
     "rider fall: 'ParkingBike' ran into 'Fence_Front'"},
};

class vehicle_rider_fall : public ::testing::TestWithParam<ride_case> {
protected:
    support::test_folder folder_{"vehicle_rider_fall"};

    std::string ride(const ride_case& c) {
        runner::run_options o;
        o.scene = c.scene;
        o.level = c.level;
        o.fresh = true;
        o.seconds = 15;
        o.store = (folder_.path() / "store.kv").string();
        const auto script = runner::parse_script(c.script);
        EXPECT_EQ(script.error, "");
        std::ostringstream out, err;
        EXPECT_EQ(runner::run_game(o, script.actions, out, err), 0) << err.str();
        return out.str();
    }
};

TEST_P(vehicle_rider_fall, a_scripted_hard_ride_throws_the_rider_and_fails_the_level) {
    const std::string trace = ride(GetParam());
    EXPECT_NE(trace.find(std::string("store ") + GetParam().selection), std::string::npos) << trace;
    EXPECT_NE(trace.find(GetParam().fall), std::string::npos) << trace;
    EXPECT_TRUE(trace.ends_with("result: failed\n")) << trace.substr(trace.size() > 2000 ? trace.size() - 2000 : 0);
}

INSTANTIATE_TEST_SUITE_P(motorbike_modes, vehicle_rider_fall, ::testing::ValuesIn(rides),
                         [](const ::testing::TestParamInfo<ride_case>& p) { return std::string(p.param.name); });

} // namespace
