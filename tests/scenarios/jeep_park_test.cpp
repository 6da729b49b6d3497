// The jeep mode's park sensors, hand-over and UI manager on a stand-in of its play scene, driven through the frame
// loop by the built-in player.
#include <gtest/gtest.h>

#include <limits>

#include "engine/app/log.h"
#include "engine/audio/audio_listener.h"
#include "jeep_fixture.h"
#include "missions/GameController.h"
#include "missions/ParkingPointCollider.h"
#include "missions/StaticVariable.h"
#include "missions/levelobjects.h"
#include "services/analytics_sdk.h"
#include "services/car_controller.h"
#include "services/handling_preset.h"
#include "services/shared_settings.h"
#include "shell/FireBasseInit.h"
#include "shell/PlayerPrefsHandler.h"
#include "shell/UiManager.h"
#include "shell/scene_names.h"
#include "shell/store_keys.h"
#include "support/scene_host.h"

namespace {

using support::scene_host;

// The tests load jeep levels through the JeepScene fixture, step the frame loop until a count,
// panel or scene change appears, and then check scene objects, stored keys and sound. load_level
// opens the scene and selects the level's first jeep, while play_level also starts the built-in
// player, so tests that call a handler themselves use load_level. The accessors read the
// GameController and UiManager singletons, which must exist first, so a level has to be loaded
// before they are used. StaticVariable::count is the park count the tests wait on, and it is
// shared static state rather than part of the host.
constexpr double minute = 60; // seconds

// First jeep of each level, as the car modes' tables give it.
constexpr int first_jeep[] = {0, 2, 3, 5, 6, 7, 10, 11, 12, 14, 16, 17, 19, 21, 23, 24, 26, 27, 29, 30};

struct JeepScene : ::testing::Test {
    std::unique_ptr<scene_host> h;

    void load_level(int level) {
        // Without this reset, make_unique would build the new host before the assignment destroyed
        // the old one, and both worlds would exist together.
        h.reset(); // one world at a time
        h = std::make_unique<scene_host>(jeep_fixture::scenes(level));
        h->open(jeep_fixture::scene_name);
        GameController::instance->GameController_Select_Vehicle(first_jeep[level]);
    }
    void play_level(int level) {
        load_level(level);
        h->autoplay();
    }
    // A false result means the panel stayed off for 120 s, so callers assert on it before they
    // read what the win stored.
    bool until_complete() {
        return h->run_until([this] { return h->shown("Level_Complete_Pannel"); }, 2 * minute);
    }
    // Waits for exactly n, not for at least n. On level 0 the count goes to 1 and back to 0, so a
    // wait for 0 proves the win only after a wait for 1.
    bool until_count(int n) {
        return h->run_until([n] { return StaticVariable::count == n; }, minute);
    }
    static GameController& game() { return *GameController::instance.get(); }
    static UiManager& ui() { return *UiManager::instance.get(); }
    static engine::scene_object& jeep(int n) { return *game().Mode_01_Vehicles[static_cast<std::size_t>(n)].get(); }
    static engine::scene_object& point(int n) {
        return *game().Mode_01_Vehicle_Parking_Points[static_cast<std::size_t>(n)].get();
    }
    // The park sensor is on the jeep's child, while the car controller is on the jeep itself.
    // Neither lookup is checked for null, so n must be a jeep that has both.
    static ParkingPointCollider& sensor(int n) {
        return *jeep(n).find_child("Sensor")->get_component<ParkingPointCollider>();
    }
    static services::car_controller& car(int n) { return *jeep(n).get_component<services::car_controller>(); }
};

TEST_F(JeepScene, TwoJeepLevelFromLoadToSuccess) {
    play_level(0);
    h->store().set_int(store_keys::UnlockedLevels, 99);
    engine::log_capture log;
    h->frame();
    EXPECT_EQ(services::shared_settings::preset(), services::handling_preset::fun);
    EXPECT_EQ(engine::audio_listener::volume(), 1.0f);

    ASSERT_TRUE(until_count(1));
    // The count rises at the park, but the hand-over comes later, so the scene needs this time
    // before jeep 1 can be expected as the player's vehicle.
    h->seconds(1.1);
    EXPECT_FALSE(point(0).active_self());
    EXPECT_TRUE(log.contains("instacne endpointParkPoint_0"));
    EXPECT_FALSE(sensor(0).enabled());
    EXPECT_FALSE(jeep(0).child(7)->active_self());
    EXPECT_FALSE(car(0).enabled());
    EXPECT_EQ(h->player_vehicle(), &car(1));
    EXPECT_FALSE(levelobjects::instance->plank1->active_self());
    EXPECT_TRUE(levelobjects::instance->plank2->active_self());

    // The second park wins the level and puts the count back to 0. The stored results are already
    // written at this point, ahead of the panel.
    ASSERT_TRUE(until_count(0));
    EXPECT_TRUE(h->shown("Vehicle_Cam_Rots_0"));
    EXPECT_EQ(h->stored(store_keys::Unlocked_Levels_Car), 2);
    EXPECT_EQ(h->stored(store_keys::Mode01LevelComplted), 1); // once per level, not once per park
    EXPECT_EQ(h->stored(store_keys::UnlockedLevels), 100);
    EXPECT_TRUE(log.contains("Unlocked Level : 100"));
    // The panel must stay off for at least 4.9 s after the win, which leaves a gap in which other
    // events can still arrive.
    h->seconds(4.9);
    EXPECT_FALSE(h->shown("Level_Complete_Pannel"));
    ASSERT_TRUE(until_complete());
    // This has to be read before another frame runs, because the next frame sets the scale back to
    // 1.
    EXPECT_EQ(h->world().time().time_scale, 0.0f);
    h->frame();
    EXPECT_EQ(h->world().time().time_scale, 1.0f); // the scene runs again behind the panel
    EXPECT_EQ(h->stored(store_keys::Currency), 0);
    EXPECT_FALSE(h->shown("Level_Failed_Pannel"));
}

TEST_F(JeepScene, UnlockCounterFollowsTheStoredLevelKey) {
    struct row {
        int prado, unlocked, after;
    };
    const row rows[] = {
        {12, 12, 13}, // a key of 10 or more raises the counter only while the key is at least the counter
        {12, 13, 13},
        {3, 50, 51}, // a key below 10 raises it always
    };
    for (const row& r : rows) {
        SCOPED_TRACE("key " + std::to_string(r.prado) + ", counter " + std::to_string(r.unlocked));
        // Each row plays level 1 and changes only the stored values, so the result follows the key
        // and not the level being played.
        play_level(1);
        h->store().set_int(store_keys::PradoTransport, r.prado);
        h->store().set_int(store_keys::UnlockedLevels, r.unlocked);
        ASSERT_TRUE(until_complete());
        EXPECT_EQ(h->stored(store_keys::UnlockedLevels), r.after);
    }
}

TEST_F(JeepScene, LevelMarkRisesToTheFurthestLevel) {
    struct row {
        int level, mark, after;
    };
    // A win writes the level plus 2, but only if that raises the mark: level 7 gives 9, which
    // leaves a mark of 9 alone and lifts a mark of 5, and level 3 lifts 0 to 5.
    const row rows[] = {{7, 9, 9}, {7, 5, 9}, {3, 0, 5}};
    for (const row& r : rows) {
        SCOPED_TRACE("level " + std::to_string(r.level) + ", mark " + std::to_string(r.mark));
        play_level(r.level);
        h->store().set_int(store_keys::Unlocked_Levels_Car, r.mark);
        ASSERT_TRUE(until_complete());
        EXPECT_EQ(h->stored(store_keys::Unlocked_Levels_Car), r.after);
    }
}

// Hand-over rows of the jeep, which go on past level 9 because its level is a scene value.
struct hand_over {
    // The finish jeep is parked for good and the select jeep becomes the player's.
    int level, finish;
    // True where the hand-over must switch off child 7 of the finished jeep; in the other rows
    // that child must stay on.
    bool marker;
    int select;
};
constexpr hand_over hand_overs[] = {
    {3, 4, false, 5},    {4, 6, true, 7},     {5, 8, true, 9},    {6, 10, true, 11},   {7, 10, false, 11},
    {8, 12, true, 13},   {9, 14, false, 15},  {10, 15, true, 16}, {11, 17, false, 18}, {12, 19, true, 20},
    {13, 21, true, 22},  {14, 22, false, 23}, {15, 24, true, 25}, {16, 25, false, 26}, {17, 27, true, 28},
    {18, 28, false, 29}, {19, 29, true, 30},
};

TEST_F(JeepScene, HandOverByLevel) {
    for (const hand_over& row : hand_overs) {
        SCOPED_TRACE("level " + std::to_string(row.level));
        load_level(row.level);
        h->frame();
        // The parking point, car and sensor are first put in the opposite of their expected state,
        // so a hand-over that does nothing cannot pass.
        point(row.finish).set_active(true);
        car(row.select).set_enabled(false);
        sensor(row.select).set_enabled(false);

        // Called directly, so no drive or delay is needed. The level decides which jeeps change,
        // not the calling sensor: on level 7 the call comes from jeep 11, yet jeep 10 is finished
        // and jeep 11 selected.
        sensor(first_jeep[row.level]).NextCarSelection();

        EXPECT_FALSE(point(row.finish).active_self());
        EXPECT_FALSE(sensor(row.finish).enabled());
        EXPECT_EQ(jeep(row.finish).child(7)->active_self(), !row.marker);
        EXPECT_EQ(h->player_vehicle(), &car(row.select));
        EXPECT_TRUE(car(row.select).enabled());
        EXPECT_TRUE(sensor(row.select).enabled());
        // Checks the parents too, since a point that is on under a parent that is off would not be
        // in play.
        EXPECT_TRUE(point(row.select).active_in_hierarchy());
    }
}

TEST_F(JeepScene, LevelsPastNineParkButAreNotWon) {
    play_level(12); // jeep 19, then 20 after the hand-over
    ASSERT_TRUE(until_count(2));
    // Longer than the wait of about 5 s between the win and the panel on level 0, so a panel that
    // was merely late would be caught.
    h->seconds(7);
    EXPECT_EQ(StaticVariable::count, 2);
    EXPECT_FALSE(h->shown("Level_Complete_Pannel"));
    EXPECT_FALSE(h->store().has_key(store_keys::Unlocked_Levels_Car));
}

TEST_F(JeepScene, PauseHoldsTheSceneAndKeepsTheParkedJeep) {
    play_level(0);
    ASSERT_TRUE(until_count(1));
    // The sound must be playing first, or the check that pausing stops it would prove nothing.
    ui().Button_Click_Sound->play();
    ASSERT_TRUE(h->click("PauseButton"));
    EXPECT_FALSE(ui().Button_Click_Sound->is_playing());
    EXPECT_EQ(engine::audio_listener::volume(), 0.0f);
    EXPECT_TRUE(h->shown("Mode_01_Pause_Menu"));
    h->seconds(3);
    // Pause uses a tiny scale instead of 0. Three seconds of frames at this scale move scene time
    // by about 3e-27 s, so the waiting hand-over never comes due.
    EXPECT_EQ(h->world().time().time_scale, 1e-27f);
    EXPECT_EQ(h->player_vehicle(), &car(0)); // the hand-over waits with the scene
    ASSERT_TRUE(h->click("ResumeButton"));
    EXPECT_EQ(engine::audio_listener::volume(), 1.0f);
    EXPECT_EQ(StaticVariable::count, 1);
    ASSERT_TRUE(until_complete());
}

TEST_F(JeepScene, AfterTheLastParkTimeUpAndFailDoNothingAndTheSuccessShows) {
    play_level(1); // one park
    // This object shows at the win, before the panel, so the two calls below fall in the gap
    // between them.
    ASSERT_TRUE(h->run_until([this] { return h->shown("Vehicle_Cam_Rots_1"); }, minute)) << "the level is won";
    ui().OnTimesUp();
    ui().OnFail();
    EXPECT_FALSE(h->shown("Level_Failed_Pannel"));
    ASSERT_TRUE(until_complete());
    // Checked again at the end, because a failure that was only put off would show up by now.
    EXPECT_FALSE(h->shown("Level_Failed_Pannel"));
}

TEST_F(JeepScene, TimeUpShowsTheFailedPanel) {
    load_level(1);
    h->frame();
    // A count other than 0 makes the reset below visible.
    StaticVariable::count = 1;
    ui().OnTimesUp();
    EXPECT_TRUE(h->shown("Level_Failed_Pannel"));
    EXPECT_EQ(StaticVariable::count, 0);
    EXPECT_EQ(engine::audio_listener::volume(), 0.0f);
    EXPECT_EQ(h->world().time().time_scale, 0.0f);
}

TEST_F(JeepScene, RestartFromPauseTakesBackASubLevelButNotBelowZero) {
    load_level(1);
    h->frame();
    const int level = PlayerPrefsHandler::CurrentLevel();
    // Starting from 1, the first restart steps down to 0 and the second must stay there.
    PlayerPrefsHandler::SetCurrentSubLevel(level, 1);
    ASSERT_TRUE(h->click("PauseButton"));
    ASSERT_TRUE(h->click("RestartButton"));
    EXPECT_EQ(PlayerPrefsHandler::GetCurrentSublevel(level), 0);
    h->seconds(0.5);
    EXPECT_EQ(h->scene(), jeep_fixture::scene_name);
    // The reload replaces the manager, so the new one must be in place before its buttons are
    // clicked.
    ASSERT_TRUE(UiManager::instance);
    ASSERT_TRUE(h->click("PauseButton"));
    ASSERT_TRUE(h->click("RestartButton"));
    EXPECT_EQ(PlayerPrefsHandler::GetCurrentSublevel(level), 0);
}

TEST_F(JeepScene, RestartFromPauseOnTheLowestStoredSubLevelStoresZero) {
    load_level(1);
    h->frame();
    const int level = PlayerPrefsHandler::CurrentLevel();
    // Taking 1 from the smallest int would overflow, which is undefined in C++, so the lower limit
    // has to be applied without that subtraction.
    PlayerPrefsHandler::SetCurrentSubLevel(level, std::numeric_limits<int>::min());
    ASSERT_TRUE(h->click("PauseButton"));
    ASSERT_TRUE(h->click("RestartButton"));
    EXPECT_EQ(PlayerPrefsHandler::GetCurrentSublevel(level), 0) << "no step below the int limit";
}

TEST_F(JeepScene, RestartFromTheFailedPanelKeepsTheSubLevel) {
    load_level(1);
    h->frame();
    const int level = PlayerPrefsHandler::CurrentLevel();
    // With 2 stored, both a step back to 1 and a reset to 0 would be noticed.
    PlayerPrefsHandler::SetCurrentSubLevel(level, 2);
    ui().OnFail();
    ASSERT_TRUE(h->click("RestartButton"));
    EXPECT_EQ(PlayerPrefsHandler::GetCurrentSublevel(level), 2);
}

TEST_F(JeepScene, ButtonsReachTheirScenes) {
    struct row {
        const char* button;
        std::string_view scene;
    };
    const row rows[] = {{"NextButton", scene_names::GamePlay},
                        {"ZelmoGifsButton", scene_names::MainMenuDunmoor},
                        {"OrlanGifsButton", scene_names::MainMenuDunmoorOrlanGifs}};
    for (const row& r : rows) {
        SCOPED_TRACE(r.button);
        // Each click leaves the scene, so every row needs a fresh load.
        load_level(1);
        h->frame();
        // Opens the panel directly, so that its buttons can be tested without driving the level.
        ui().SuccessPannel();
        ASSERT_TRUE(h->click(r.button));
        h->seconds(0.5);
        EXPECT_EQ(h->scene(), r.scene);
    }
    load_level(1);
    h->frame();
    ASSERT_TRUE(h->click("PauseButton"));
    ASSERT_TRUE(h->click("HomeButton"));
    h->seconds(0.5);
    EXPECT_EQ(h->scene(), scene_names::MainMenu);
}

TEST_F(JeepScene, ButtonsAndResultsReachTheAnalyticsDriver) {
    struct row {
        int mode, level;
        const char* won; // the level event of a success, or none
    };
    // The level events name the mode's hunt: the beast in modes 0 to 2, the jungle in 3 to 5, none for the jeep (6).
    const row rows[] = {{0, 0, "Beast_Lvl_1_Won"},  {2, 0, "Beast_Lvl_1_Won"}, {3, 4, "Jungle_Lvl_5_Won"},
                        {5, 2, "Jungle_Lvl_3_Won"}, {6, 0, nullptr},           {7, 0, nullptr}};
    for (const row& r : rows) {
        SCOPED_TRACE("mode " + std::to_string(r.mode));
        load_level(1);
        // Called with an argument, these two functions set the mode and level that the event name
        // is built from. Levels count from 0 and events from 1, so mode 3 with level 4 gives
        // Jungle_Lvl_5_Won.
        PlayerPrefsHandler::GetCurrentMode(r.mode);
        PlayerPrefsHandler::CurrentLevel(r.level);
        // Events reach the SDK only when this component is in the scene, and the frame below gives
        // it time to start.
        h->world().create_object("FireBaseInit").add_component<FireBasseInit>();
        h->frame();
        services::analytics_sdk& sdk = services::analytics_sdk::current();
        ASSERT_TRUE(h->click("PauseButton"));
        ASSERT_TRUE(h->click("ResumeButton"));
        ui().SuccessPannel();
        std::vector<std::string> expected{"Pause_Click", "Resume_Click"};
        if (r.won != nullptr) expected.emplace_back(r.won);
        // Comparing the whole list also checks the order and rules out extra events, such as a
        // level event in modes 6 and 7.
        EXPECT_EQ(sdk.events(), expected);
        ASSERT_TRUE(sdk.wait_for_checks());
    }
}

TEST_F(JeepScene, WithoutAnAnalyticsDriverNothingIsSent) {
    load_level(1);
    h->frame();
    engine::log_capture log;
    ASSERT_TRUE(h->click("PauseButton"));
    ui().OnFail();
    EXPECT_TRUE(services::analytics_sdk::current().events().empty());
    // A scene without the driver is a normal case, so it must not be logged as a failed send
    // either.
    EXPECT_FALSE(log.contains("not sent"));
}

} // namespace
