// Leaving a formula level through the loading panel: next, restart, home and the delayed next.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "players/autopilot.h"
#include "engine/app/log.h"
#include "engine/audio/audio_listener.h"
#include "engine/ui/ui_text.h"
#include "missions/GameController_formula.h"
#include "missions/StaticVariable.h"
#include "shell/SceneLoader.h"
#include "shell/UiManager_formula.h"
#include "shell/scene_names.h"
#include "shell/store_keys.h"
#include "support/scene_host.h"

namespace {

using support::scene_host;

// The formula scene's loading panel loads at once (no minimum time, so that it also leaves offline, when the
// scene runs at 1e-27): the switch comes after the background load's few frames.
constexpr double instant_panel_most = 0.2; // seconds

// The observer notes each scene load by name and time. Tests compare the whole list, so an extra
// load fails them as surely as a wrong one.
struct formula_navigation : ::testing::Test {
    scene_host h;
    std::vector<std::string> loaded;
    double loaded_at = -1;
    double clicked_at = -1;
    std::vector<std::string> percent_texts;

    formula_navigation() {
        h.scenes().set_loaded_observer([this](const std::string& name) {
            loaded.push_back(name);
            // Unscaled, because a paused or finished level slows or stops game time while the wait
            // for a load goes on.
            loaded_at = h.world().time().unscaled_time;
        });
    }
    void play(int level) {
        h.store().set_int(store_keys::formula, level);
        h.open(scene_names::FormulaTransportCity);
        // Opening the level is itself reported as a load. Dropping it leaves the list with only
        // what the test's own clicks cause.
        loaded.clear();
        h.frames(2);
    }
    // The driver is added here and not in play(), so tests that only pause and leave have a level
    // nobody drives. The 40 s cover the drive and the 5 s before the panel.
    void win() {
        h.world().create_object("Autopilot").add_component<players::autopilot>();
        ASSERT_TRUE(h.run_until([&] { return h.shown("Mode_05_Level_Completed"); }, 40));
    }
    // Clicks, then runs frames until a scene has loaded, noting the loading panel's percent text each frame.
    void click_and_wait(std::string_view button, double limit = 10) {
        ASSERT_TRUE(h.click(button)) << button;
        clicked_at = h.world().time().unscaled_time;
        // A handle, because the text goes away with its scene during the wait. It then yields
        // null, where a plain pointer would dangle.
        engine::handle<engine::ui_text> percent =
            h.world().find("Mode_05_Loading_Screen", true)->get_component<SceneLoader>()->loadingValue_T;
        ASSERT_TRUE(h.run_until(
            [&] {
                // Only changes are kept: frames reading A, A, B leave A, B. The front is therefore
                // the first text seen after the click.
                if (auto* t = percent.get())
                    if (percent_texts.empty() || percent_texts.back() != t->text()) percent_texts.push_back(t->text());
                return !loaded.empty();
            },
            limit));
    }
    double waited() const { return loaded_at - clicked_at; }
};

TEST_F(formula_navigation, next_steps_the_key_and_reloads_through_the_panel) {
    play(3);
    win();
    // The win has already set the count to 0, so a leftover is planted. Finding 0 after the reload
    // then shows that the new level clears it.
    StaticVariable::count = 2;
    click_and_wait("NextButton");
    EXPECT_EQ(h.stored(store_keys::formula), 4);
    EXPECT_EQ(loaded, std::vector<std::string>{std::string(scene_names::FormulaTransportCity)});
    EXPECT_LT(waited(), instant_panel_most);
    ASSERT_FALSE(percent_texts.empty());
    EXPECT_EQ(percent_texts.front(), "Loading...") << "an instant panel counts no display time";
    h.frames(1);
    EXPECT_EQ(UiManager_formula::instance->LevelIndex, 4);
    EXPECT_EQ(StaticVariable::count, 0);
}

TEST_F(formula_navigation, the_background_load_holds_at_ninety_percent_until_the_panel_allows_it) {
    play(1);
    // A panel with a minimum time (as the menus' panels have).
    SceneLoader* loader = h.world().find("Mode_05_Loading_Screen", true)->get_component<SceneLoader>();
    // Set before the restart click, since the panel must already have its minimum time when it
    // opens.
    loader->InstantLoad = false;
    ASSERT_TRUE(h.click("PauseButton"));
    ASSERT_TRUE(h.click("RestartButton"));
    h.frames(10); // far more frames than the load needs to reach 0.9
    // A pending switch with no scene reported shows that the load has started and is being held,
    // not that the click was lost.
    EXPECT_TRUE(h.scenes().switch_pending());
    EXPECT_TRUE(loaded.empty());
    EXPECT_FALSE(h.world().find("Mode_05_Loading_Screen")->get_component<SceneLoader>()->CanLoadScene);
    ASSERT_TRUE(h.run_until([&] { return !loaded.empty(); }, 3));
}

TEST_F(formula_navigation, restart_reloads_the_same_level_and_clears_the_pause) {
    play(6);
    ASSERT_TRUE(h.click("PauseButton"));
    // Stands for one park already made, which must not count towards the restarted level.
    StaticVariable::count = 1;
    click_and_wait("RestartButton");
    EXPECT_EQ(loaded, std::vector<std::string>{std::string(scene_names::FormulaTransportCity)});
    EXPECT_LT(waited(), instant_panel_most);
    EXPECT_EQ(h.stored(store_keys::formula), 6);
    EXPECT_EQ(StaticVariable::count, 0);
    h.frames(2);
    EXPECT_EQ(UiManager_formula::instance->LevelIndex, 6);
    EXPECT_FALSE(GameController_formula::instance->isGamePaused);
    EXPECT_FLOAT_EQ(h.time_scale(), 1.0f);
}

TEST_F(formula_navigation, home_loads_the_vehicle_menu_once) {
    play(1);
    ASSERT_TRUE(h.click("PauseButton"));
    click_and_wait("HomeButton");
    // Half a second more in the menu, so that a second load started late would still enter the
    // list.
    h.frames(30);
    EXPECT_EQ(loaded, std::vector<std::string>{std::string(scene_names::MainMenuDunmoor)});
    EXPECT_FLOAT_EQ(engine::audio_listener::volume(), 1.0f);
    EXPECT_EQ(h.stored(store_keys::formula), 1);
}

TEST_F(formula_navigation, next_with_the_key_outside_0_to_98_goes_to_the_menu) {
    // The two values just outside the range, one at each end.
    for (int key : {99, -1}) {
        SCOPED_TRACE(key);
        loaded.clear();
        // Texts pile up across clicks, and play() clears only the list of loads.
        percent_texts.clear();
        play(7);
        win();
        // Replaced after the win, so level 7 plays normally and only the next button meets the odd
        // key.
        h.store().set_int(store_keys::formula, key);
        click_and_wait("NextButton");
        EXPECT_EQ(loaded, std::vector<std::string>{std::string(scene_names::MainMenuDunmoor)});
        EXPECT_EQ(h.stored(store_keys::formula), key) << "left as it was";
    }
}

TEST_F(formula_navigation, the_delayed_next_waits_three_real_seconds_and_does_not_wrap) {
    play(9);
    win();
    // Opened after the win, so the message can only come from the click or the load it leads to.
    engine::log_capture logs;
    click_and_wait("MegaOfferButton");
    EXPECT_NEAR(waited(), 3.0, 0.05) << "a direct load after 3 s of real time";
    // The key steps from 9 to 10 and stays there, while the level played is drawn separately and
    // must lie within 0 to 8.
    EXPECT_EQ(h.stored(store_keys::formula), 10);
    EXPECT_EQ(loaded, std::vector<std::string>{std::string(scene_names::FormulaTransportCity)});
    EXPECT_TRUE(logs.contains("Random Number Generated is : ")) << "key 10 plays a random level";
    const int level = UiManager_formula::instance->LevelIndex;
    EXPECT_GE(level, 0);
    EXPECT_LE(level, 8);
}

} // namespace
