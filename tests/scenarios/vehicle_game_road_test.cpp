// The vehicle game as a player meets it, on the app's own host: from an empty store through the splash and the
// menu into parking levels, one won and one failed on its obstacles.
#include <gtest/gtest.h>

#include <string>

#include "players/autopilot.h"
#include "missions/obstacle_failure.h"
#include "services/consent_sdk.h"
#include "shell/scene_names.h"
#include "shell/store_keys.h"
#include "support/scene_host.h"
#include "support/vehicle_moves.h"

namespace {

using support::scene_host;

void through_the_splash(scene_host& h) {
    ASSERT_TRUE(h.open(0));
    ASSERT_TRUE(h.run_until([] { return services::consent_sdk::current().form_showing(); }, 1));
    services::consent_sdk::current().answer(services::consent_answer::accept);
    ASSERT_TRUE(h.click("AgreeButton"));
    ASSERT_TRUE(h.run_until([&] { return h.in_scene(scene_names::MainMenuDunmoor); }, 12));
    h.frame();
}

void start_parking_level(scene_host& h, int level) {
    ASSERT_TRUE(h.click("ModeCard_CarParking"));
    h.frame();
    ASSERT_TRUE(h.click("LevelSlide_CarParking_" + std::to_string(level)));
    ASSERT_TRUE(h.run_until([&] { return h.in_scene(scene_names::ParkingMode); }, 10));
    h.frame();
}

TEST(vehicle_game_road, from_an_empty_store_a_parking_level_is_won_and_another_fails_on_its_fourth_obstacle) {
    scene_host h;
    engine::scene_object& player = h.world().create_object("Autoplay");
    h.world().keep_across_loads(player);
    player.add_component<players::autopilot>();
    player.set_active(false);

    through_the_splash(h);
    EXPECT_TRUE(h.shown("ModeGlow_7")) << "every mode open: the last highlight shows";

    // The last level: the car starts on its marker and the built-in player parks it.
    start_parking_level(h, 49);
    engine::scene_object* car = h.world().find("ParkingCar");
    engine::scene_object* marker = h.world().find("StartPosition_49", true);
    ASSERT_NE(car, nullptr);
    ASSERT_NE(marker, nullptr);
    EXPECT_LT(support::flat_distance(car->transform().position(), marker->transform().position()), 0.01f);
    player.set_active(true);
    ASSERT_TRUE(h.run_until([&] { return h.shown("ParkingImage"); }, 60)) << "the spot's trigger saw the car";
    EXPECT_EQ(h.store().get_int(store_keys::UnlockedLevelsParking, 0), 50) << "level 49 >= counter 49: 49 + 1";
    EXPECT_FALSE(h.shown("CompletePannel"));
    h.seconds(4.9);
    EXPECT_FALSE(h.shown("CompletePannel"));
    ASSERT_TRUE(h.run_until([&] { return h.shown("CompletePannel"); }, 0.5));
    EXPECT_EQ(h.store().get_int(store_keys::Currency, 0), 300);
    player.set_active(false);

    // Next after the last level leads back to the menu (after 3 s of real time, the game frozen meanwhile).
    ASSERT_TRUE(h.click("NextButton"));
    ASSERT_TRUE(h.click("MegaOfferButton"));
    ASSERT_TRUE(h.run_until([&] { return h.in_scene(scene_names::MainMenuDunmoor); }, 4));
    h.frame();

    // Another level, driven into its cones: three cost a star each, the fourth fails the level 3 s later.
    start_parking_level(h, 23);
    car = h.world().find("ParkingCar");
    engine::scene_object* level = h.world().find("Level_23");
    ASSERT_NE(car, nullptr);
    ASSERT_NE(level, nullptr);
    const obstacle_failure* hits = car->get_component<obstacle_failure>();
    ASSERT_NE(hits, nullptr);
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE("cone pair " + std::to_string(k));
        engine::scene_object* cone = level->find_child("Cone_" + std::to_string(2 * k));
        engine::scene_object* across = level->find_child("Cone_" + std::to_string(2 * k + 1));
        ASSERT_NE(cone, nullptr);
        ASSERT_NE(across, nullptr);
        ASSERT_TRUE(support::drive_into(h, *car, *cone, across->transform().position(), *hits));
        if (k < 3) h.seconds(1.6);
    }
    EXPECT_FALSE(h.shown("FailPannel"));
    h.seconds(2.9);
    EXPECT_FALSE(h.shown("FailPannel"));
    ASSERT_TRUE(h.run_until([&] { return h.shown("FailPannel"); }, 0.3));
    EXPECT_EQ(h.store().get_int(store_keys::UnlockedLevelsParking, 0), 50) << "a failed level unlocks nothing";
}

} // namespace
