// The reset button of the HUD puts the player's vehicle back upright and at rest, in the car and the motorbike
// modes alike.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>

#include "engine/math/quat.h"
#include "engine/physics/rigid_body.h"
#include "services/rider_animation.h"
#include "shell/scene_names.h"
#include "shell/store_keys.h"
#include "support/scene_host.h"

namespace {

// One row of the test. The level is stored under level_key before the scene starts, and vehicle
// must name the object that the player drives in that level, so the two have to be changed
// together.
struct reset_case {
    const char* name;
    std::string_view scene;
    std::string_view level_key;
    int level;
    const char* vehicle;
};

// GoogleTest finds this overload by argument type and prints the row's name in failure messages
// instead of its raw bytes.
void PrintTo(const reset_case& c, std::ostream* os) { *os << c.name; }

class vehicle_reset : public ::testing::TestWithParam<reset_case> {};

TEST_P(vehicle_reset, the_reset_button_stands_the_player_vehicle_upright_and_still) {
    const reset_case& c = GetParam();
    support::scene_host h;
    h.store().set_int(c.level_key, c.level);
    h.start(c.scene);
    h.frames(2);
    engine::scene_object* vehicle = h.find(c.vehicle);
    ASSERT_NE(vehicle, nullptr);
    auto* body = vehicle->get_component<engine::rigid_body>();
    ASSERT_NE(body, nullptr);
    // Knocked over on its side while rolling.
    body->set_rotation(engine::quat::euler(0, 30, 70));
    body->set_velocity({3, 0, 4});
    // A frame passes with the vehicle tipped over, so the game can react to the fall before the
    // button is pressed.
    h.frame();
    ASSERT_TRUE(h.click("ResetButton"));
    h.frame();
    // The y part of the turned up vector is the cosine of the tilt: a roll of 70 degrees gives
    // about 0.34, while 0.999 allows less than 3 degrees. The heading of 30 degrees does not
    // affect it, so the test leaves the heading open.
    const engine::vec3 up = vehicle->transform().rotation() * engine::vec3::up();
    EXPECT_GT(up.y, 0.999f) << "still on its side";
    EXPECT_LT(body->velocity().length(), 1e-3f);
    // Vehicles without this component, such as a car, skip the check.
    if (const auto* rider = vehicle->get_component<services::rider_animation>()) {
        EXPECT_FALSE(rider->rider_down()) << "the rider who fell with the bike is back on it";
    }
}

// The motorbike scene appears three times because levels 0, 5 and 1 each hand the player a
// different vehicle. The names become part of the test names, so they must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    modes, vehicle_reset,
    ::testing::Values(
        reset_case{"formula", scene_names::FormulaTransportCity, store_keys::formula, 0, "Formula_0"},
        reset_case{"motorbike_police_level", scene_names::BikeTransportCity, store_keys::BikeTransfer, 0,
                   "Motorbike_0"},
        reset_case{"motorbike_level", scene_names::BikeTransportCity, store_keys::BikeTransfer, 5, "Motorbike_8"},
        reset_case{"motorbike_car_level", scene_names::BikeTransportCity, store_keys::BikeTransfer, 1, "Car_2"},
        reset_case{"motorbike_parking", scene_names::BikeParkingMode, store_keys::BikeParking, 3, "ParkingBike"}),
    [](const ::testing::TestParamInfo<reset_case>& p) { return std::string(p.param.name); });

} // namespace
