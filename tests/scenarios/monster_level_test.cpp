// Monster-truck levels through the frame loop: a win without coins, pause and resume, the countdown's text.
#include <gtest/gtest.h>

#include "players/autopilot.h"
#include "engine/audio/audio_listener.h"
#include "engine/ui/ui_text.h"
#include "missions/TimeController_monster.h"
#include "services/shared_settings.h"
#include "shell/UiManager_monster.h"
#include "shell/scene_names.h"
#include "shell/store_keys.h"
#include "support/scene_host.h"

namespace {

using support::scene_host;

// The tests open a monster-truck level by its stored number and step frames to check the win, the
// pause and the time-out. Only the win test adds the autopilot; the others leave the truck alone.
// Panels, volume, time scale and the countdown's text are read from the running scene, so play
// must come first.
struct monster_level : ::testing::Test {
    scene_host h{support::first_start::skipped}; // no unlock counters stored: they read as the levels write them
    void play(int level) {
        h.store().set_int(store_keys::MonsterTransport, level);
        h.open(scene_names::MonsterTransportCity);
    }
    std::string counter() const {
        return h.world().find("Mode_03_Counter_Time_Text", true)->get_component<engine::ui_text>()->text();
    }
};

TEST_F(monster_level, a_win_shows_the_panel_without_coins_and_at_full_volume) {
    play(0);
    h.world().create_object("Autopilot").add_component<players::autopilot>();
    // Half volume makes it visible that the win sets it back to 1.
    engine::audio_listener::set_volume(0.5f);
    ASSERT_TRUE(h.run_until([&] { return h.shown("Mode_03_Level_Completed"); }, 60));
    EXPECT_FLOAT_EQ(engine::audio_listener::volume(), 1.0f);
    EXPECT_EQ(h.stored(store_keys::Currency), 0);
    EXPECT_FLOAT_EQ(h.time_scale(), 0.0f);
    EXPECT_FALSE(h.shown("MonsterTruck_Level_0"));
    EXPECT_EQ(h.stored(store_keys::Mode04LevelComplted), 1) << "the monster truck counts only the win";
    EXPECT_EQ(h.stored(store_keys::UnlockedLevels_monster), 1);
    EXPECT_EQ(h.stored(store_keys::Unlocked_Levels_monster_truck), 2);
}

TEST_F(monster_level, the_controller_sets_simulator_after_the_managers_fun_on_level_0) {
    play(0);
    // The preset is shared, so the last writer wins. The frame lets the scene's objects start
    // before it is read.
    h.frames(1);
    EXPECT_EQ(services::shared_settings::preset(), services::handling_preset::simulator);
}

TEST_F(monster_level, pause_then_resume_brings_the_volume_back) {
    play(5);
    h.frames(10);
    ASSERT_TRUE(h.click("PauseButton"));
    EXPECT_FLOAT_EQ(engine::audio_listener::volume(), 0.0f);
    EXPECT_TRUE(h.shown("Mode_03_Pause_Pannel"));
    h.frames(10);
    // This comparison allows only a few steps of float precision, so a scale of 0 would not pass
    // as 1e-27.
    EXPECT_FLOAT_EQ(h.time_scale(), 1e-27f);
    ASSERT_TRUE(h.click("ResumeButton"));
    EXPECT_FLOAT_EQ(engine::audio_listener::volume(), 1.0f);
    EXPECT_FALSE(h.shown("Mode_03_Pause_Pannel"));
}

TEST_F(monster_level, the_countdown_reads_minutes_and_two_digit_seconds) {
    play(9); // 125 s
    // 125 s is 2 times 60 plus 5, hence 02:05.
    h.frames(2);
    EXPECT_EQ(counter(), "02:05");
    h.seconds(120);
    // Slightly less than 5 s are left, and the text shows 04, so part seconds are cut off and not
    // rounded up.
    EXPECT_EQ(counter(), "00:04");
    ASSERT_TRUE(h.run_until([&] { return h.shown("Mode_03_Level_Failed"); }, 6));
    EXPECT_TRUE(TimeController_monster::isTimeOver);
    EXPECT_FLOAT_EQ(h.time_scale(), 0.0f);
    // The scale is 0 only in the frame that shows the panel; the next one sets it back to 1.
    h.frames(1);
    EXPECT_FLOAT_EQ(h.time_scale(), 1.0f);
}

} // namespace
