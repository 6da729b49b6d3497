// The level-complete panel: the coin payment by the time taken, the count-up on real time, the doubling by
// rewarded video (once per panel) and the offer to try a vehicle mode.
#include <gtest/gtest.h>

#include <string>

#include "content/scenes/gameplay_scene.h"
#include "engine/core/world.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "missions/LevelComplete.h"
#include "shell/modeselction.h"
#include "missions/LevelCompletedScript.h"
#include "shell/PlayerPrefsHandler.h"
#include "shell/UiManager.h"
#include "shell/store_keys.h"
#include "support/scene_host.h"

namespace {

constexpr float half_second = 0.5f; // frames of exactly representable length: durations come out exact

// A panel whose script was created with the level, at time 0.
struct reward_run {
    // The script joins the panel while the panel is active, so it exists from time 0 although the
    // panel is switched off again on the last line. Its TotalCoins, Buttons and TwoXButton are
    // wired by hand, as no scene is loaded here.
    reward_run() {
        host.set_frame_delta(half_second);
        engine::world& w = host.world();
        panel = &w.create_object("Level_Complete_Pannel");
        reward = &panel->add_component<LevelCompletedScript>(); // created with the level, at time 0
        reward->TotalCoins = w.create_object("TotalCoins", panel).add_component<engine::ui_text>();
        reward->Buttons = w.create_object("Buttons", panel);
        reward->TwoXButton = w.create_object("TwoX", panel).add_component<engine::ui_button>();
        panel->set_active(false);
    }
    // Runs the level for `seconds`, then shows the panel as the success entry does; its first frame pays.
    void win_after(double seconds) {
        while (host.world().time().time + half_second < seconds) host.frame();
        // The loop stops one frame short, so the frame below lands on the asked time. For 95 s it
        // leaves the clock at 94.5, and the panel's first frame makes it 95.0. The loop waits on
        // the world's clock, so time already played counts towards `seconds`.
        panel->set_active(true);
        host.frame();
    }
    std::string total_text() const { return reward->TotalCoins->text(); }

    // The host comes first because the constructor builds the panel in its world; the two pointers
    // below are plain views into that world and own nothing. A new run brings a new host, which is
    // why the tests can expect a balance starting from zero.
    support::scene_host host{support::first_start::skipped};
    engine::scene_object* panel = nullptr;
    LevelCompletedScript* reward = nullptr;
};

TEST(level_reward, pays_by_the_time_the_level_took) {
    struct row {
        double seconds;
        int coins;
    };
    // The payment does not fall steadily with time: 200 s gives 250 coins, while exactly 180 s
    // gives 200. Half-second frames hit 180 precisely, so that row pins the edge itself.
    for (const row r : {row{95, 300}, row{200, 250}, row{180, 200}}) {
        reward_run run;
        run.win_after(r.seconds);
        EXPECT_FLOAT_EQ(run.reward->Duration, static_cast<float>(r.seconds));
        EXPECT_EQ(PlayerPrefsHandler::Coins(), r.coins) << r.seconds << " s";
    }
}

TEST(level_reward, the_count_up_and_the_doubling_run_while_the_game_stands_at_time_scale_zero) {
    reward_run run;
    run.reward->SpeedCal = 0.5f; // two seconds a phase: four frames
    run.win_after(95);
    // Zeroed only after win_after, whose loop needs the world's clock to advance.
    run.host.world().set_time_scale(0);
    run.reward->StartCounter();
    // Twenty frames are ten real seconds against the two a phase needs, so the count has ended and
    // must rest on the sum, not run past it.
    for (int i = 0; i < 20; ++i) run.host.frame();
    EXPECT_EQ(run.total_text(), "300");
    EXPECT_TRUE(run.reward->Buttons->active_self());

    run.reward->TwoXButtonClick();
    EXPECT_FALSE(run.reward->TwoXButton->interactable());
    EXPECT_EQ(PlayerPrefsHandler::Coins(), 600);
    // One frame is half a second of a two-second phase. The stored balance is already 600, but the
    // text must still be on its way; a count restarted from zero would be likely to show less than
    // 300 here.
    run.host.frame();
    const int shown_early = std::stoi(run.total_text());
    EXPECT_GT(shown_early, 300);
    EXPECT_LT(shown_early, 600) << "the total counts up from the value it showed";
    for (int i = 0; i < 8; ++i) run.host.frame();
    EXPECT_EQ(run.total_text(), "600");
    EXPECT_FLOAT_EQ(run.host.world().time().time_scale, 0);
}

// The handler is called directly, so a greyed-out button cannot stop the second call; the script
// has to refuse it. A second payment of 300 would leave 900.
TEST(level_reward, the_doubling_pays_once_per_panel_whatever_asks_for_it) {
    reward_run run;
    run.win_after(95);
    run.reward->TwoXButtonClick();
    run.reward->TwoXButtonClick(); // a stray second reward
    EXPECT_EQ(PlayerPrefsHandler::Coins(), 600);
}

TEST(level_reward, a_doubling_asked_for_before_the_panel_paid_does_not_use_up_the_panel_s_one) {
    reward_run run;
    run.host.frame();
    run.reward->TwoXButtonClick(); // the level is still being played: nothing paid yet
    EXPECT_EQ(PlayerPrefsHandler::Coins(), 0);
    // This still ends at 95 s despite the frame already played, so the base payment is 300 and the
    // doubling brings it to 600.
    run.win_after(95);
    run.reward->TwoXButtonClick();
    EXPECT_EQ(PlayerPrefsHandler::Coins(), 600);
}

TEST(level_reward, coins_stop_at_the_int_limit) {
    reward_run run;
    PlayerPrefsHandler::Coins(2147483600);
    // The win adds 300 to 2147483600, which is 253 more than an int holds. The balance has to stop
    // at the limit, not wrap to a negative number.
    run.win_after(95);
    EXPECT_EQ(PlayerPrefsHandler::Coins(), 2147483647);
}

TEST(level_complete, trying_mode_four_opens_the_vehicle_menu_with_that_mode) {
    support::scene_host host{support::first_start::seeded};
    // Modes 3 and 4 not bought and none opened one by one: both cards would be locked.
    host.store().set_int("Mode_Unlocked3", 0);
    host.store().set_int("Mode_Unlocked4", 0);
    host.store().set_int("Mode_Unlocked", 0);
    host.store().set_int(PlayerPrefsHandler::PP_CurrentMode, content::jeep_mode);
    ASSERT_TRUE(host.start("GamePlay"));
    // Setting the number by hand fixes the offer, so the test does not depend on which mode the
    // panel would pick.
    LevelComplete::instance->Random_Mode_Number = 4;
    LevelComplete::instance->Try_Mode();
    host.frame();
    EXPECT_EQ(host.stored(store_keys::TryingMode), 1);
    EXPECT_EQ(host.stored(store_keys::UnlockedMode), 4);
    EXPECT_TRUE(host.in_scene("MainMenuDunmoor"));
    host.frame();
    const modeselction& cards = *modeselction::_Instance;
    // An assertion and not an expectation, because index 4 is read right below.
    ASSERT_GT(cards.All_Game_Modes.size(), 4u);
    EXPECT_EQ(cards.All_Game_Modes[4]->name(), "ModeCard_BikeParking");
    EXPECT_TRUE(cards.All_Game_Modes[4]->get_component<engine::ui_button>()->interactable()) << "the tried card";
    EXPECT_FALSE(cards.All_Game_Modes_Locks[4]->active_self());
    // Card 3 is the control: its stored values are the same as card 4's, so only the trial can
    // explain why one is open and the other locked.
    EXPECT_FALSE(cards.All_Game_Modes[3]->get_component<engine::ui_button>()->interactable()) << "not tried";
    EXPECT_TRUE(cards.All_Game_Modes_Locks[3]->active_self());
}

TEST(level_complete, the_offer_shows_the_formula_s_picture_and_opens_the_formula_card) {
    support::scene_host host{support::first_start::seeded};
    host.store().set_int(PlayerPrefsHandler::PP_CurrentMode, content::jeep_mode);
    ASSERT_TRUE(host.start("GamePlay"));
    UiManager::instance->SuccessPannel();
    host.seconds(1.5); // the count-up, on real time, before the panel's buttons show
    ASSERT_TRUE(host.click("MoreModesButton"));
    ASSERT_TRUE(host.shown("TryModePanel"));
    const auto& picture = host.find("NextModeImage")->get_component<engine::ui_image>()->sprite();
    ASSERT_NE(picture, nullptr) << "the picture holder shows the offered mode";
    EXPECT_EQ(picture->name(), "Formula Mode");
    ASSERT_TRUE(host.click("TryModeButton"));
    host.frames(2);
    ASSERT_TRUE(host.in_scene("MainMenuDunmoor")) << host.scene();
    ASSERT_TRUE(host.click("ModeCard_Formula"));
    // The two defaults differ on purpose: if neither key were stored, -1 against -2 would fail,
    // where equal defaults would pass.
    EXPECT_EQ(host.stored(store_keys::UnlockedMode, -1), host.stored(store_keys::Mode_Select, -2))
        << "the offered mode is the formula card's number";
}

TEST(level_complete, the_increase_text_handler_tries_the_offered_mode) {
    support::scene_host host{support::first_start::seeded};
    host.store().set_int(PlayerPrefsHandler::PP_CurrentMode, content::jeep_mode);
    ASSERT_TRUE(host.start("GamePlay"));
    LevelComplete& screens = *LevelComplete::instance;
    screens.Random_Mode_Number = 2;
    // The handler is called with an empty event and has to leave the same two stored values and
    // the same scene change as Try_Mode.
    screens.increasetext(engine::handle<engine::scene_object>(&screens.object()), engine::event_data{});
    host.frame();
    EXPECT_EQ(host.stored(store_keys::TryingMode), 1);
    EXPECT_EQ(host.stored(store_keys::UnlockedMode, -1), 2);
    EXPECT_TRUE(host.in_scene("MainMenuDunmoor"));
}

} // namespace
