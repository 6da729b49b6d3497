/*
 * Runs the car and the motorbike parking scenes through the same tests, then checks what differs
 * between them. The shared tests take a scene and its level key as a parameter and reach the
 * scene's manager by its static instance, calling entries by name or pressing buttons. The level
 * key must be stored before the scene starts, because the manager reads it then. Pausing, failing
 * and winning stop the time scale, so the delayed actions are tested with time standing still and
 * must run on real time.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/app/application.h"
#include "engine/app/log.h"
#include "engine/app/network_reachability.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/rigid_body.h"
#include "engine/ui/ui_text.h"
#include "missions/StaticVariable.h"
#include "services/follow_camera.h"
#include "services/shared_settings.h"
#include "shell/UiManagerBikeParking.h"
#include "shell/UiManagerParking.h"
#include "support/scene_host.h"

namespace {

// The scene name also tells the two modes apart: the helpers below compare the pointer and not the
// text. This works because a copied mode keeps the same pointers as the constant it came from.
struct mode {
    const char* scene;
    const char* level_key;
    const char* vehicle;
};
const mode car{"GamePlayParkingMode", "CarParking", "ParkingCar"};
const mode bike{"GamePlayBikeParkingMode", "BikeParking", "ParkingBike"};

// Returns -999 when the scene's manager does not exist, a number that none of the tests stores as
// a level.
int level_index(const mode& m) {
    if (m.scene == car.scene) return UiManagerParking::instance ? UiManagerParking::instance->LevelIndexParking : -999;
    return UiManagerBikeParking::instance ? UiManagerBikeParking::instance->LevelIndexBikeParking : -999;
}

// The count runs on over the life of the scene's audio object, so tests take it before an action
// and compare the difference.
int click_plays(const support::scene_host& h) {
    return h.find("audio")->get_component<engine::audio_source>()->play_count();
}

// Gives both managers as their common base, so that tests can call an entry by name without
// knowing the class. The scene must be running, because the instance is empty without its manager.
engine::component* manager(const mode& m) {
    if (m.scene == car.scene) return UiManagerParking::instance.get();
    return UiManagerBikeParking::instance.get();
}

class parking_ui_managers : public ::testing::TestWithParam<mode> {};

// The stored key is the level, unchanged: no random level, negative and large keys included.
TEST_P(parking_ui_managers, creation_takes_the_level_key_unchanged) {
    const mode m = GetParam();
    // The fifty levels are 0 to 49, so 50 and -3 lie outside on either side and are still taken as
    // they are.
    for (int k : {0, 9, 12, 37, 49, -3, 50}) {
        SCOPED_TRACE(k);
        support::scene_host h;
        h.store().set_int(m.level_key, k);
        // The level is logged while the scene starts, so the capture has to be in place before
        // that.
        engine::log_capture log;
        h.start(m.scene);
        EXPECT_EQ(level_index(m), k);
        EXPECT_TRUE(log.contains("Level No Parking=" + std::to_string(k)));
        EXPECT_FALSE(log.contains("Random Number Generated is : "));
    }
}

TEST_P(parking_ui_managers, pause_stops_time_and_the_controls_and_keeps_the_parked_count) {
    const mode m = GetParam();
    support::scene_host h;
    h.store().set_int(m.level_key, 5);
    h.start(m.scene);
    // Pausing keeps this count, while running out of time or failing sets it back to 0.
    StaticVariable::count = 1;
    const int clicks = click_plays(h);
    ASSERT_TRUE(h.click("PauseButton"));
    EXPECT_EQ(h.time_scale(), 0.0f);
    EXPECT_TRUE(h.shown("PausePannel"));
    EXPECT_FALSE(h.shown("CarController"));
    EXPECT_EQ(StaticVariable::count, 1);
    EXPECT_EQ(click_plays(h), clicks + 1);
    // Nothing in the scene rewrites the time scale.
    h.seconds(1);
    EXPECT_EQ(h.time_scale(), 0.0f);
    ASSERT_TRUE(h.click("ResumeButton"));
    EXPECT_EQ(h.time_scale(), 1.0f);
    EXPECT_FALSE(h.shown("PausePannel"));
    EXPECT_TRUE(h.shown("CarController"));
    EXPECT_EQ(click_plays(h), clicks + 2);
}

TEST_P(parking_ui_managers, time_up_and_fail_show_the_fail_panel_and_stop_time) {
    const mode m = GetParam();
    for (const char* entry : {"OnTimesUp", "OnFail"}) {
        SCOPED_TRACE(entry);
        support::scene_host h;
        h.store().set_int(m.level_key, 5);
        h.start(m.scene);
        StaticVariable::count = 2;
        // The manager comes into being with its scene, so it is fetched after the start.
        engine::component* ui = manager(m);
        ASSERT_TRUE(ui->call(entry));
        EXPECT_TRUE(h.shown("FailPannel"));
        EXPECT_FALSE(h.shown("CarController"));
        EXPECT_EQ(h.time_scale(), 0.0f);
        EXPECT_EQ(StaticVariable::count, 0);
    }
}

// Each success pays 300 coins and shows the bonus texts; the level root goes off.
TEST_P(parking_ui_managers, each_success_adds_three_hundred_coins) {
    const mode m = GetParam();
    support::scene_host h;
    h.store().set_int(m.level_key, 20);
    // The reward is added to the stored balance: 1000 becomes 1300, and a second call makes it
    // 1600, since repeated calls pay again.
    h.store().set_int("Currency", 1000);
    h.start(m.scene);
    engine::component* ui = manager(m);
    ASSERT_TRUE(ui->call("SuccessPannel"));
    EXPECT_TRUE(h.shown("CompletePannel"));
    EXPECT_FALSE(h.shown("Level_20"));
    EXPECT_EQ(h.find("TotalBonus")->get_component<engine::ui_text>()->text(), "300");
    EXPECT_EQ(h.stored("Currency"), 1300);
    EXPECT_EQ(h.time_scale(), 0.0f);
    ASSERT_TRUE(ui->call("SuccessPannel"));
    EXPECT_EQ(h.stored("Currency"), 1600);
}

// A success with a level outside the fifty only logs the missing level root.
TEST_P(parking_ui_managers, a_success_outside_the_levels_does_not_read_past_them) {
    const mode m = GetParam();
    support::scene_host h;
    // 50 is the first number past the last level, 49, so there is no level root to switch off; the
    // panel still has to appear.
    h.store().set_int(m.level_key, 50);
    h.start(m.scene);
    engine::log_capture log;
    engine::component* ui = manager(m);
    ASSERT_TRUE(ui->call("SuccessPannel"));
    EXPECT_TRUE(h.shown("CompletePannel"));
    EXPECT_TRUE(log.contains("level 50 outside"));
}

// Restart, home and the parking advance wait 3 s of real time, also while the time scale is 0.
TEST_P(parking_ui_managers, restart_waits_three_real_seconds_then_reloads_the_level) {
    const mode m = GetParam();
    support::scene_host h;
    h.store().set_int(m.level_key, 14);
    h.start(m.scene);
    // Pausing sets the time scale to 0, so a wait counted in game time would not end.
    ASSERT_TRUE(h.click("PauseButton"));
    ASSERT_TRUE(h.click("RestartButton"));
    EXPECT_TRUE(h.shown("Quality_loading"));
    // Taken after the restart press, so the one extra play below marks the end of the wait and not
    // the press itself.
    const int clicks = click_plays(h);
    h.seconds(2.95);
    EXPECT_EQ(h.time_scale(), 0.0f);
    EXPECT_EQ(click_plays(h), clicks);
    // Stops at the moment time runs again, before the reload can replace the audio object whose
    // count is read next.
    ASSERT_TRUE(h.run_until([&] { return h.time_scale() == 1.0f; }, 0.1));
    EXPECT_EQ(click_plays(h), clicks + 1);
    EXPECT_TRUE(h.shown("CarController"));
    // The controls come back before the scene has reloaded. The loading panel disappearing while
    // the pause button shows marks the new scene.
    EXPECT_TRUE(h.run_until([&] { return h.shown("PauseButton") && !h.shown("Quality_loading"); }, 1));
    EXPECT_EQ(h.scene(), m.scene);
    EXPECT_EQ(level_index(m), 14);
    EXPECT_TRUE(h.shown("Level_14"));
}

TEST_P(parking_ui_managers, home_waits_three_real_seconds_then_loads_the_menu) {
    const mode m = GetParam();
    support::scene_host h;
    h.store().set_int(m.level_key, 14);
    h.start(m.scene);
    ASSERT_TRUE(h.click("PauseButton"));
    // A count of 2 shows that going home clears the parked vehicles, which pausing does not.
    StaticVariable::count = 2;
    ASSERT_TRUE(h.click("HomeButton"));
    EXPECT_TRUE(h.shown("Quality_loading"));
    h.seconds(2.95);
    EXPECT_EQ(h.scene(), m.scene);
    h.seconds(0.1);
    EXPECT_EQ(h.scene(), "MainMenuDunmoor");
    EXPECT_EQ(StaticVariable::count, 0);
    // Leaving the scene empties the static instances, so that code in the menu finds no manager
    // and not a destroyed one.
    EXPECT_FALSE(UiManagerParking::instance);
    EXPECT_FALSE(UiManagerBikeParking::instance);
}

// Next only shows the two loading panels; the offer panel's button starts the 3 s advance.
TEST_P(parking_ui_managers, next_shows_the_panels_and_the_advance_steps_the_level) {
    const mode m = GetParam();
    struct row {
        int key;
        int stored_after;
        const char* destination;
        bool logged;
    };
    // The advance adds 1 for levels 0 to 49 and leaves other numbers alone. Level 48 goes to 49
    // and loads the same scene again. Level 49 is stored as 50, past the last level, and leads to
    // the menu. Levels 50 and -1 stay unchanged, log nothing and also lead to the menu.
    for (const row r : {row{0, 1, m.scene, true}, row{48, 49, m.scene, true}, row{49, 50, "MainMenuDunmoor", true},
                        row{50, 50, "MainMenuDunmoor", false}, row{-1, -1, "MainMenuDunmoor", false}}) {
        SCOPED_TRACE("key " + std::to_string(r.key));
        support::scene_host h;
        h.store().set_int(m.level_key, r.key);
        h.start(m.scene);
        ASSERT_TRUE(manager(m)->call("SuccessPannel")); // time stands still behind the panel
        ASSERT_TRUE(h.click("NextButton"));
        EXPECT_TRUE(h.shown("Quality_loading"));
        EXPECT_TRUE(h.shown("MegaOffer_loading"));
        // Five seconds is longer than the advance's wait, so an advance started by the Next button
        // would have changed the key by now.
        h.seconds(5);
        EXPECT_EQ(h.stored(m.level_key), r.key); // Next alone does not advance
        engine::log_capture log;
        ASSERT_TRUE(h.click("MegaOfferButton"));
        h.seconds(2.95);
        EXPECT_EQ(h.stored(m.level_key), r.key);
        h.seconds(0.1);
        EXPECT_EQ(h.stored(m.level_key), r.stored_after);
        EXPECT_EQ(log.contains("Selected Level Parking" + std::to_string(r.stored_after)), r.logged);
        EXPECT_EQ(h.scene(), r.destination);
        EXPECT_EQ(h.time_scale(), 1.0f);
        // Another comparison of pointers: rows that return to the parking scene hold m.scene
        // itself. In the menu there is no manager to ask for its level.
        if (r.destination == m.scene) {
            EXPECT_EQ(level_index(m), r.stored_after);
        }
    }
}

// The names follow the order of the values in the line below, where the car is first; change both
// together.
std::string mode_name(const ::testing::TestParamInfo<mode>& info) { return info.index == 0 ? "car" : "bike"; }

INSTANTIATE_TEST_SUITE_P(both_scenes, parking_ui_managers, ::testing::Values(car, bike), mode_name);

TEST(parking_ui_first_frame, the_car_manager_shows_the_start_effect_for_three_seconds_and_sets_fun) {
    support::scene_host h;
    // Starting from the other preset shows that the car manager sets this one itself.
    services::shared_settings::set_preset(services::handling_preset::simulator);
    h.start("GamePlayParkingMode");
    EXPECT_EQ(services::shared_settings::preset(), services::handling_preset::fun);
    EXPECT_TRUE(h.shown("starteffect"));
    h.seconds(2.9);
    EXPECT_TRUE(h.shown("starteffect"));
    h.seconds(0.2);
    EXPECT_FALSE(h.shown("starteffect"));
}

TEST(parking_ui_first_frame, the_bike_manager_leaves_the_preset_and_hides_its_effect_on_the_button) {
    support::scene_host h;
    services::shared_settings::set_preset(services::handling_preset::simulator);
    h.start("GamePlayBikeParkingMode");
    // Five seconds is past the time at which the car's effect goes off, so this one is shown to
    // wait for its button.
    h.seconds(5);
    EXPECT_EQ(services::shared_settings::preset(), services::handling_preset::simulator);
    EXPECT_TRUE(h.shown("start_effect"));
    ASSERT_TRUE(h.click("StartEffectButton"));
    EXPECT_FALSE(h.shown("start_effect"));
}

// The reset button stands the car upright through the package camera; the motorbike's camera has no target.
TEST(parking_ui_reset, reset_goes_through_the_vehicle_camera) {
    support::scene_host h;
    h.start("GamePlayParkingMode");
    engine::scene_object* car_object = h.find("ParkingCar");
    // Pitch 30 and roll 10 have to become 0, while the heading of 45 stays, so the car rights
    // itself without turning.
    car_object->transform().set_euler_angles({30, 45, 10});
    ASSERT_TRUE(h.click("ResetButton"));
    const engine::vec3 e = car_object->transform().euler_angles();
    EXPECT_NEAR(e.x, 0, 1e-3f);
    EXPECT_NEAR(e.z, 0, 1e-3f);
    EXPECT_NEAR(e.y, 45, 1e-2f);
}

TEST(parking_ui_store, the_bike_store_button_opens_the_page_only_online) {
    support::scene_host h;
    h.start("GamePlayBikeParkingMode");
    std::string opened;
    // The observer writes to a local string by reference, so it is taken off at the end of the
    // test, before the string goes away.
    engine::application::current().set_open_address_observer([&](const std::string& a) { opened = a; });
    engine::network_reachability::current().set_state(engine::reachability::not_reachable);
    ASSERT_TRUE(h.click("CPButton"));
    EXPECT_TRUE(opened.empty());
    engine::network_reachability::current().set_state(engine::reachability::via_local_area);
    ASSERT_TRUE(h.click("CPButton"));
    EXPECT_EQ(opened, "market://details?id=com.dunmoor.bikeparking");
    engine::application::current().set_open_address_observer(nullptr);
}

} // namespace
