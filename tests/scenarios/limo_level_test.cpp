// Limousine levels through the frame loop: the win with its coins, next from the last level, no countdown.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/autopilot.h"
#include "engine/ui/ui_text.h"
#include "missions/GameController_limo.h"
#include "missions/StaticVariable.h"
#include "shell/UiManager_limo.h"
#include "shell/scene_names.h"
#include "shell/store_keys.h"
#include "support/scene_host.h"

namespace {

using support::scene_host;

struct limo_level : ::testing::Test {
    scene_host h;
    std::vector<std::string> loaded;
    limo_level() {
        h.scenes().set_loaded_observer([this](const std::string& name) { loaded.push_back(name); });
    }
    void play(int level) {
        h.store().set_int(store_keys::LimoTransport, level);
        h.open(scene_names::LimoTransportCity);
        loaded.clear();
        h.world().create_object("Autopilot").add_component<autopilot>();
    }
};

TEST_F(limo_level, the_last_level_is_won_and_next_wraps_to_the_first) {
    h.store().set_int(store_keys::UnlockedLevels_limo, 99); // as seeded at the first start
    play(9);                                                // vehicle 14, then 15
    ASSERT_TRUE(h.run_until([&] { return h.shown("Mode_03_Level_Completed"); }, 60));
    EXPECT_EQ(h.stored(store_keys::Currency), 300);
    EXPECT_EQ(UiManager_limo::instance->Mode_03_Total_Bonus_Text->text(), "300");
    EXPECT_EQ(h.stored(store_keys::UnlockedLevels_limo), 100);
    EXPECT_EQ(h.stored(store_keys::Unlocked_Levels_limo), 11);
    EXPECT_EQ(h.stored(store_keys::Mode03LevelComplted), 3) << "two parks and the win";

    ASSERT_TRUE(h.click("NextButton"));
    EXPECT_EQ(h.stored(store_keys::LimoTransport), 0);
    ASSERT_TRUE(h.run_until([&] { return !loaded.empty(); }, 5));
    EXPECT_EQ(loaded, std::vector<std::string>{std::string(scene_names::LimoTransportCity)});
    h.frames(1);
    EXPECT_EQ(UiManager_limo::instance->LevelIndex, 0);
}

TEST_F(limo_level, without_a_transport_countdown_a_level_never_times_out) {
    h.store().set_int(store_keys::LimoTransport, 1);
    h.open(scene_names::LimoTransportCity);
    h.frames(1);
    EXPECT_TRUE(h.shown("Mode_03_Timer_Object"));
    h.seconds(200);
    EXPECT_FALSE(h.shown("Mode_03_Level_Failed"));
    EXPECT_FLOAT_EQ(h.time_scale(), 1.0f);
}

TEST_F(limo_level, restart_from_pause_reloads_the_scene_by_its_name) {
    play(4);
    h.frames(30);
    ASSERT_TRUE(h.click("PauseButton"));
    EXPECT_TRUE(GameController_limo::instance->isGamePaused);
    ASSERT_TRUE(h.click("RestartButton"));
    EXPECT_FALSE(GameController_limo::instance->isGamePaused);
    ASSERT_TRUE(h.run_until([&] { return !loaded.empty(); }, 5));
    EXPECT_EQ(loaded, std::vector<std::string>{std::string(scene_names::LimoTransportCity)});
    EXPECT_EQ(StaticVariable::count, 0);
}

} // namespace
