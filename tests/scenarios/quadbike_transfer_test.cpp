// The quad-bike scene driven through the frame loop, mostly by the built-in player.
#include <gtest/gtest.h>

#include "engine/app/application.h"
#include "engine/app/log.h"
#include "engine/app/network_reachability.h"
#include "engine/core/transform.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "missions/GameController_QuardBike.h"
#include "missions/ParkingPointCollider_QuardBike.h"
#include "missions/StaticVariable.h"
#include "missions/levelobjects.h"
#include "quad_scene_parts.h"
#include "services/car_controller.h"
#include "shell/UiManager_QuardBike.h"
#include "shell/scene_names.h"
#include "shell/store_keys.h"
#include "support/scene_host.h"

namespace {

using namespace quad_scene;
using support::scene_host;

constexpr double minute = 60; // seconds

struct QuadScene : ::testing::Test {
    scene_host h;

    // The level key is stored before the scene opens because the scene picks its level while
    // loading; setting it afterwards would leave the earlier level in play.
    void load_level(int level) {
        h.store().set_int(store_keys::SelectedLevelIndex_QuardBike, level);
        h.open(scene_names::QuardBikeTransfer);
    }
    void play_level(int level) {
        load_level(level);
        h.autoplay();
    }
    // Allows two minutes of play, double the limit of a single park wait, since a level is
    // completed only after its last park has been dealt with.
    bool until_complete() {
        return h.run_until([this] { return h.shown("CompletePannel"); }, 2 * minute);
    }
    // Waits for an exact value of the shared park counter, not for at least n. The counter starts
    // at 0, rises with a park and is back at 0 on the win, so waiting for 0 tells something only
    // after 1 has been seen.
    bool until_count(int n) {
        return h.run_until([n] { return StaticVariable::count == n; }, minute);
    }

    // Looked up afresh on each call and dereferenced without a check, so the quad-bike scene must
    // be loaded first.
    static engine::ui_image& parking_image() { return *ui().ParkingImage->get_component<engine::ui_image>(); }
    // Puts the quad bike's sensor right over the point (or back at its start).
    static void place_over(int n, engine::vec3 at) { vehicle(n).transform().set_position(at); }
};

TEST_F(QuadScene, TwoQuadLevelFromLoadToSuccess) {
    // The two unlock counters get different values, 99 and 5, so that the later 100 and 6 show
    // each one stepped by one from its own value.
    h.store().set_int(store_keys::UnlockedLevels_monster, 99);
    h.store().set_int(store_keys::Unlocked_Levels_monster_truck, 5);
    play_level(0);
    h.frame();
    EXPECT_EQ(h.player_vehicle(), &car(0));
    EXPECT_TRUE(h.shown("CarController"));
    EXPECT_TRUE(h.shown("Timer"));

    ASSERT_TRUE(until_count(1));
    // The hand-over gets 1.1 s after the count before its result is checked: point 0 and the first
    // marker hidden, control moved to car 1, plank1 swapped for plank2.
    h.seconds(1.1);
    EXPECT_FALSE(point(0).active_self());
    EXPECT_FALSE(vehicle(0).child(7)->active_self());
    EXPECT_FALSE(car(0).enabled());
    EXPECT_EQ(h.player_vehicle(), &car(1));
    EXPECT_FALSE(levelobjects::instance->plank1->active_self());
    EXPECT_TRUE(levelobjects::instance->plank2->active_self());

    // The second park ends the level and the counter reads 0 again. This wait relies on the wait
    // for 1 above; at the start of the level it would hold at once.
    ASSERT_TRUE(until_count(0));
    EXPECT_FALSE(h.shown("CarController"));
    EXPECT_TRUE(h.shown("rotatingCameras_0"));
    EXPECT_EQ(h.stored(store_keys::Unlocked_Levels_monster_truck), 6); // one up on every win
    EXPECT_EQ(h.stored(store_keys::UnlockedLevels_monster), 100);
    ASSERT_TRUE(until_complete());
    EXPECT_FALSE(h.shown("QuardBike_Level_0"));
    EXPECT_EQ(h.stored(store_keys::Currency), 0);
    EXPECT_FALSE(h.store().has_key(store_keys::Mode04LevelComplted));
    EXPECT_EQ(h.world().time().time_scale, 1.0f); // the quad-bike success leaves the time scale alone
    EXPECT_FALSE(h.shown("FailPannel"));
}

TEST_F(QuadScene, LevelFiveIsWonThoughItsHandOverFinishesAnotherQuadBike) {
    play_level(5); // quad bike 7, then 9; the hand-over finishes 8
    ASSERT_TRUE(until_count(1));
    // Quad bike 7 has its own sensor switched off after its park, even though the hand-over
    // finishes quad bike 8.
    EXPECT_FALSE(sensor(7).enabled());
    ASSERT_TRUE(until_complete());
    EXPECT_FALSE(h.shown("FailPannel"));
}

TEST_F(QuadScene, ParkCountsOnTheHundredAndFirstFrameOfContact) {
    load_level(1);
    h.frame();
    // The start position is kept before the first move because it is the place off the point used
    // below to break contact.
    const engine::vec3 start = vehicle(2).transform().position();
    const engine::vec3 over = point(2).transform().position() + engine::vec3{0, 0.01f, 0};
    place_over(2, over);
    // The fill grows by about 0.01 for each frame of contact, so 50 frames give 0.5.
    h.frames(50);
    EXPECT_TRUE(ui().ParkingImage->active_self());
    EXPECT_NEAR(parking_image().fill_amount(), 0.5f, 1e-4f);
    // Off the point: the image goes and its fill starts again.
    place_over(2, start);
    h.frame();
    EXPECT_FALSE(ui().ParkingImage->active_self());
    EXPECT_EQ(parking_image().fill_amount(), 0.0f);

    place_over(2, over);
    // Contact starts from nothing again, so the earlier 50 frames do not count. A hundred steps of
    // 0.01 would make 1 on paper, yet the fill must still be below 1 and the counter still 0; the
    // next frame counts the park.
    h.frames(100);
    EXPECT_EQ(StaticVariable::count, 0);
    EXPECT_LT(parking_image().fill_amount(), 1.0f);
    // The capture starts after the hundredth frame, so a matching line can only come from the
    // frame that counts the park.
    engine::log_capture log;
    h.frame();
    EXPECT_TRUE(log.contains("count= 1"));
    EXPECT_EQ(parking_image().fill_amount(), 0.0f);
    EXPECT_FALSE(car(2).enabled());
    EXPECT_FALSE(car(2).can_control());
}

TEST_F(QuadScene, PauseHoldsTheSceneUntilResume) {
    play_level(4);
    h.seconds(1);
    // The marker is held by reference from before the pause, so the same object is checked when
    // hidden and when shown again.
    engine::scene_object& marker = *vehicle(6).child(7);
    ASSERT_TRUE(h.click("PauseButton"));
    EXPECT_TRUE(h.shown("PausePannel"));
    EXPECT_FALSE(h.shown("CarController"));
    EXPECT_FALSE(marker.active_self());
    // A copy of the position at the moment of pausing. The built-in player stays on during the two
    // seconds below, so an exactly equal position shows that the pause stops the driving too.
    const engine::vec3 at = vehicle(6).transform().position();
    h.seconds(2);
    EXPECT_EQ(h.world().time().time_scale, 0.0f);
    EXPECT_EQ(vehicle(6).transform().position(), at);
    ASSERT_TRUE(h.click("ResumeButton"));
    EXPECT_EQ(h.world().time().time_scale, 1.0f);
    EXPECT_TRUE(h.shown("CarController"));
    EXPECT_TRUE(marker.active_self());
    ASSERT_TRUE(until_complete());
}

TEST_F(QuadScene, CountdownRunsOutAndTheZeroHolds) {
    load_level(1); // 60 s, and nobody drives
    h.frames(2);
    EXPECT_EQ(h.find("timecounterText")->get_component<engine::ui_text>()->text(), "01:00");
    // Two frames plus 59.9 s stay just short of the 60 s limit, so the level must not have failed
    // yet. The wait below then leaves one more second for the zero to arrive.
    h.seconds(59.9);
    EXPECT_FALSE(h.shown("FailPannel"));
    ASSERT_TRUE(h.run_until([this] { return h.shown("FailPannel"); }, 1));
    EXPECT_TRUE(h.shown("TimeUpPanel"));
    EXPECT_EQ(h.find("TimeUptext")->get_component<engine::ui_text>()->text(), "Time's Up You Are Late ");
    EXPECT_FALSE(h.shown("CarController"));
    // Further frames after the loss must not set the time scale going again.
    h.frames(10);
    EXPECT_EQ(h.world().time().time_scale, 0.0f);
}

TEST_F(QuadScene, RestartWaitsThreeRealSecondsThenReloads) {
    load_level(3);
    h.frame();
    // The failure is called directly to reach the stopped time scale without playing out the
    // countdown. The restart wait therefore has to run on real time; on scaled time it would never
    // end.
    ui().OnFail();
    EXPECT_EQ(h.world().time().time_scale, 0.0f);
    // Set to 1 by hand so that the 0 expected after the reload shows a reset; left alone, the
    // counter would be 0 anyway.
    StaticVariable::count = 1;
    // The handle turns false once the old manager is destroyed, which tells a real reload from a
    // scene that was merely put back in order.
    const engine::handle<UiManager_QuardBike> first = UiManager_QuardBike::instance;
    ASSERT_TRUE(h.click("RestartButton"));
    EXPECT_TRUE(h.shown("Quality_loading"));
    h.seconds(2.9);
    EXPECT_TRUE(first);
    h.seconds(0.5);
    EXPECT_FALSE(first);
    ASSERT_TRUE(UiManager_QuardBike::instance);
    EXPECT_EQ(ui().LevelIndex, 3);
    EXPECT_EQ(StaticVariable::count, 0);
    EXPECT_EQ(h.world().time().time_scale, 1.0f);
    EXPECT_FALSE(h.shown("FailPannel"));
}

TEST_F(QuadScene, NextStepsTheKeyWithoutTheWrap) {
    struct row {
        int stored, next;
        std::string_view scene;
    };
    // The key steps by one without going back to 0 after 9. For 98 it becomes 99 and the menu
    // loads; 99 and -4 stay as they are and lead to the menu as well.
    const row rows[] = {
        {0, 1, scene_names::QuardBikeTransfer},
        {9, 10, scene_names::QuardBikeTransfer}, // the reloaded scene plays a random level
        {98, 99, scene_names::MainMenuDunmoor},
        {99, 99, scene_names::MainMenuDunmoor}, // out of range: the key stays, the menu shows
        {-4, -4, scene_names::MainMenuDunmoor},
    };
    // All rows share one host, so each sets the key and opens the quad-bike scene again, whatever
    // scene the row before ended in.
    for (const row& r : rows) {
        SCOPED_TRACE("stored " + std::to_string(r.stored));
        h.store().set_int(store_keys::SelectedLevelIndex_QuardBike, r.stored);
        h.open(scene_names::QuardBikeTransfer);
        h.frame();
        ui().NextLevelButton();
        // At 2.9 s the key must be untouched: the step is stored at the end of the wait, not on
        // the press.
        h.seconds(2.9);
        EXPECT_EQ(h.stored(store_keys::SelectedLevelIndex_QuardBike), r.stored);
        h.seconds(0.5);
        EXPECT_EQ(h.stored(store_keys::SelectedLevelIndex_QuardBike), r.next);
        EXPECT_EQ(h.scene(), r.scene);
        if (r.scene == scene_names::QuardBikeTransfer) {
            ASSERT_TRUE(UiManager_QuardBike::instance);
            EXPECT_GE(ui().LevelIndex, 0);
            EXPECT_LE(ui().LevelIndex, 9);
            // Up to 9 the key names the level itself, so stored 0 gives level 1. With 10 the level
            // is random and only its range can be checked.
            if (r.next <= 9) {
                EXPECT_EQ(ui().LevelIndex, r.next);
            }
        }
    }
}

TEST_F(QuadScene, HomeLoadsTheMenuAfterThreeSeconds) {
    load_level(2);
    h.frame();
    ASSERT_TRUE(h.click("PauseButton"));
    // Home is pressed while the pause holds the time scale at 0, so its three seconds must pass on
    // real time as well.
    ASSERT_TRUE(h.click("HomeButton"));
    EXPECT_TRUE(h.shown("Quality_loading"));
    h.seconds(3.2);
    EXPECT_EQ(h.scene(), scene_names::MainMenuDunmoor);
}

TEST_F(QuadScene, StorePageOpensOnlyOnline) {
    load_level(0);
    h.frame();
    engine::network_reachability::current().set_state(engine::reachability::not_reachable);
    ASSERT_TRUE(h.click("CPButton"));
    EXPECT_TRUE(engine::application::current().opened_addresses().empty());
    engine::network_reachability::current().set_state(engine::reachability::via_carrier);
    ASSERT_TRUE(h.click("CPButton"));
    // Exactly one address also shows that the offline press was dropped and not kept for later.
    EXPECT_EQ(engine::application::current().opened_addresses().size(), 1u);
}

} // namespace
