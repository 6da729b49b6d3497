/*
 * Plays parking levels from the loaded scene to the success panel and checks what the player sees
 * and what the store holds afterwards. Each test stores its level key, starts the scene and lets
 * the built-in player drive; the arrival shows ParkingImage and the success panel follows 5 s of
 * game time later. The unlock counter has already moved when the arrival is seen, while the
 * currency is paid only with the panel. Waits are bounded in seconds, so a level that never
 * finishes fails its test instead of hanging.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/physics/rigid_body.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "missions/GameControllerBikeParking.h"
#include "missions/GameControllerParking.h"
#include "services/car_controller.h"
#include "services/follow_camera.h"
#include "shell/UiManagerBikeParking.h"
#include "shell/UiManagerParking.h"
#include "support/scene_host.h"
#include "support/vehicle_moves.h"

namespace {

std::string level_name(int level) { return "Level_" + std::to_string(level); }

// A vehicle without a rigid body counts as not kinematic, so a missing body fails the arrival
// checks instead of crashing them.
bool kinematic(const engine::scene_object& vehicle) {
    const auto* body = vehicle.get_component<engine::rigid_body>();
    return body != nullptr && body->is_kinematic();
}

// A missing object or one without a text component gives "<missing>", which shows up in the
// failure message of the comparison where a null pointer would end the run.
std::string text_of(const support::scene_host& h, std::string_view name) {
    const engine::scene_object* o = h.find(name);
    const auto* t = o != nullptr ? o->get_component<engine::ui_text>() : nullptr;
    return t != nullptr ? t->text() : std::string("<missing>");
}

// A car-parking level from load to the success panel, driven by the built-in player through the touch controls.
TEST(parking_level, a_car_level_starts_on_its_marker_and_the_spot_ends_it_in_success) {
    support::scene_host h;
    h.store().set_int("CarParking", 7);
    h.store().set_int("UnlockedLevelsParking", 7);
    h.start("GamePlayParkingMode");

    engine::scene_object* car = h.find("ParkingCar");
    engine::scene_object* marker = h.find("StartPosition_7");
    ASSERT_NE(car, nullptr);
    ASSERT_NE(marker, nullptr);
    EXPECT_LT(support::flat_distance(car->transform().position(), marker->transform().position()), 1e-3f);
    EXPECT_NEAR(car->transform().euler_angles().y, marker->transform().euler_angles().y, 1e-2f);
    EXPECT_TRUE(h.shown(level_name(7)));
    EXPECT_FALSE(h.shown(level_name(6)));
    EXPECT_FALSE(h.shown(level_name(8)));
    EXPECT_TRUE(h.shown("PauseButton"));
    EXPECT_TRUE(h.shown("Timer"));
    EXPECT_TRUE(h.shown("CarController"));
    EXPECT_TRUE(h.shown("CarCamera"));
    EXPECT_TRUE(h.shown("starteffect"));
    ASSERT_NE(h.player_vehicle(), nullptr);
    // The registered controller must sit on this very car object, since the built-in player's
    // driving is judged by where this car goes.
    EXPECT_EQ(&h.player_vehicle()->object(), car);
    EXPECT_TRUE(h.player_vehicle()->can_control());
    EXPECT_EQ(h.find("CarCamera")->get_component<services::follow_camera>()->player_vehicle(), car);

    h.autoplay();
    ASSERT_TRUE(h.run_until([&] { return h.shown("ParkingImage"); }, 30));
    const double arrived = h.time();
    EXPECT_TRUE(kinematic(*car));
    // Children are reached by position here, as on the motorbike below, so a change to the order
    // in which the scene adds them breaks this check.
    EXPECT_FALSE(car->child(7)->active_self());
    EXPECT_TRUE(h.shown("camrotate"));
    EXPECT_FALSE(h.shown("CarCamera"));
    EXPECT_FALSE(h.shown("CarController"));
    EXPECT_EQ(h.stored("UnlockedLevelsParking"), 8); // level 7 was at the counter
    EXPECT_EQ(h.stored("Currency"), 0);

    // The progress image fills by 0.005 per frame, not per second.
    auto* image = h.find("ParkingImage")->get_component<engine::ui_image>();
    // Reads the fill first because frames may already have passed since the image appeared; only
    // the difference counts: 10 frames * 0.005 = 0.05.
    const float fill = image->fill_amount();
    h.frames(10);
    EXPECT_NEAR(image->fill_amount() - fill, 0.05f, 1e-4f);

    ASSERT_TRUE(h.run_until([&] { return h.shown("CompletePannel"); }, 10));
    // The delay is measured from the frame on which the arrival was noticed, hence the tolerance
    // of two frames around 5 s.
    EXPECT_NEAR(h.time() - arrived, 5.0, 2 * h.frame_delta());
    // Currency was still 0 at the arrival, so the whole 300 comes from the success: game bonus 100
    // plus time bonus 200.
    EXPECT_EQ(h.stored("Currency"), 300);
    EXPECT_EQ(text_of(h, "GameBonus"), "100");
    EXPECT_EQ(text_of(h, "TimeBonus"), "200");
    EXPECT_EQ(text_of(h, "TotalBonus"), "300");
    EXPECT_EQ(h.time_scale(), 0.0f);
    EXPECT_FALSE(h.shown(level_name(7)));
    EXPECT_FALSE(h.shown("ParkingImage"));

    // Time stands still behind the panel: the success runs once.
    h.seconds(10);
    EXPECT_EQ(h.stored("Currency"), 300);
    EXPECT_EQ(h.stored("UnlockedLevelsParking"), 8);
}

// Replaying level 3 with the counter at 5 must leave it at 5, where level 7 with the counter at 7
// moved it to 8. The reward of 300 is paid either way.
TEST(parking_level, a_car_level_below_the_counter_leaves_it) {
    support::scene_host h;
    h.store().set_int("CarParking", 3);
    h.store().set_int("UnlockedLevelsParking", 5);
    h.start("GamePlayParkingMode");
    h.autoplay();
    ASSERT_TRUE(h.run_until([&] { return h.shown("CompletePannel"); }, 40));
    EXPECT_EQ(h.stored("UnlockedLevelsParking"), 5);
    EXPECT_EQ(h.stored("Currency"), 300);
}

TEST(parking_level, a_bike_level_raises_its_counter_on_every_finish) {
    struct row {
        int level;
        int stored; // -1: key absent
        int expected;
    };
    // Unlike the car scene, a finish below the counter still raises it: level 3 takes 5 to 6, and
    // level 45 takes 49 to 50. With no stored counter, level 3 ends at 4.
    for (const row r : {row{3, 5, 6}, row{3, -1, 4}, row{45, 49, 50}}) {
        SCOPED_TRACE("level " + std::to_string(r.level));
        support::scene_host h(support::first_start::skipped);
        h.store().set_int("BikeParking", r.level);
        // The -1 row writes nothing, because storing any number, even 0, would make the key
        // present and test another case.
        if (r.stored >= 0) h.store().set_int("UnlockedLevelsBikeParking", r.stored);
        h.start("GamePlayBikeParkingMode");
        engine::scene_object* bike = h.find("ParkingBike");
        ASSERT_NE(bike, nullptr);
        EXPECT_LT(support::flat_distance(bike->transform().position(),
                                         h.find("StartPosition_" + std::to_string(r.level))->transform().position()),
                  1e-3f);
        // The motorbike controller sets no camera target: the scene gives the camera the bike (the reset needs it).
        EXPECT_EQ(h.find("CarCamera")->get_component<services::follow_camera>()->player_vehicle(), bike);
        h.autoplay();
        ASSERT_TRUE(h.run_until([&] { return h.shown("ParkingImage"); }, 30));
        EXPECT_EQ(h.stored("UnlockedLevelsBikeParking"), r.expected);
        EXPECT_FALSE(bike->child(0)->child(2)->active_self());
        EXPECT_TRUE(kinematic(*bike));
        ASSERT_TRUE(h.run_until([&] { return h.shown("CompletePannel"); }, 10));
        EXPECT_EQ(h.stored("Currency"), 300);
        EXPECT_EQ(h.time_scale(), 0.0f);
    }
}

// The success waits on game time: a pause during the 5 s holds it.
TEST(parking_level, pausing_after_the_arrival_delays_the_success) {
    support::scene_host h;
    h.store().set_int("CarParking", 0);
    h.start("GamePlayParkingMode");
    h.autoplay();
    ASSERT_TRUE(h.run_until([&] { return h.shown("ParkingImage"); }, 30));
    // Game time after the arrival: 2 s before the pause, none during the 10 s behind it, 2.5 s
    // after resuming. That is 4.5 s, so the panel is still hidden, and the last wait of up to 1 s
    // carries it past 5 s.
    h.seconds(2);
    ASSERT_TRUE(h.click("PauseButton"));
    EXPECT_EQ(h.time_scale(), 0.0f);
    h.seconds(10);
    EXPECT_FALSE(h.shown("CompletePannel"));
    ASSERT_TRUE(h.click("ResumeButton"));
    EXPECT_EQ(h.time_scale(), 1.0f);
    h.seconds(2.5);
    EXPECT_FALSE(h.shown("CompletePannel"));
    EXPECT_TRUE(h.run_until([&] { return h.shown("CompletePannel"); }, 1));
}

// Next, then the offer panel's button: 3 s of real time later the next level loads and starts on its marker.
TEST(parking_level, next_plays_the_following_level_from_its_marker) {
    support::scene_host h;
    h.store().set_int("BikeParking", 12);
    h.start("GamePlayBikeParkingMode");
    h.autoplay();
    ASSERT_TRUE(h.run_until([&] { return h.shown("CompletePannel"); }, 40));
    ASSERT_TRUE(h.click("NextButton"));
    EXPECT_TRUE(h.shown("Quality_loading"));
    EXPECT_TRUE(h.shown("MegaOffer_loading"));
    ASSERT_TRUE(h.click("MegaOfferButton"));
    // The success panel has set the time scale to 0, so this delay cannot run on game time. The
    // stored level must still be 12 after 2.9 s and turn 13 within the next 0.5 s, which brackets
    // the 3 s.
    h.seconds(2.9);
    EXPECT_EQ(h.stored("BikeParking"), 12);
    EXPECT_TRUE(h.run_until([&] { return h.stored("BikeParking") == 13; }, 0.5));
    // The wait ends as soon as the stored level changes. Two more frames run before anything is
    // read, and the manager, vehicle and marker are looked up afresh, because objects of the
    // previous scene do not outlive the load.
    h.frames(2);
    ASSERT_TRUE(UiManagerBikeParking::instance);
    EXPECT_EQ(UiManagerBikeParking::instance->LevelIndexBikeParking, 13);
    EXPECT_EQ(h.time_scale(), 1.0f);
    EXPECT_TRUE(h.shown(level_name(13)));
    EXPECT_LT(support::flat_distance(h.find("ParkingBike")->transform().position(),
                                     h.find("StartPosition_13")->transform().position()),
              1e-3f);
    ASSERT_TRUE(h.run_until([&] { return h.shown("CompletePannel"); }, 40));
    // The 300 earned on level 12 must survive the load, and level 13 adds another 300.
    EXPECT_EQ(h.stored("Currency"), 600);
}

} // namespace
