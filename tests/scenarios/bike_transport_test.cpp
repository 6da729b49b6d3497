// The motorbike scene driven through the frame loop, mostly by the built-in player.
#include <gtest/gtest.h>

#include "bike_scene_parts.h"
#include "engine/app/log.h"
#include "engine/audio/audio_listener.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "missions/GameControllerBike.h"
#include "missions/ParkingPointColliderBike.h"
#include "missions/StaticVariable.h"
#include "services/car_controller.h"
#include "services/flashing_light.h"
#include "services/follow_camera.h"
#include "services/motorbike_camera.h"
#include "services/rider_animation.h"
#include "services/vehicle_light.h"
#include "shell/UiManagerBike.h"
#include "shell/scene_names.h"
#include "shell/store_keys.h"
#include "support/scene_host.h"

namespace {

using namespace bike_scene;
using support::scene_host;

constexpr std::string_view complete_panel = "Mode_02_Level_Complete_Pannel";
constexpr std::string_view fail_panel = "Mode_02__Level_Fail_Pannel";
constexpr double minute = 60; // seconds

struct BikeScene : ::testing::Test {
    scene_host h{support::first_start::skipped}; // no unlock counters stored: they read as the levels write them

    // Stores the level before opening, because the manager takes its level from this key. On its
    // own it leaves the vehicle undriven; play_level adds the built-in player.
    void load_level(int level) {
        h.store().set_int(store_keys::BikeTransfer, level);
        h.open(scene_names::BikeTransportCity);
    }
    void play_level(int level) {
        load_level(level);
        h.autoplay();
    }
    // Gives up after 120 s and returns false, so callers wrap it in ASSERT_TRUE.
    bool until_complete() {
        return h.run_until([this] { return h.shown(complete_panel); }, 2 * minute);
    }
    // The count starts at 0, so waiting for 0 tells of a win only after a wait for 1 has
    // succeeded.
    bool until_count(int n) {
        return h.run_until([n] { return StaticVariable::count == n; }, minute);
    }

    static float parking_fill() { return ui().Mode_02_Image_Parking->get_component<engine::ui_image>()->fill_amount(); }
};

TEST_F(BikeScene, TwoMotorbikeLevelHandsTheBikeViewOverAndWins) {
    // This counter and Unlocked_Levels_Bike are separate keys: from 99 this one goes up by one to
    // 100, while the other is written as 2.
    h.store().set_int(store_keys::UnlockedLevelsBike, 99);
    play_level(0);
    h.frame();
    EXPECT_EQ(h.player_vehicle(), &car(0));
    EXPECT_EQ(bike_camera().target(), &vehicle(0).transform());
    EXPECT_TRUE(h.shown("Bike_Controls_Canvas"));
    EXPECT_FALSE(h.shown("Mode_02_Vehicle_Camera"));

    ASSERT_TRUE(until_count(1));
    EXPECT_EQ(parking_fill(), 1.0f);
    // The hand-over one second later: the first motorbike is finished, the view moves on to the second.
    h.seconds(0.9);
    EXPECT_EQ(h.player_vehicle(), &car(0));
    // At 0.9 s the first motorbike is still the player's; at 1.1 s the second is. The two checks
    // enclose the one-second delay without hanging on an exact frame.
    h.seconds(0.2);
    EXPECT_FALSE(point(0).active_self());
    EXPECT_FALSE(sensor(0).enabled());
    EXPECT_FALSE(vehicle(0).get_component<services::vehicle_light>()->is_on());
    EXPECT_FALSE(vehicle(0).get_component<services::flashing_light>()->is_on());
    EXPECT_TRUE(point(1).active_in_hierarchy());
    EXPECT_TRUE(sensor(1).active_and_enabled());
    EXPECT_TRUE(vehicle(1).get_component<services::vehicle_light>()->is_on());
    EXPECT_EQ(h.player_vehicle(), &car(1));
    EXPECT_TRUE(car(1).can_control());
    EXPECT_EQ(bike_camera().target(), &vehicle(1).transform());
    // Only the hand-over counts; aiming the camera in the first frame doesn't.
    EXPECT_EQ(bike_camera().camera_switches(), 1);
    EXPECT_FALSE(ui().Mode_02_Image_Parking->active_self());

    ASSERT_TRUE(until_count(0)); // the second park wins the level and clears the count
    EXPECT_FALSE(h.shown("Bike_Controls_Canvas"));
    EXPECT_TRUE(h.shown("Mode_02_Vehicle_Cam_Rots_0"));
    // Progress is stored at the moment of the win, while the complete panel still waits: it must
    // not be up even 4.9 s later.
    EXPECT_EQ(h.stored(store_keys::Unlocked_Levels_Bike), 2);
    EXPECT_EQ(h.stored(store_keys::Mode02LevelComplted), 1);
    EXPECT_EQ(h.stored(store_keys::UnlockedLevelsBike), 100);
    EXPECT_FALSE(h.shown(complete_panel));
    h.seconds(4.9);
    EXPECT_FALSE(h.shown(complete_panel));
    ASSERT_TRUE(until_complete());
    EXPECT_FALSE(h.shown("Bike_Level_0"));
    // The 100 for the game and the 200 for time add up to the 300 found in the currency.
    EXPECT_EQ(ui().Mode_02_Game_Bonus->text(), "100");
    EXPECT_EQ(ui().Mode_02_TimeBonus->text(), "200");
    EXPECT_EQ(ui().Mode_02_TotalBonus->text(), "300");
    EXPECT_EQ(h.stored(store_keys::Currency), 300);
    EXPECT_FALSE(h.shown(fail_panel));
}

TEST_F(BikeScene, CarLevelFromLoadToSuccess) {
    play_level(1);
    h.frame();
    EXPECT_EQ(h.player_vehicle(), &car(2));
    EXPECT_EQ(game().Mode_02_Vehicle_Camera->get_component<services::follow_camera>()->player_vehicle(), &vehicle(2));
    EXPECT_TRUE(h.shown("Car_Controls_Canvas"));
    EXPECT_FALSE(h.shown("Bike_Controls_Canvas"));
    EXPECT_FALSE(h.shown("Mode_02_Bike_Camara"));
    EXPECT_TRUE(h.shown("Mode_02_City_Water_02"));
    EXPECT_TRUE(h.shown("Mode_02_Police_Light_Image"));

    ASSERT_TRUE(until_complete());
    EXPECT_FALSE(h.shown("Car_Controls_Canvas"));
    EXPECT_EQ(h.stored(store_keys::Currency), 300);
    EXPECT_EQ(h.stored(store_keys::Unlocked_Levels_Bike), 3);
    EXPECT_EQ(h.stored(store_keys::Mode02LevelComplted), 1);
    EXPECT_EQ(h.stored(store_keys::UnlockedLevelsBike), 2); // none stored: the level's number + 1
    EXPECT_EQ(StaticVariable::count, 0);
    // The success entry writes 0; the controller's every-frame step runs the scene behind the panel again.
    EXPECT_EQ(h.world().time().time_scale, 0.0f);
    h.frame();
    EXPECT_EQ(h.world().time().time_scale, 1.0f);
}

TEST_F(BikeScene, SecondParkOfLevelTwoComesFromTheParkedCar) {
    play_level(2);
    h.frames(2); // the level root, with car 4 standing on its park point, comes on at the first frame
    EXPECT_EQ(StaticVariable::count, 1);
    // Level 2's own vehicle is 3. With car 4 already counted, a single park by the built-in player
    // is the second one and completes the level.
    ASSERT_TRUE(until_complete());
    EXPECT_EQ(h.stored(store_keys::Currency), 300);
}

TEST_F(BikeScene, PauseBetweenTheParksHoldsTheSceneAndKeepsTheCount) {
    play_level(0);
    ASSERT_TRUE(until_count(1));
    h.seconds(1.2); // handed over to motorbike 1
    engine::scene_object& marker = *vehicle(1).child(0)->child(3);
    // Must be on before the pause, or the check that the pause hides it would prove nothing.
    ASSERT_TRUE(marker.active_self());
    const engine::vec3 before = vehicle(1).transform().position();

    ASSERT_TRUE(h.click("PauseButton"));
    EXPECT_FALSE(marker.active_self());
    EXPECT_TRUE(h.shown("Mode_02_Pause_Pannel"));
    EXPECT_EQ(engine::audio_listener::volume(), 0.0f);
    EXPECT_EQ(StaticVariable::count, 1);
    // These frames give the controller's every-frame step time to put the scale back to 1, which
    // it must not do while paused. At 1e-27 three seconds amount to 3e-27 s of scene time, so the
    // position is compared exactly.
    h.seconds(3);
    EXPECT_EQ(h.world().time().time_scale, 1e-27f);
    EXPECT_EQ(vehicle(1).transform().position(), before);

    ASSERT_TRUE(h.click("ResumeButton"));
    EXPECT_TRUE(marker.active_self());
    EXPECT_FALSE(h.shown("Mode_02_Pause_Pannel"));
    EXPECT_EQ(engine::audio_listener::volume(), 1.0f);
    ASSERT_TRUE(until_complete());
    EXPECT_EQ(h.stored(store_keys::Currency), 300);
}

TEST_F(BikeScene, CountdownRunsOutToTheFailPanel) {
    load_level(1); // 60 s, and nobody drives
    h.frames(2);   // the countdown's level root comes on at the first frame
    EXPECT_EQ(
        ui().Mode_02_parking_Time_text->find_child("Mode_02_Counter_Time")->get_component<engine::ui_text>()->text(),
        "01:00");
    // Just under the level's 60 s the panel must still be hidden; it then has one more second to
    // appear, which encloses the end of the countdown.
    h.seconds(59.9);
    EXPECT_FALSE(h.shown(fail_panel));
    ASSERT_TRUE(h.run_until([this] { return h.shown(fail_panel); }, 1));
    EXPECT_TRUE(h.shown("TimeUpPanel"));
    // The trailing space is part of the expected text.
    EXPECT_EQ(h.find("Mode_02_Time_Up_text")->get_component<engine::ui_text>()->text(), "Time's Up You Are Late ");
    EXPECT_EQ(h.find("Mode_02_Counter_Time")->get_component<engine::ui_text>()->text(), "00:00");
    EXPECT_FALSE(h.shown("Car_Controls_Canvas"));
    EXPECT_EQ(engine::audio_listener::volume(), 0.0f);
    EXPECT_FALSE(h.shown(complete_panel));
}

TEST_F(BikeScene, RiderFallFailsTheLevel) {
    // The stored mode decides whether a fall counts: with 2 it fails the level, with 4, in the
    // next test, it changes nothing.
    h.store().set_int(store_keys::Mode_Select, 2);
    play_level(0);
    h.seconds(1);
    // Reported by hand; the checks follow with no frame between, so the level must fail within
    // this call.
    vehicle(0).get_component<services::rider_animation>()->report_fall();
    EXPECT_TRUE(h.shown(fail_panel));
    EXPECT_FALSE(h.shown("Bike_Level_0"));
    EXPECT_EQ(h.world().time().time_scale, 0.0f);
    EXPECT_EQ(h.stored(store_keys::Currency), 0);
}

TEST_F(BikeScene, RiderFallInAnotherModeChangesNothing) {
    h.store().set_int(store_keys::Mode_Select, 4);
    play_level(0);
    h.seconds(1);
    vehicle(0).get_component<services::rider_animation>()->report_fall();
    EXPECT_FALSE(h.shown(fail_panel));
    EXPECT_TRUE(h.shown("Bike_Level_0"));
}

TEST_F(BikeScene, NextLevelGoesThroughTheLoadingPanel) {
    play_level(0);
    ASSERT_TRUE(until_complete());
    // The handle doesn't keep the manager alive: it turns false once the old scene is gone, which
    // is how the test sees that the scene was really replaced even though its name is the same.
    const engine::handle<UiManagerBike> first = UiManagerBike::instance;
    ASSERT_TRUE(h.click("NextButton"));
    EXPECT_TRUE(h.shown("Loading_Pannel"));
    // The next level is stored at the click, before the load, because the new manager will read it
    // from this key.
    EXPECT_EQ(h.stored(store_keys::BikeTransfer), 1);
    EXPECT_TRUE(first);
    h.seconds(0.2); // an instant panel: the background load's few frames
    EXPECT_FALSE(first);
    ASSERT_NE(UiManagerBike::instance.get(), nullptr);
    EXPECT_EQ(h.scene(), scene_names::BikeTransportCity);
    EXPECT_EQ(ui().Mode_02_Index_Level, 1);
    EXPECT_EQ(StaticVariable::count, 0);
}

TEST_F(BikeScene, NextAfterTheLastLevelWrapsToTheFirst) {
    h.store().set_int(store_keys::BikeTransfer, 9);
    h.open(scene_names::BikeTransportCity);
    h.frame();
    // Called directly, so the level needn't be won first. From 9, the last level, the key goes
    // back to 0.
    ui().NextLevelButton();
    EXPECT_EQ(h.stored(store_keys::BikeTransfer), 0);
}

TEST_F(BikeScene, NextWithAKeyOutOfRangeGoesToTheMenu) {
    // 120 is no level: the button leads to the menu and the key is left as it was.
    h.store().set_int(store_keys::BikeTransfer, 120);
    h.open(scene_names::BikeTransportCity);
    h.frame();
    ui().NextLevelButton();
    h.seconds(3);
    EXPECT_EQ(h.scene(), scene_names::MainMenuDunmoor);
    EXPECT_EQ(h.stored(store_keys::BikeTransfer), 120);
}

TEST_F(BikeScene, RestartAfterTimeUpReplaysTheLevel) {
    load_level(3);
    // Nobody drives, so 61 s outlast the countdown.
    h.seconds(61);
    ASSERT_TRUE(h.shown(fail_panel));
    const engine::handle<UiManagerBike> first = UiManagerBike::instance;
    ASSERT_TRUE(h.click("RestartButton"));
    // Sound is back at the click itself, before the reload; running out of time had muted it.
    EXPECT_EQ(engine::audio_listener::volume(), 1.0f);
    h.seconds(3);
    EXPECT_FALSE(first);
    ASSERT_NE(UiManagerBike::instance.get(), nullptr);
    EXPECT_EQ(ui().Mode_02_Index_Level, 3);
    EXPECT_FALSE(h.shown(fail_panel));
    EXPECT_TRUE(h.shown("Mode_02_City_Water")); // level 3's water
}

TEST_F(BikeScene, HomeLeavesForTheVehicleMenu) {
    play_level(4);
    h.seconds(1);
    // Home is taken from the pause, when the time scale is almost 0, so the last check shows that
    // leaving ends the pause.
    ASSERT_TRUE(h.click("PauseButton"));
    ASSERT_TRUE(h.click("HomeButton"));
    h.seconds(3);
    EXPECT_EQ(h.scene(), scene_names::MainMenuDunmoor);
    EXPECT_EQ(h.world().time().time_scale, 1.0f); // home cleared the pause flag: the controller ran the scene again
}

} // namespace
