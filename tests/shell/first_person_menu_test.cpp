// The first-person menu: level grid, vehicle-mode picker, environment and gun pickers, settings, coin offers.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>

#include "content/parts/ad_manager_object.h"
#include "engine/app/application.h"
#include "engine/core/world.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_slider.h"
#include "engine/ui/ui_text.h"
#include "services/ad_sdk.h"
#include "services/analytics_sdk.h"
#include "shell/AdManagerNew.h"
#include "shell/EnvironmentSelection.h"
#include "shell/FireBasseInit.h"
#include "shell/GunSelection.h"
#include "shell/MainMenuHandler.h"
#include "shell/Mode_Selection_Police.h"
#include "shell/PlayerPrefsHandler.h"
#include "shell/SettingPanel.h"
#include "shell/store_keys.h"
#include "support/scene_host.h"

namespace {

// Starts MainMenu afresh for each test, with the tutorial already done and an analytics driver
// present. The driver's object is created before the scene starts and kept across loads, so events
// sent after the move to GamePlay still have a driver to go through. Tests that need the tutorial
// or a missing driver use plain TEST with a host of their own.
struct first_person_menu : ::testing::Test {
    first_person_menu() {
        engine::scene_object& analytics = host.world().create_object("FireBaseInit");
        host.world().keep_across_loads(analytics);
        analytics.add_component<FireBasseInit>();
        // Has to be stored before start: a menu opened without this mark shows TutorialPanel and
        // keeps Main_Screen_Panel hidden, as the tutorial test near the end checks.
        host.store().set_int(PlayerPrefsHandler::PP_Tutorial, 1);
        EXPECT_TRUE(host.start("MainMenu"));
    }
    // Precondition: the running scene holds an object of this name with a ui_button on it, since
    // the results of both lookups are used directly.
    bool interactable(const char* button) const {
        return host.find(button)->get_component<engine::ui_button>()->interactable();
    }
    bool shown(const char* name) const { return host.shown(name); }
    // Runs one frame after the press so that the caller sees its effect, and returns whether the
    // press itself was accepted. One frame is not enough for a scene change; tests that load a
    // scene run more frames or poll.
    bool click(const char* name) {
        const bool ok = host.click(name);
        host.frame();
        return ok;
    }
    const std::vector<std::string>& events() const { return services::analytics_sdk::current().events(); }

    // Members are initialised before the constructor body runs, so the body can already use this
    // host's world and store.
    support::scene_host host{support::first_start::seeded};
};

TEST_F(first_person_menu, on_an_empty_store_the_first_level_is_open_and_completed) {
    ASSERT_TRUE(click("PlayButton"));
    ASSERT_TRUE(click("BeastForestButton"));
    EXPECT_TRUE(shown("BeastLevels"));
    EXPECT_TRUE(interactable("BeastLevel_0"));
    EXPECT_FALSE(interactable("BeastLevel_1"));
    engine::scene_object* level0 = host.find("BeastLevel_0");
    // This test writes no progress, yet one level counts as open and one as completed; level 1 is
    // the first that is both closed and without a tick.
    EXPECT_TRUE(level0->find_child("DoneTick")->active_self());
    EXPECT_FALSE(host.find("BeastLevel_1")->find_child("DoneTick")->active_self());
    // A completed level's button takes the tick's image as its target graphic, so the button's
    // state is drawn on the tick.
    EXPECT_EQ(level0->get_component<engine::ui_button>()->target_graphic().get(),
              level0->find_child("DoneTick")->get_component<engine::ui_image>());
}

TEST_F(first_person_menu, the_grid_follows_the_open_and_completed_counts_of_the_chosen_mode) {
    // Progress keys begin with the mode number, and JungleForestButton selects mode 3, hence the
    // prefix "3". With 4 open and 3 completed, levels 0 to 3 can be pressed, levels 0 to 2 carry a
    // tick, and level 3 is open but not yet done.
    host.store().set_int("3PP_CurrentLevelUnlocked", 4);
    host.store().set_int("3PP_CurrentLevelCompleted", 3);
    click("PlayButton");
    click("JungleForestButton");
    EXPECT_EQ(host.stored("PP_CurrentMode"), 3);
    for (int i = 0; i < 10; ++i) {
        const std::string name = "JungleLevel_" + std::to_string(i);
        EXPECT_EQ(interactable(name.c_str()), i < 4) << i;
        EXPECT_EQ(host.find(name)->find_child("DoneTick")->active_self(), i < 3) << i;
    }
}

TEST_F(first_person_menu, the_play_road_stores_the_level_and_gun_and_loads_the_play_scene) {
    click("PlayButton");
    click("BeastForestButton");
    click("BeastLevel_0");
    EXPECT_TRUE(shown("GunSelectionPanel"));
    // The picker remembers the grid it was opened from; the back button relies on this to return
    // to the right one.
    EXPECT_EQ(GunSelection::instance->PreviousPanel.get(), host.find("BeastLevels"));
    ASSERT_TRUE(click("GunPlayButton"));
    // The level-start event comes after the press has been handled, so the test polls for the
    // third event, up to a limit, instead of checking on the next frame.
    ASSERT_TRUE(host.run_until([&] { return events().size() == 3; }, 2));
    EXPECT_TRUE(host.in_scene("GamePlay"));
    EXPECT_EQ(host.stored("PP_CurrentPlayer"), 0);
    // The event counts levels from 1 while the buttons count from 0, so BeastLevel_0 reports
    // Beast_Lvl_1. The comparison is exact: order, spelling and the absence of further events all
    // matter.
    const std::vector<std::string> want{"Play_Button_Clicked", "Beast_Foreset_Clicked", "Beast_Lvl_1_Started"};
    EXPECT_EQ(events(), want);
}

// The level press is the picker's first opening here, so the panel to go back to must already be
// known from that one visit, with nothing left over from an earlier one.
TEST_F(first_person_menu, the_gun_picker_goes_back_to_the_grid_it_came_from_on_the_first_visit) {
    click("PlayButton");
    click("JungleForestButton");
    click("JungleLevel_0");
    ASSERT_TRUE(click("GunBackButton"));
    EXPECT_TRUE(shown("JungleLevels"));
    EXPECT_FALSE(shown("GunSelectionPanel"));
}

TEST_F(first_person_menu, a_progress_mark_above_eight_opens_the_next_vehicle_mode) {
    // Closes the four modes first, so that a flag found at 1 can only have been set by the
    // progress mark.
    for (int k = 1; k <= 4; ++k) host.store().set_int("Mode_Unlocked" + std::to_string(k), 0);
    struct row {
        int mark;
        bool opens;
    };
    // The limit is strict: a mark of 8 leaves the next mode closed and 9 opens it. The closed row
    // has to run first, because nothing resets Mode_Unlocked1 between the rows.
    for (const row r : {row{8, false}, row{9, true}}) {
        host.store().set_int(store_keys::Unlocked_Levels_Car, r.mark);
        // The mark is written while the menu is already running, so the picker is told to work out
        // its flags and buttons again.
        MainMenuHandler::Instance->Mode_Selection->ReFresh_Mode_Selection();
        EXPECT_EQ(host.stored("Mode_Unlocked1"), r.opens ? 1 : 0) << r.mark;
        EXPECT_EQ(interactable("VehicleMode_Bike"), r.opens) << r.mark;
    }
    // The car's mark opens just the mode after it; the Limo stays closed even at 9.
    EXPECT_FALSE(interactable("VehicleMode_Limo"));
}

TEST_F(first_person_menu, a_vehicle_mode_sells_for_a_thousand_coins_and_only_once) {
    host.store().set_int("Mode_Unlocked3", 0);
    Mode_Selection_Police& picker = *MainMenuHandler::Instance->Mode_Selection;
    // With an argument Coins replaces the balance, it does not add to it: after 999 and then 1000
    // a purchase at 1000 leaves 0. Without an argument it reads the balance.
    PlayerPrefsHandler::Coins(999);
    picker.BuyMode(3);
    EXPECT_EQ(PlayerPrefsHandler::Coins(), 999);
    EXPECT_EQ(host.stored("Mode_Unlocked3"), 0);
    EXPECT_TRUE(picker.InSufficientCoins->active_self());
    PlayerPrefsHandler::Coins(1000);
    picker.BuyMode(3);
    EXPECT_EQ(PlayerPrefsHandler::Coins(), 0);
    EXPECT_EQ(host.stored("Mode_Unlocked3"), 1);
    // Refilled to the full price so that a second charge would be affordable and would show as a
    // drop from 1000 to 0.
    PlayerPrefsHandler::Coins(1000);
    picker.BuyMode(3);
    EXPECT_EQ(PlayerPrefsHandler::Coins(), 1000) << "an open mode is not charged again";
}

TEST_F(first_person_menu, the_jeep_levels_play_the_jeep_mode_in_the_play_scene) {
    click("VehicleModesButton");
    EXPECT_TRUE(shown("VehicleModesPanel"));
    EXPECT_FALSE(shown("Main_Screen_Panel"));
    click("VehicleMode_Jeep");
    EXPECT_NE(host.find("JeepLevel_9"), nullptr);
    EXPECT_EQ(host.find("JeepLevel_10"), nullptr) << "the jeep's park sensor wins levels 0 to 9 only";
    click("JeepLevel_3");
    // The load needs a few frames to finish, so the scene is checked after three.
    host.frames(3);
    EXPECT_TRUE(host.in_scene("GamePlay"));
    EXPECT_EQ(host.stored("PP_CurrentMode"), 6);
    // The Jeep runs in the first-person play scene and so follows its key scheme, mode number
    // first: mode 6 and button 3 give 6PP_CurrentLevel = 3.
    EXPECT_EQ(host.stored("6PP_CurrentLevel"), 3);
}

// Unlike the Jeep, Formula has a scene of its own and stores the chosen level under its own key
// instead of one prefixed with a mode number.
TEST_F(first_person_menu, the_other_vehicle_levels_load_their_scenes) {
    click("VehicleModesButton");
    click("VehicleMode_Formula");
    click("FormulaLevel_2");
    host.frames(3);
    EXPECT_TRUE(host.in_scene("Formula transport City Scene"));
    EXPECT_EQ(host.stored(store_keys::formula), 2);
}

TEST_F(first_person_menu, the_two_menus_are_a_click_apart) {
    click("VehicleGameButton");
    // The way back starts from a button of the other menu, so that scene has to be loaded before
    // the next press.
    host.frames(3);
    EXPECT_TRUE(host.in_scene("MainMenuDunmoor"));
    click("FirstPersonGameButton");
    host.frames(3);
    EXPECT_TRUE(host.in_scene("MainMenu"));
}

TEST_F(first_person_menu, a_rewarded_and_a_bought_unlock_of_one_environment_open_the_same_button) {
    click("PlayButton");
    EnvironmentSelection& env = *EnvironmentSelection::Instance;
    EXPECT_FALSE(interactable("BeastDesertButton"));
    // Calls the reward's handler directly, without a video. Button and lock are separate objects
    // and both must change.
    env.Unlock_Beast_Desert_Ad();
    EXPECT_TRUE(interactable("BeastDesertButton"));
    EXPECT_FALSE(host.find("BeastDesertLock")->active_self());
    PlayerPrefsHandler::Coins(1500);
    env.BuyBeastMode(1);
    EXPECT_EQ(PlayerPrefsHandler::Coins(), 1500) << "already open: nothing to pay";
    // Paying 1000 from 1500 leaves 500, which is too little for the next purchase below; that one
    // must show the notice and leave its environment closed.
    env.BuyJungleMode(2);
    EXPECT_EQ(PlayerPrefsHandler::Coins(), 500);
    EXPECT_TRUE(interactable("JungleSnowButton"));
    // Searches the whole list because the Play press has already sent an event; only the presence
    // of the purchase event matters here, not its position.
    EXPECT_NE(std::find(events().begin(), events().end(), "Jungle_Snow_Coins"), events().end());
    env.BuyJungleMode(1);
    EXPECT_TRUE(env.InSufficientCoins->active_self());
    EXPECT_FALSE(interactable("JungleDesertButton"));
}

TEST_F(first_person_menu, an_environment_sells_for_exactly_a_thousand_coins_and_not_for_one_less) {
    click("PlayButton");
    EnvironmentSelection& env = *EnvironmentSelection::Instance;
    struct row {
        int coins;
        bool sold;
        int left;
    };
    for (const row r : {row{999, false, 999}, row{1000, true, 0}}) {
        // Flag and notice are both reset for each row, otherwise the notice raised at 999 would
        // still be showing when the sale at 1000 is checked.
        host.store().set_int("PP_CurrentBeastEnv2", 0);
        env.InSufficientCoins->set_active(false);
        PlayerPrefsHandler::Coins(r.coins);
        env.BuyBeastMode(2);
        EXPECT_EQ(PlayerPrefsHandler::Coins(), r.left) << r.coins;
        EXPECT_EQ(host.stored("PP_CurrentBeastEnv2"), r.sold ? 1 : 0) << r.coins;
        EXPECT_EQ(env.InSufficientCoins->active_self(), !r.sold) << r.coins;
    }
}

TEST_F(first_person_menu, each_environment_button_stores_its_own_mode_and_sends_its_own_event) {
    struct row {
        const char* button;
        int mode;
        const char* event;
        const char* grid;
    };
    // Flags 1 and 2 open the desert and snow environments of both families; the forests need no
    // flag. They are set before PlayButton shows the picker, so all six buttons accept a press.
    for (int flag = 1; flag <= 2; ++flag) {
        PlayerPrefsHandler::SetCurrentBeastEnv(flag);
        PlayerPrefsHandler::SetCurrentJungleEnv(flag);
    }
    for (const row r : {row{"BeastForestButton", 0, "Beast_Foreset_Clicked", "BeastLevels"},
                        row{"BeastDesertButton", 1, "Beast_Desert_Clicked", "BeastLevels"},
                        row{"BeastSnowButton", 2, "Beast_Snow_Clicked", "BeastLevels"},
                        row{"JungleForestButton", 3, "Jungle_Foreset_Clicked", "JungleLevels"},
                        row{"JungleDesertButton", 4, "Jungle_Desert_Clicked", "JungleLevels"},
                        row{"JungleSnowButton", 5, "Jungle_Snow_Clicked", "JungleLevels"}}) {
        // Each environment keeps its own progress: two more open levels per mode number.
        host.store().set_int(std::to_string(r.mode) + "PP_CurrentLevelUnlocked", r.mode + 2);
        // Three environments in a row share one grid. Hiding it first makes sure that the later
        // check sees a grid opened by this press and not by the one before.
        host.find(r.grid)->set_active(false);
        ASSERT_TRUE(click("PlayButton")) << r.button;
        ASSERT_TRUE(click(r.button)) << r.button;
        // The default of -1 keeps a missing key from passing as mode 0, the Beast forest.
        EXPECT_EQ(host.stored("PP_CurrentMode", -1), r.mode) << r.button;
        EXPECT_EQ(events().back(), r.event) << r.button;
        EXPECT_TRUE(shown(r.grid)) << r.button;
        // Cuts the six letters of "Levels" off the grid's name, so "BeastLevels" gives "Beast" and
        // the buttons are BeastLevel_0 to BeastLevel_9. With mode + 2 open levels, mode 0 opens
        // two of them and mode 5 opens seven.
        const std::string prefix = std::string(r.grid).substr(0, std::string(r.grid).size() - 6);
        for (int i = 0; i < 10; ++i)
            EXPECT_EQ(interactable((prefix + "Level_" + std::to_string(i)).c_str()), i < r.mode + 2)
                << r.button << " level " << i;
    }
}

TEST_F(first_person_menu, each_environment_s_video_opens_that_environment_only) {
    content::add_ad_manager(host.world());
    click("PlayButton");
    const std::array<std::string, 4> environments{"BeastDesert", "BeastSnow", "JungleDesert", "JungleSnow"};
    for (std::size_t watched = 0; watched < environments.size(); ++watched) {
        // Each video uses up a rewarded ad, so every round waits until one can be shown. The null
        // checks cover the frames in which the manager or its ad does not exist yet.
        ASSERT_TRUE(host.run_until(
            [] {
                AdManagerNew* ads = AdManagerNew::Instance();
                return ads != nullptr && ads->rewardedAd && ads->rewardedAd->can_show();
            },
            5));
        ASSERT_TRUE(click(("Unlock" + environments[watched] + "AdButton").c_str())) << environments[watched];
        // The unlocks add up: after the second video (watched = 1) the first two environments are
        // open and the last two must still be closed.
        for (std::size_t e = 0; e < environments.size(); ++e)
            EXPECT_EQ(interactable((environments[e] + "Button").c_str()), e <= watched)
                << environments[e] << " after the video of " << environments[watched];
        host.seconds(2.1); // the trigger goes
    }
}

TEST_F(first_person_menu, a_mode_outside_the_six_environments_is_stored_without_an_event) {
    click("PlayButton");
    // The Play press has already sent an event, so the count is compared before and after instead
    // of expecting an empty list.
    const std::size_t before = events().size();
    EnvironmentSelection::Instance->Set_Current_Mode(7);
    EXPECT_EQ(host.stored("PP_CurrentMode"), 7);
    EXPECT_EQ(events().size(), before);
}

TEST_F(first_person_menu, the_gun_picker_opens_on_gun_zero_and_its_bars_reach_the_gun_values) {
    GunSelection* guns = nullptr;
    // The panel is activated before the instance is read, and the pointer is used only from then
    // on.
    host.find("GunSelectionPanel")->set_active(true);
    guns = GunSelection::instance.get();
    EXPECT_EQ(guns->CurrentIndex, 0);
    EXPECT_EQ(host.stored("CurrentGunUnlocked0"), 1);
    // Longer than the one-second animation, so the bars have come to rest on the gun's values.
    host.seconds(1.2);
    EXPECT_FLOAT_EQ(guns->fillImage01->fill_amount(), guns->FIllAmounts01[0]);
    // Three steps over three guns: the index goes 0, 1, 2 and stays at 2, with no wrap to the
    // first gun.
    guns->RightButton();
    guns->RightButton();
    guns->RightButton(); // past the last gun: stays on it
    EXPECT_EQ(guns->CurrentIndex, 2);
    EXPECT_EQ(guns->PriceText->text(), "GET THIS WITH 3000");
    // Half way through, the bar must lie strictly between gun 0's value and gun 2's, so it moves
    // on from where it stood. Another 0.6 brings the total to 1.1 seconds, past the end of the
    // animation.
    host.seconds(0.5);
    const float half = guns->fillImage02->fill_amount();
    EXPECT_GT(half, guns->FIllAmounts02[0]);
    EXPECT_LT(half, guns->FIllAmounts02[2]);
    host.seconds(0.6);
    EXPECT_FLOAT_EQ(guns->fillImage01->fill_amount(), guns->FIllAmounts01[2]);
    EXPECT_FLOAT_EQ(guns->fillImage02->fill_amount(), guns->FIllAmounts02[2]);
    EXPECT_FLOAT_EQ(guns->fillImage03->fill_amount(), guns->FIllAmounts03[2]);
    EXPECT_TRUE(host.find("GunLocked")->active_self());

    // 100 coins cannot pay 3000. The refused purchase raises the notice and also hides the gun
    // models; the coin reward then redraws the picker, which brings the selected model back.
    PlayerPrefsHandler::Coins(100);
    guns->BuyGun();
    EXPECT_TRUE(guns->InSufficientCoins->active_self());
    EXPECT_FALSE(host.find("Gun_Sniper")->active_self()) << "every model hides until the picker is redrawn";
    MainMenuHandler::Instance->WatchAdToGet300();
    EXPECT_TRUE(host.find("Gun_Sniper")->active_self());
    PlayerPrefsHandler::Coins(3000);
    guns->BuyGun();
    EXPECT_EQ(PlayerPrefsHandler::Coins(), 0);
    EXPECT_TRUE(host.find("GunUnlocked")->active_self());
    guns->BuyGun();
    EXPECT_EQ(PlayerPrefsHandler::Coins(), 0) << "an open gun is not charged again";
}

// Looks at the bars in mid-animation, because at the end a rise from empty and a fall from full
// look the same. For a gun value of 0.4 the rise stands at 0.2 and the fall at 0.7. The two are
// 0.5 apart whatever the value, ten times the tolerance.
TEST_F(first_person_menu, the_gun_pickers_bars_rise_from_empty_when_it_first_opens) {
    host.find("GunSelectionPanel")->set_active(true);
    GunSelection* guns = GunSelection::instance.get();
    ASSERT_NE(guns, nullptr);
    host.seconds(0.5); // half of the one-second animation
    const std::array<std::pair<engine::ui_image*, float>, 3> bars{{{guns->fillImage01.get(), guns->FIllAmounts01[0]},
                                                                   {guns->fillImage02.get(), guns->FIllAmounts02[0]},
                                                                   {guns->fillImage03.get(), guns->FIllAmounts03[0]}}};
    for (std::size_t i = 0; i < bars.size(); ++i) {
        SCOPED_TRACE("bar " + std::to_string(i));
        // From full it would stand half way down, at (1 + value) / 2.
        EXPECT_NEAR(bars[i].first->fill_amount(), bars[i].second * 0.5f, 0.05f) << "half way up";
    }
}

TEST_F(first_person_menu, settings_fill_after_a_tenth_and_quality_is_kept_within_the_marks) {
    // All three values are stored before the panel opens, as it reads them on opening. Quality 9
    // and sensitivity -70 lie outside their ranges on purpose.
    host.store().set_float(PlayerPrefsHandler::PP_Sound, 0.4f);
    host.store().set_int(PlayerPrefsHandler::PP_CurrentGraphics, 9);
    host.store().set_float(PlayerPrefsHandler::PP_Sensitiivty, -70);
    click("SettingsButton");
    SettingPanel* settings = host.find("SettingsPanel")->get_component<SettingPanel>();
    // One frame after the press the slider is still at 0; the stored sound level arrives only
    // after the tenth of a second, which the wait of 0.15 passes.
    EXPECT_FLOAT_EQ(settings->SoundSlider->value(), 0);
    host.seconds(0.15);
    EXPECT_FLOAT_EQ(settings->SoundSlider->value(), 0.4f);
    EXPECT_FLOAT_EQ(settings->SensSlider->min_value(), 10);
    EXPECT_FLOAT_EQ(settings->SensSlider->max_value(), 150);
    EXPECT_FLOAT_EQ(settings->SensSlider->value(), 10) << "the stored -70 goes to the slider's low end";
    // The corrected value is also written back, so the store no longer holds -70 once the panel
    // has filled.
    EXPECT_FLOAT_EQ(host.store().get_float(PlayerPrefsHandler::PP_Sensitiivty, 0), 10);
    EXPECT_EQ(host.stored("PP_CurrentGraphics"), 2) << "the stored 9 is clamped to the last mark";
    EXPECT_EQ(engine::application::current().quality_level(), 2);
    click("QualityButton_Medium");
    EXPECT_EQ(host.stored("PP_CurrentGraphics"), 1);
    EXPECT_EQ(engine::application::current().quality_level(), 1);
    for (int q = 0; q < 3; ++q)
        EXPECT_EQ(settings->GraphicsSelected[static_cast<std::size_t>(q)]->active_self(), q == 1);
}

// The first call shows the given panel and hides the main screen. The second finds it shown and
// only hides it, so no main screen comes back and both are hidden at the end.
TEST_F(first_person_menu, a_panel_button_on_a_shown_panel_hides_it_and_leaves_the_others) {
    MainMenuHandler& menu = *MainMenuHandler::Instance;
    engine::handle<engine::scene_object> settings(host.find("SettingsPanel"));
    menu.Set_Active_Menu_Panel(settings);
    EXPECT_TRUE(settings->active_self());
    EXPECT_FALSE(shown("Main_Screen_Panel"));
    menu.Set_Active_Menu_Panel(settings);
    EXPECT_FALSE(settings->active_self());
    EXPECT_FALSE(shown("Main_Screen_Panel"));
}

TEST_F(first_person_menu, quitting_asks_first_and_the_delayed_play_shows_the_environments_after_three_seconds) {
    ASSERT_TRUE(click("QuitButton"));
    EXPECT_TRUE(shown("Quit_Pannel"));
    EXPECT_FALSE(engine::application::current().quit_requested());
    ASSERT_TRUE(click("QuitYesButton"));
    EXPECT_TRUE(engine::application::current().quit_requested());

    // The quit request is only recorded by the application here, so the host goes on running. The
    // checks at 2.9 and 3.1 seconds enclose the three-second delay.
    MainMenuHandler::Instance->Delay_Play_button();
    host.seconds(2.9);
    EXPECT_FALSE(shown("Modes_Pannel"));
    host.seconds(0.2);
    EXPECT_TRUE(shown("Modes_Pannel"));
}

// The flags start at 0, so each 1 at the end must come from one of the four calls on the menu,
// which pass the unlock on to the picker.
TEST_F(first_person_menu, the_menu_s_mode_unlocks_reach_the_vehicle_mode_picker) {
    for (int k = 1; k <= 4; ++k) host.store().set_int("Mode_Unlocked" + std::to_string(k), 0);
    MainMenuHandler& menu = *MainMenuHandler::Instance;
    menu.BikeModeUnlocked();
    menu.VanModeUnlocked();
    menu.MonsterModeUnlocked();
    menu.QuadBikeModeUnlocked();
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(host.stored("Mode_Unlocked" + std::to_string(k)), 1) << k;
}

TEST_F(first_person_menu, the_free_coin_buttons_saturate) {
    // This balance is 3647 below the largest 32-bit int, and the later one, 2147483600, is only 47
    // below it. Both additions would pass the limit and must stop at 2147483647 instead of
    // wrapping to a negative balance.
    host.store().set_int(store_keys::Currency, 2147480000);
    MainMenuHandler::Instance->Set_Coins_Free();
    EXPECT_EQ(host.stored(store_keys::Currency), 2147483647);
    PlayerPrefsHandler::Coins(2147483600);
    MainMenuHandler::Instance->WatchAdToGet300();
    EXPECT_EQ(PlayerPrefsHandler::Coins(), 2147483647);
}

// Builds its own host because the fixture stores the tutorial mark. Ending the tutorial writes
// PP_Tutorial, the same mark that makes later starts open on the main screen.
TEST(first_person_menu_tutorial, shows_first_and_ends_for_good) {
    support::scene_host host{support::first_start::skipped};
    ASSERT_TRUE(host.start("MainMenu"));
    EXPECT_TRUE(host.shown("TutorialPanel"));
    EXPECT_FALSE(host.shown("Main_Screen_Panel"));
    host.click("EndTutorialButton");
    host.frame();
    EXPECT_EQ(host.stored("PP_Tutorial"), 1);
    EXPECT_FALSE(host.shown("TutorialPanel"));
    EXPECT_TRUE(host.shown("Main_Screen_Panel"));
}

TEST(first_person_menu_analytics, the_menu_forwards_its_own_events_before_a_driver_exists_and_rewards_need_one) {
    support::scene_host host{support::first_start::skipped};
    ASSERT_TRUE(host.start("MainMenu")); // straight into the menu: no start-up scene, no analytics driver
    // Guards the premise of the test: with a driver present the coin reward could send an event
    // too, and the exact list below would no longer hold.
    ASSERT_EQ(FireBasseInit::Instance(), nullptr);
    host.click("EndTutorialButton");
    host.click("PlayButton");
    MainMenuHandler::Instance->WatchAdToGet300();
    const auto& sent = services::analytics_sdk::current().events();
    EXPECT_EQ(sent, (std::vector<std::string>{"Tut_Ended", "Play_Button_Clicked"}))
        << "the coin reward sends only through a driver";
}

} // namespace
