// The motorbike and quad-bike countdowns on their scenes: the run-out, the second chance, the delayed failure and
// a level index outside the table.
#include <gtest/gtest.h>

#include "engine/app/log.h"
#include "engine/ui/ui_text.h"
#include "missions/TimeControllerBike.h"
#include "missions/TimeController_QuardBike.h"
#include "shell/UiManagerBike.h"
#include "shell/UiManager_QuardBike.h"
#include "shell/scene_names.h"
#include "shell/store_keys.h"
#include "support/scene_host.h"

namespace {

using support::scene_host;

struct BikeCountdown : ::testing::Test {
    scene_host h;
    TimeControllerBike* countdown = nullptr;

    void play(int level) {
        h.store().set_int(store_keys::BikeTransfer, level);
        h.open(scene_names::BikeTransportCity);
        h.frames(2); // the countdown's level root comes on at the first frame
        countdown = h.world().find_object_of_type<TimeControllerBike>();
        ASSERT_NE(countdown, nullptr);
    }
    std::string text() const { return h.find("Mode_02_Counter_Time")->get_component<engine::ui_text>()->text(); }
    bool failed() const { return h.shown("Mode_02__Level_Fail_Pannel"); }
};

TEST_F(BikeCountdown, UsesTheLimitOfTheLevelsSlotAndFlagsTheAttackAfterTenSeconds) {
    play(4); // 90 s
    EXPECT_EQ(text(), "01:30");
    EXPECT_FALSE(TimeControllerBike::Check_is_attack_Mode);
    h.seconds(9.9);
    EXPECT_FALSE(TimeControllerBike::Check_is_attack_Mode);
    h.seconds(0.2);
    EXPECT_TRUE(TimeControllerBike::Check_is_attack_Mode);
    EXPECT_EQ(text(), "01:19"); // whole seconds, cut toward zero
}

TEST_F(BikeCountdown, SecondChanceGivesTenSecondsAndASecondTimeUp) {
    play(1); // 60 s
    h.seconds(61);
    ASSERT_TRUE(failed());
    EXPECT_TRUE(TimeControllerBike::Check_Time_is_over);
    // A second chance hands the controls back (the time-up hid them, and the countdown with them).
    h.find("Mode_02__Level_Fail_Pannel")->set_active(false);
    h.find("Car_Controls_Canvas")->set_active(true);
    h.world().set_time_scale(1);

    countdown->Mode_02_Start_Level_Fail_Timer();
    EXPECT_FALSE(TimeControllerBike::Check_Time_is_over);
    h.frame();
    EXPECT_EQ(text(), "00:10");
    h.seconds(9.8);
    EXPECT_FALSE(failed());
    h.seconds(0.4);
    EXPECT_TRUE(failed());
}

TEST_F(BikeCountdown, PausedSceneHoldsTheTime) {
    play(0);
    h.seconds(2);
    const float before = countdown->remaining();
    UiManagerBike::instance->PauseButton();
    h.seconds(30);
    EXPECT_FLOAT_EQ(countdown->remaining(), before);
    UiManagerBike::instance->ResumeButton();
    h.seconds(1);
    EXPECT_LT(countdown->remaining(), before);
}

TEST_F(BikeCountdown, DelayFailsTheLevelAfterThatMuchGameTime) {
    play(0);
    countdown->call("Delay", 2.5f);
    h.seconds(2.4);
    EXPECT_FALSE(failed());
    h.seconds(0.2);
    EXPECT_TRUE(failed());
    EXPECT_FALSE(h.shown("Bike_Level_0")); // the motorbike fail entry switches the level root off
}

TEST_F(BikeCountdown, LevelWithoutASlotLogsAndStandsStill) {
    h.open(scene_names::BikeTransportCity);
    UiManagerBike::instance->Mode_02_Index_Level = -3;
    engine::log_capture log;
    // Controls the index does not switch on: their countdown starts on its own.
    h.find("Car_Controls_Canvas")->set_active(true);
    h.frames(2);
    EXPECT_TRUE(log.contains(engine::log_level::error, "no time limit for level -3"));
    h.seconds(120);
    EXPECT_FALSE(failed());
}

struct QuadCountdown : ::testing::Test {
    scene_host h;
    TimeController_QuardBike* countdown = nullptr;

    void play(int level) {
        h.store().set_int(store_keys::SelectedLevelIndex_QuardBike, level);
        h.open(scene_names::QuardBikeTransfer);
        h.frames(2);
        countdown = h.world().find_object_of_type<TimeController_QuardBike>();
        ASSERT_NE(countdown, nullptr);
    }
    bool failed() const { return h.shown("FailPannel"); }
};

TEST_F(QuadCountdown, RunOutAndSecondChanceEachCallTheTimeUpEntry) {
    play(1); // 60 s
    engine::log_capture log;
    h.seconds(61);
    ASSERT_TRUE(failed());
    EXPECT_EQ(log.count("after p failing"), 1);
    // The quad-bike scene keeps the 0 of the fail panel: the player's second chance starts the time again.
    h.find("FailPannel")->set_active(false);
    h.find("CarController")->set_active(true);
    h.world().set_time_scale(1);
    countdown->starton_failtime();
    h.seconds(10.5);
    EXPECT_TRUE(failed());
    EXPECT_EQ(log.count("after p failing"), 2);
}

TEST_F(QuadCountdown, DelayCallsTheFailEntry) {
    play(0);
    engine::log_capture log;
    countdown->Delay(1);
    h.seconds(1.1);
    EXPECT_TRUE(failed());
    EXPECT_TRUE(log.contains("waiting p failing"));
    EXPECT_EQ(h.world().time().time_scale, 0.0f);
}

} // namespace
