/*
 * Checks how the vehicle menu turns stored progress into open cards, locks, video buttons and
 * highlights, and how a pressed card leads through its level panel to a scene load. A test builds
 * a menu_run, writes its store and only then calls open_menu, because the layout is taken from the
 * store on opening. After that it presses named buttons or calls the picker directly, and reads
 * back widgets and store. Tests that go through several cases build a new menu_run for each, so no
 * flag or loaded scene carries over.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "content/scenes/main_menu_dunmoor.h"
#include "engine/anim/animator.h"
#include "engine/app/application.h"
#include "engine/app/log.h"
#include "engine/app/network_reachability.h"
#include "engine/ui/event_system.h"
#include "engine/ui/ui_button.h"
#include "shell/SceneLoader.h"
#include "shell/first_start.h"
#include "shell/modeanimator.h"
#include "shell/modeselction.h"
#include "shell/scene_names.h"
#include "shell/shop.h"
#include "shell/store_keys.h"
#include "support/scene_host.h"

namespace {

using content::menu_modes;

// The vehicle menu on the app's host, over a store without the first start's unlocks (a test that wants them seeds
// them).
struct menu_run : support::scene_host {
    menu_run() : scene_host(support::first_start::skipped) {}

    // Loads the menu and runs its first frame.
    void open_menu() { start(scene_names::MainMenuDunmoor); }
    // The card number is an index into menu_modes(), 0 to 6 in these tests; the card's object is
    // found through the mode's name.
    bool card_open(int card) const {
        return find(content::mode_card_name(menu_modes()[static_cast<std::size_t>(card)].name))
            ->get_component<engine::ui_button>()
            ->interactable();
    }
    // Returns a string of its own, so that callers can join it to a prefix such as "ModeLock_".
    static std::string mode(int card) { return std::string(menu_modes()[static_cast<std::size_t>(card)].name); }
    bool video_shown(int card) const { return shown("WatchVideo_" + mode(card)); }
    bool lock_shown(int card) const { return shown("ModeLock_" + mode(card)); }
};

TEST(menu_mode_picker, the_first_start_opens_every_card_and_shows_only_the_last_highlight) {
    menu_run run;
    // Must come before open_menu; flags written later would not shape the layout that opening
    // draws.
    seed_first_start(run.store());
    run.open_menu();
    for (int card = 0; card < 7; ++card) {
        EXPECT_TRUE(run.card_open(card)) << card;
        EXPECT_FALSE(run.lock_shown(card)) << card;
        EXPECT_FALSE(run.video_shown(card)) << card;
    }
    EXPECT_FALSE(run.shown("ModeUnlockButton"));
    for (int g = 1; g <= 6; ++g) EXPECT_FALSE(run.shown("ModeGlow_" + std::to_string(g))) << g;
    EXPECT_TRUE(run.shown("ModeGlow_7"));
}

TEST(menu_mode_picker, with_no_flags_the_count_of_opened_modes_decides) {
    struct row {
        int count;
        int open_up_to; // cards 0..open_up_to open
        int video;      // the one watch-video button shown, -1 none
    };
    // A count c from 0 to 4 opens cards 0 to c and offers the video on card c + 1: count 2 opens
    // 0, 1 and 2 and offers 3. Count -1 opens nothing but still offers card 0. From 5 upwards no
    // layout applies and all cards stay closed.
    for (const row& r : {row{0, 0, 1}, row{2, 2, 3}, row{4, 4, 5}, row{5, -1, -1}, row{-1, -1, 0}, row{-9, -1, -1},
                         row{INT_MAX, -1, -1}}) {
        menu_run run;
        run.store().set_int(store_keys::Mode_Unlocked, r.count);
        // Created before the menu opens, since the range message is logged during opening.
        engine::log_capture log;
        run.open_menu();
        for (int card = 0; card < 7; ++card) {
            EXPECT_EQ(run.card_open(card), card <= r.open_up_to) << r.count << " card " << card;
            EXPECT_EQ(run.lock_shown(card), card > r.open_up_to) << r.count << " card " << card;
            // Above 4 the count selects no layout, so only cards and locks are checked for those
            // rows.
            if (r.count <= 4) {
                EXPECT_EQ(run.video_shown(card), card == r.video) << r.count << " card " << card;
            }
        }
        EXPECT_TRUE(run.shown("ModeUnlockButton")) << "no flag set";
        // The video index is the count plus one: -9 gives -8, which is refused and logged instead
        // of being used as an index.
        if (r.count == -9) {
            EXPECT_TRUE(log.contains("watch-video button -8 is outside")) << "range-checked";
        }
    }
}

TEST(menu_mode_picker, highlights_follow_the_progress_ranges_in_order) {
    struct row {
        const char* what;
        int jeep, bike, parking, bike_parking;
        int hidden_up_to;
    };
    // Glows numbered up to hidden_up_to are off and the rest are on. The ranges do not simply add
    // up: jeep 20 hides one glow, jeep 40 hides five and jeep 60 hides none. Parking and bike
    // parking start at 50, so 49 in both changes nothing.
    for (const row& r :
         {row{"nothing", 0, 0, 0, 0, 0}, row{"jeep 20", 20, 0, 0, 0, 1}, row{"jeep 40", 40, 0, 0, 0, 5},
          row{"jeep 60", 60, 0, 0, 0, 0}, row{"bike 20", 0, 20, 0, 0, 2}, row{"parking 50", 0, 0, 50, 0, 3},
          row{"bike parking 50", 0, 0, 0, 50, 4}, row{"bike 40", 0, 40, 0, 0, 6}, row{"parking 49", 0, 0, 49, 49, 0}}) {
        menu_run run;
        run.store().set_int(store_keys::UnlockedLevels, r.jeep);
        run.store().set_int(store_keys::UnlockedLevelsBike, r.bike);
        run.store().set_int(store_keys::UnlockedLevelsParking, r.parking);
        run.store().set_int(store_keys::UnlockedLevelsBikeParking, r.bike_parking);
        run.open_menu();
        for (int g = 1; g <= 7; ++g)
            EXPECT_EQ(run.shown("ModeGlow_" + std::to_string(g)), g > r.hidden_up_to) << r.what << " glow " << g;
    }
}

TEST(menu_mode_picker, a_tried_mode_opens_its_card_and_keeps_the_selection) {
    menu_run run;
    // With no card opened by the count, card 3 can be open only because it is the tried mode.
    run.store().set_int(store_keys::Mode_Unlocked, 5); // no layout by count
    run.store().set_int(store_keys::TryingMode, 1);
    run.store().set_int(store_keys::UnlockedMode, 3);
    run.store().set_int(store_keys::Mode_Select, 6);
    run.open_menu();
    EXPECT_TRUE(run.card_open(3));
    EXPECT_FALSE(run.lock_shown(3));
    EXPECT_FALSE(run.video_shown(3));
    EXPECT_FALSE(run.card_open(2));
    // The selection made before the trial, 6, is copied to its own key, so trying card 3 does not
    // lose it.
    EXPECT_EQ(run.store().get_int(store_keys::OldModeSelectValue, -1), 6);
}

TEST(menu_mode_picker, a_tried_mode_outside_the_cards_opens_nothing_and_is_logged) {
    // Just past the last card, just below the first, and far outside.
    for (int tried : {7, -1, 1000}) {
        menu_run run;
        run.store().set_int(store_keys::Mode_Unlocked, 5);
        run.store().set_int(store_keys::TryingMode, 1);
        run.store().set_int(store_keys::UnlockedMode, tried);
        engine::log_capture log;
        run.open_menu();
        for (int card = 0; card < 7; ++card) EXPECT_FALSE(run.card_open(card)) << tried;
        EXPECT_TRUE(log.contains("tried mode card")) << tried;
        // The old selection is saved even when the tried card is refused. The default of -1 tells
        // a stored 0 from a key that was never written.
        EXPECT_EQ(run.store().get_int(store_keys::OldModeSelectValue, -1), 0) << tried;
    }
}

TEST(menu_mode_picker, mode_unlock_opens_one_more_card_and_moves_the_video_button) {
    menu_run run;
    // On the empty store the count is 0: card 0 is open and card 1 offers the video. One unlock
    // opens card 1 and moves the video button on to card 2.
    run.open_menu();
    auto* picker = run.world().find_object_of_type<modeselction>();
    ASSERT_NE(picker, nullptr);
    ASSERT_TRUE(engine::event_system::click_button("ModeUnlockButton"));
    EXPECT_EQ(run.store().get_int(store_keys::Mode_Unlocked, 0), 1);
    EXPECT_TRUE(run.card_open(1));
    EXPECT_TRUE(run.video_shown(2));
    EXPECT_FALSE(run.video_shown(1));
    // Three more calls take the count from 1 to 4. Reaching 4 this way shows no video button,
    // while a menu opened with a stored 4 offers card 5.
    for (int i = 0; i < 3; ++i) picker->Mode_Unlock();
    EXPECT_EQ(run.store().get_int(store_keys::Mode_Unlocked, 0), 4);
    EXPECT_TRUE(run.card_open(4));
    for (int card = 0; card < 7; ++card) EXPECT_FALSE(run.video_shown(card)) << "count 4 shows none";
    // Adding one to INT_MAX would be signed overflow, so the count has to stay where it is.
    run.store().set_int(store_keys::Mode_Unlocked, INT_MAX);
    picker->Mode_Unlock();
    EXPECT_EQ(run.store().get_int(store_keys::Mode_Unlocked, 0), INT_MAX) << "no overflow";
}

// Opening shows the button at all three counts; calling mode() then hides it for exactly 1, not
// for 0 or 2.
TEST(menu_mode_picker, mode_hides_the_unlock_button_only_at_a_count_of_one) {
    for (int count : {0, 1, 2}) {
        menu_run run;
        run.store().set_int(store_keys::Mode_Unlocked, count);
        run.open_menu();
        ASSERT_TRUE(run.shown("ModeUnlockButton"));
        run.world().find_object_of_type<modeselction>()->mode();
        EXPECT_EQ(run.shown("ModeUnlockButton"), count != 1) << count;
    }
}

TEST(menu_mode_picker, the_video_panel_stays_five_seconds_of_real_time) {
    menu_run run;
    run.store().set_int(store_keys::Mode_Unlocked, 0);
    run.open_menu();
    ASSERT_TRUE(engine::event_system::click_button("WatchVideo_Monster"));
    EXPECT_TRUE(run.shown("VideoLoadingPanel"));
    // Stops scaled game time, so the panel can close only if its wait runs on real time. The
    // checks at 4.9 and 5.1 seconds enclose the five.
    run.world().set_time_scale(0);
    run.seconds(4.9);
    EXPECT_TRUE(run.shown("VideoLoadingPanel"));
    run.seconds(0.2);
    EXPECT_FALSE(run.shown("VideoLoadingPanel"));
}

TEST(menu_mode_picker, a_card_stores_its_mode_plays_its_animation_and_opens_its_levels) {
    menu_run run;
    seed_first_start(run.store());
    run.open_menu();
    ASSERT_TRUE(engine::event_system::click_button("ModeCard_Bike"));
    // Two numberings are in use: Mode_Select holds the card index from 0, animatorpref the
    // animation number from 1. The Bike card is therefore 2 in one and 3 in the other.
    EXPECT_EQ(run.store().get_int(store_keys::Mode_Select, -1), 2);
    EXPECT_EQ(run.store().get_int(store_keys::animatorpref, -1), 3);
    for (int card = 0; card < 7; ++card) {
        auto* anim = run.find(content::mode_card_name(run.mode(card)))->get_component<engine::animator>();
        EXPECT_EQ(anim->enabled(), card == 2) << card;
    }
    EXPECT_TRUE(run.shown("LevelPanel_Bike"));
    EXPECT_FALSE(run.shown("ModeSelectionPanel"));
}

TEST(menu_mode_picker, an_animation_number_outside_the_cards_is_stored_and_changes_nothing) {
    menu_run run;
    run.open_menu();
    auto* animations = run.world().find_object_of_type<modeanimator>();
    // Animation 5 belongs to card 4. The following 9 matches no card: it is stored, but card 4's
    // animator stays the one enabled.
    animations->mode_select(5);
    animations->mode_select(9);
    EXPECT_EQ(run.store().get_int(store_keys::animatorpref, -1), 9);
    for (int card = 0; card < 7; ++card)
        EXPECT_EQ(run.find(content::mode_card_name(run.mode(card)))->get_component<engine::animator>()->enabled(),
                  card == 4)
            << card;
}

TEST(menu_mode_picker, a_slide_stores_its_level_and_loads_the_mode_through_its_panel_once) {
    for (const auto& m : menu_modes()) {
        menu_run run;
        seed_first_start(run.store());
        run.open_menu();
        const std::string mode(m.name);
        ASSERT_TRUE(engine::event_system::click_button(content::mode_card_name(m.name))) << mode;
        // Takes the last slide, so that the later press on slide 0 would show up as a changed
        // level.
        const int level = m.slides - 1;
        ASSERT_TRUE(engine::event_system::click_button(content::level_slide_name(m.name, level))) << mode;
        EXPECT_EQ(run.store().get_int(m.level_key, -1), level) << mode;
        EXPECT_TRUE(run.shown(content::loading_panel_name(m.name))) << mode;
        // Starts after the first press, so the message can come only from the second. That press
        // still reaches the button, hence the true result, but the load under way turns it down
        // before the level is stored.
        engine::log_capture log;
        EXPECT_TRUE(engine::event_system::click_button(content::level_slide_name(m.name, 0))) << mode;
        EXPECT_TRUE(log.contains("already loading")) << mode;
        EXPECT_EQ(run.store().get_int(m.level_key, -1), level) << mode << ": a second press changes nothing";
        // The loading panel stands between the press and the scene, so the load gets ten frames to
        // finish.
        run.frames(10);
        EXPECT_EQ(run.scene(), m.scene) << mode;
    }
}

TEST(menu_mode_picker, store_pages_open_only_with_network_access) {
    menu_run run;
    run.open_menu();
    engine::network_reachability::current().set_state(engine::reachability::not_reachable);
    ASSERT_TRUE(engine::event_system::click_button("MoreGamesButton"));
    ASSERT_TRUE(engine::event_system::click_button("RateUsButton"));
    EXPECT_TRUE(engine::application::current().opened_addresses().empty());
    // A carrier connection counts as access too, not just a local network.
    engine::network_reachability::current().set_state(engine::reachability::via_carrier);
    ASSERT_TRUE(engine::event_system::click_button("MoreGamesButton"));
    ASSERT_TRUE(engine::event_system::click_button("RateUsButton"));
    // The exact list shows that the two presses made offline were dropped and not kept for later:
    // each page opens once, in the order pressed.
    EXPECT_EQ(
        engine::application::current().opened_addresses(),
        (std::vector<std::string>{std::string(shop::maker_page),
                                  std::string(shop::app_page_prefix) + engine::application::current().identifier()}));
    EXPECT_EQ(shop::Instance.get(), run.world().find_object_of_type<shop>());
}

} // namespace
