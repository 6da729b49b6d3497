// Time in the formula scene: the countdown running out, the device going offline, pause.
#include <gtest/gtest.h>

#include "engine/app/network_reachability.h"
#include "engine/audio/audio_listener.h"
#include "engine/ui/ui_text.h"
#include "missions/StaticVariable.h"
#include "missions/TimeController_formula.h"
#include "shell/UiManager_formula.h"
#include "shell/scene_names.h"
#include "shell/store_keys.h"
#include "support/scene_host.h"

namespace {

using support::scene_host;

// These tests follow the level countdown, the time scale and the listener's volume while the scene
// runs out of time, loses the network or is paused. play() opens a level and runs two frames, so
// the countdown is already set when a test reads it. Holding the scene means a scale of 1e-27, not
// 0, so tests compare the remaining time before and after to show that it stood still.
struct formula_time : ::testing::Test {
    scene_host h;
    void play(int level) {
        h.store().set_int(store_keys::formula, level);
        h.open(scene_names::FormulaTransportCity);
        h.frames(2);
    }
    // Searches inactive objects too, because time-up hides the driving controls and the text must
    // still be readable then.
    const std::string& counter() const {
        return h.world().find("Mode_05_Counter_Time_Text", true)->get_component<engine::ui_text>()->text();
    }
    TimeController_formula& countdown() const { return *h.world().find_object_of_type<TimeController_formula>(true); }
};

TEST_F(formula_time, the_countdown_runs_out_into_the_time_up_panel) {
    play(1); // level 1: 60 s
    EXPECT_EQ(counter(), "01:00");
    h.seconds(30);
    EXPECT_EQ(counter(), "00:30");
    StaticVariable::count = 1; // whatever was parked is forgotten at time-up
    // 30 s are already gone from the 60, so a limit of 31 leaves one second to spare.
    ASSERT_TRUE(h.run_until([&] { return h.shown("Mode_05_Level_Failed"); }, 31));
    EXPECT_NEAR(h.world().time().time, 60.0 + 2 * h.frame_delta(), 0.05);
    EXPECT_TRUE(TimeController_formula::mode_05_is_time_up);
    EXPECT_EQ(UiManager_formula::instance->Mode_05_Timer.get()->active_in_hierarchy(), false)
        << "the countdown sits in the driving controls, which time-up hides";
    EXPECT_EQ(h.world().find("Mode_05_Timer_Up", true)->get_component<engine::ui_text>()->text(),
              "Time's Up You Are Late ");
    EXPECT_TRUE(h.world().find("TimeUpPanel", true)->active_self());
    EXPECT_EQ(StaticVariable::count, 0);
    EXPECT_FLOAT_EQ(engine::audio_listener::volume(), 0.0f) << "the formula time-up also mutes";
    EXPECT_FALSE(h.shown("Mode_05_Vehicle_Canvas"));
    // The remaining time ends below zero, while the displayed text stops at 00:00.
    EXPECT_LT(countdown().remaining(), 0.0f);
    EXPECT_EQ(counter(), "00:00");
}

TEST_F(formula_time, offline_holds_the_scene_and_online_releases_it) {
    play(1);
    const float left = countdown().remaining();
    engine::network_reachability::current().set_state(engine::reachability::not_reachable);
    h.frames(1);
    EXPECT_FLOAT_EQ(h.time_scale(), 1e-27f);
    h.seconds(5);
    // One frame is subtracted because the frame that notices the lost network still counts down at
    // full scale; the 5 s after it add nothing.
    EXPECT_NEAR(countdown().remaining(), left - h.frame_delta(), 1e-4f) << "the countdown stands";
    engine::network_reachability::current().set_state(engine::reachability::via_carrier);
    h.frames(1);
    EXPECT_FLOAT_EQ(h.time_scale(), 1.0f);
    h.seconds(5);
    EXPECT_NEAR(countdown().remaining(), left - 5.0f, 0.1f);
}

TEST_F(formula_time, pause_holds_at_1e_27_until_resume) {
    play(1);
    ASSERT_TRUE(h.click("PauseButton"));
    // The click itself writes 0, before any frame has run; from the next frame on the scale is
    // 1e-27, which the loop checks frame by frame.
    EXPECT_FLOAT_EQ(h.time_scale(), 0.0f);
    EXPECT_FLOAT_EQ(engine::audio_listener::volume(), 0.0f);
    const float left = countdown().remaining();
    for (int i = 0; i < 300; ++i) {
        h.frames(1);
        ASSERT_FLOAT_EQ(h.time_scale(), 1e-27f) << "frame " << i;
    }
    EXPECT_FLOAT_EQ(countdown().remaining(), left);
    ASSERT_TRUE(h.click("ResumeButton"));
    EXPECT_FLOAT_EQ(h.time_scale(), 1.0f);
    EXPECT_FLOAT_EQ(engine::audio_listener::volume(), 1.0f);
    // 60 frames are one second of play, so the countdown must lose about 1 s, and the scale must
    // still be 1 after them.
    h.frames(60);
    EXPECT_FLOAT_EQ(h.time_scale(), 1.0f);
    EXPECT_NEAR(countdown().remaining(), left - 1.0f, 0.05f);
}

} // namespace
