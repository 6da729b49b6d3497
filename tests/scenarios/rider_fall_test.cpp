// The rider falls from the riding itself: a motorbike driven hard into an obstacle through the on-screen throttle
// throws its rider off, which fails the motorbike level being played.
#include <gtest/gtest.h>

#include "missions/obstacle_failure.h"
#include "services/rider_animation.h"
#include "services/touch_controls.h"
#include "shell/scene_names.h"
#include "shell/store_keys.h"
#include "support/scene_host.h"
#include "support/vehicle_moves.h"

namespace {

constexpr int bike_parking_mode = 4;   // "Mode_Select" as the vehicle menu stores it for motorbike parking
constexpr int bike_transport_mode = 2; // and for the motorbike transport mode

// Motorbike-parking level 2 entered from the menu, the bike standing `run_up` metres from a cone, facing it.
struct bike_at_cone {
    support::scene_host h;
    engine::scene_object* bike = nullptr;
    explicit bike_at_cone(float run_up) {
        h.store().set_int("Mode_Select", bike_parking_mode);
        h.store().set_int(store_keys::BikeParking, 2);
        h.start(scene_names::BikeParkingMode);
        bike = h.find("ParkingBike");
        const engine::vec3 at = h.find("Level_2")->find_child("Cone_0")->transform().position();
        support::stand_facing(*bike, at + engine::vec3{run_up, 0, 0}, at);
    }
};

TEST(rider_fall, riding_hard_into_a_cone_throws_the_rider_and_fails_the_parking_level_at_once) {
    bike_at_cone t(15);
    support::scene_host& h = t.h;
    engine::scene_object* bike = t.bike;
    h.touch().set_axis("Vertical", 1); // full throttle over 15 m
    ASSERT_TRUE(h.run_until([&] { return bike->get_component<services::rider_animation>()->rider_down(); }, 5));
    h.frame();
    EXPECT_TRUE(h.shown("FailPannel")) << "a fall fails the level without the obstacle's 3 s";
    EXPECT_LT(bike->get_component<obstacle_failure>()->starscount, 4) << "not the fourth touch";
}

TEST(rider_fall, a_gentle_touch_costs_a_star_and_the_rider_stays_on) {
    bike_at_cone t(2);
    support::scene_host& h = t.h;
    engine::scene_object* bike = t.bike;
    h.touch().set_axis("Vertical", 0.3f);
    ASSERT_TRUE(h.run_until([&] { return bike->get_component<obstacle_failure>()->starscount == 1; }, 5));
    h.touch().set_axis("Vertical", 0);
    h.seconds(1);
    EXPECT_FALSE(bike->get_component<services::rider_animation>()->rider_down());
    EXPECT_FALSE(h.shown("FailPannel"));
}

// In the motorbike transport mode the throttle held open with the bars turned runs the bike into the building on
// the corner: the rider falls and the level fails.
TEST(rider_fall, riding_into_a_building_fails_the_motorbike_transport_level) {
    support::scene_host h;
    h.store().set_int("Mode_Select", bike_transport_mode);
    h.store().set_int(store_keys::BikeTransfer, 0);
    h.start(scene_names::BikeTransportCity);
    engine::scene_object* bike = h.find("Motorbike_0");
    ASSERT_NE(bike, nullptr);
    h.touch().set_axis("Vertical", 1);
    h.touch().set_axis("Horizontal", 1);
    ASSERT_TRUE(h.run_until([&] { return bike->get_component<services::rider_animation>()->rider_down(); }, 10));
    h.frame();
    EXPECT_TRUE(h.shown("Mode_02__Level_Fail_Pannel"));
}

} // namespace
