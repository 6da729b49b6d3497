// Limousine levels through the frame loop: the win with its coins, next from the last level, and the level
// countdown each level root hands its time to (time-up, pause, restart, nothing after the level has ended).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/ui_text.h"
#include "missions/GameController_limo.h"
#include "missions/StaticVariable.h"
#include "missions/TimeUpScript.h"
#include "players/autopilot.h"
#include "shell/UiManager_limo.h"
#include "shell/scene_names.h"
#include "shell/store_keys.h"
#include "support/scene_host.h"

namespace {

using support::scene_host;

// The tests open limousine levels by storing the level number and loading the city scene, then run
// frames until a panel or a scene load appears. Tests that need a drive use play, which adds the
// autopilot; the countdown tests mostly open the scene without it, so that time runs out. The
// fixture records the name of each loaded scene, which is how a reload after next or restart is
// seen. The countdown is read through the TimeUpScript singleton, so a scene must be open first.
struct limo_level : ::testing::Test {
    scene_host h;
    std::vector<std::string> loaded;
    limo_level() {
        h.scenes().set_loaded_observer([this](const std::string& name) { loaded.push_back(name); });
    }
    void play(int level) {
        h.store().set_int(store_keys::LimoTransport, level);
        h.open(scene_names::LimoTransportCity);
        // Drops the load made by open, so that a list with an entry later means the game itself
        // loaded a scene.
        loaded.clear();
        h.world().create_object("Autopilot").add_component<players::autopilot>();
    }
};

TEST_F(limo_level, the_last_level_is_won_and_next_wraps_to_the_first) {
    h.store().set_int(store_keys::UnlockedLevels_limo, 99); // as seeded at the first start
    play(9);                                                // vehicle 14, then 15
    ASSERT_TRUE(h.run_until([&] { return h.shown("Mode_03_Level_Completed"); }, 60));
    EXPECT_EQ(h.stored(store_keys::Currency), 300);
    EXPECT_EQ(UiManager_limo::instance->Mode_03_Total_Bonus_Text->text(), "300");
    EXPECT_EQ(h.stored(store_keys::UnlockedLevels_limo), 100);
    // The mark is the level plus 2, so level 9 stores 11 even though next goes back to the first
    // level.
    EXPECT_EQ(h.stored(store_keys::Unlocked_Levels_limo), 11);
    EXPECT_EQ(h.stored(store_keys::Mode03LevelComplted), 3) << "two parks and the win";

    ASSERT_TRUE(h.click("NextButton"));
    // The key wraps from 9 to 0 at the click, before the scene loads, because the reloaded scene
    // takes its level from it.
    EXPECT_EQ(h.stored(store_keys::LimoTransport), 0);
    ASSERT_TRUE(h.run_until([&] { return !loaded.empty(); }, 5));
    EXPECT_EQ(loaded, std::vector<std::string>{std::string(scene_names::LimoTransportCity)});
    // Gives the new scene's manager a frame to start before its level index is read.
    h.frames(1);
    EXPECT_EQ(UiManager_limo::instance->LevelIndex, 0);
}

constexpr float level_one_time = 75; // seconds, the level time of level slot 1

// Looks the instance up on each call, because a restart replaces it.
float time_left() { return TimeUpScript::instance->Current_Time_To_Complete_Level; }
std::string counter_text() { return TimeUpScript::instance->Mode_02_Counter_Time->text(); }

TEST_F(limo_level, a_level_left_alone_times_up_at_its_level_time) {
    h.store().set_int(store_keys::LimoTransport, 1);
    h.open(scene_names::LimoTransportCity);
    h.frames(2);
    ASSERT_FALSE(TimeUpScript::instance.empty());
    EXPECT_TRUE(h.shown("Mode_03_Counter_Time_Text"));
    EXPECT_EQ(counter_text(), "01:15") << "75 s left at the start of the frame";
    // Together with the 2 s limit below, this places the failure between about 74 s and 76 s.
    h.seconds(level_one_time - 1);
    EXPECT_FALSE(h.shown("Mode_03_Level_Failed"));
    ASSERT_TRUE(h.run_until([&] { return h.shown("Mode_03_Level_Failed"); }, 2));
    EXPECT_TRUE(h.shown("TimeUpPanel")) << "the failed panel says the time ran out";
    EXPECT_EQ(counter_text(), "00:00");
    EXPECT_FALSE(h.shown("Mode_03_Vehicle_Canvas"));
    // Nobody is driving, and the failed level must not turn into a win afterwards.
    h.seconds(10);
    EXPECT_FALSE(h.shown("Mode_03_Level_Completed"));
}

TEST_F(limo_level, every_level_hands_its_own_time_to_the_countdown) {
    const std::vector<std::pair<int, float>> cases{{0, 120}, {1, 75}, {3, 75}, {6, 120}, {9, 120}};
    for (const auto& [level, time] : cases) {
        h.store().set_int(store_keys::LimoTransport, level);
        h.open(scene_names::LimoTransportCity);
        h.frames(1);
        EXPECT_FLOAT_EQ(TimeUpScript::instance->TotalTime, time) << "level " << level;
        // One frame has already been taken off the remaining time, so it can only be compared with
        // a margin, unlike the total.
        EXPECT_GT(time_left(), time - 0.1f) << "level " << level;
    }
}

TEST_F(limo_level, pause_holds_the_countdown_and_resume_goes_on_from_there) {
    h.store().set_int(store_keys::LimoTransport, 1);
    h.open(scene_names::LimoTransportCity);
    h.seconds(30);
    ASSERT_TRUE(h.click("PauseButton"));
    const float at_pause = time_left();
    // About 45 s are left at the pause, so a countdown that kept running would end well within
    // these 200 s.
    h.seconds(200);
    EXPECT_NEAR(time_left(), at_pause, 1e-3f);
    EXPECT_FALSE(h.shown("Mode_03_Level_Failed"));
    ASSERT_TRUE(h.click("ResumeButton"));
    // Stops 1 s short of the time left at the pause, to show that resume neither skips time nor
    // adds much.
    h.seconds(at_pause - 1);
    EXPECT_FALSE(h.shown("Mode_03_Level_Failed"));
    EXPECT_TRUE(h.run_until([&] { return h.shown("Mode_03_Level_Failed"); }, 2));
}

TEST_F(limo_level, restart_starts_the_countdown_again_from_the_level_time) {
    h.store().set_int(store_keys::LimoTransport, 1);
    h.open(scene_names::LimoTransportCity);
    // Leaves 5 s on the old countdown. If the restart kept it, the level would fail during the 10
    // s at the end.
    h.seconds(level_one_time - 5);
    ASSERT_TRUE(h.click("PauseButton"));
    // The handle follows this one object and becomes empty once the object is destroyed. A search
    // by name would also find the new scene's manager and could not tell the two apart.
    const engine::handle<engine::scene_object> old(h.find("UiManager"));
    ASSERT_TRUE(h.click("RestartButton"));
    ASSERT_TRUE(h.run_until([&] { return old.empty(); }, 5));
    h.frames(2);
    EXPECT_GT(time_left(), level_one_time - 1);
    h.seconds(10);
    EXPECT_FALSE(h.shown("Mode_03_Level_Failed"));
}

// The pause button stays on the screen behind the completed panel; resume switches the driving controls, and the
// countdown under them, on again. The time running out then changes nothing: the level was won.
TEST_F(limo_level, the_countdown_shown_again_after_the_win_stands_and_does_not_fail_the_level) {
    play(1);
    // The limit is 70 s, so the win has to come while the countdown still has time left.
    ASSERT_TRUE(h.run_until([&] { return h.shown("Mode_03_Level_Completed"); }, level_one_time - 5));
    const int coins = h.stored(store_keys::Currency);
    const float left = time_left();
    ASSERT_GT(left, 0);
    ASSERT_TRUE(h.click("PauseButton"));
    ASSERT_TRUE(h.click("ResumeButton"));
    h.frames(1);
    ASSERT_TRUE(h.shown("Mode_03_Timer_Object")) << "the countdown is on again with the driving controls";
    // A full level time is longer than whatever was left, so a countdown that still ran would
    // reach 0 here.
    h.seconds(level_one_time);
    // Compared exactly, since even one frame of counting would be wrong.
    EXPECT_EQ(time_left(), left) << "the won level's countdown stands";
    EXPECT_FALSE(h.shown("Mode_03_Level_Failed"));
    EXPECT_TRUE(h.shown("Mode_03_Level_Completed"));
    EXPECT_EQ(h.stored(store_keys::Currency), coins);
}

TEST_F(limo_level, restart_from_pause_reloads_the_scene_by_its_name) {
    play(4);
    h.frames(30);
    ASSERT_TRUE(h.click("PauseButton"));
    EXPECT_TRUE(GameController_limo::instance->isGamePaused);
    ASSERT_TRUE(h.click("RestartButton"));
    // The flag must be cleared by the click itself, before the new scene loads.
    EXPECT_FALSE(GameController_limo::instance->isGamePaused);
    ASSERT_TRUE(h.run_until([&] { return !loaded.empty(); }, 5));
    EXPECT_EQ(loaded, std::vector<std::string>{std::string(scene_names::LimoTransportCity)});
    // The count is static and outlives the scene, so parks from the abandoned run must not carry
    // over.
    EXPECT_EQ(StaticVariable::count, 0);
}

} // namespace
