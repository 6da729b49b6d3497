/*
 * Plays the start-up road of the app as a player would: splash, consent, vehicle menu, a mode
 * card, a level slide and the scene behind it. A test builds its own scene_host, opens build index
 * 0 and then moves on by button names and frames, judging the result by the shown objects, the
 * active scene and the integers left in the store. Stored keys, scripted consent errors and
 * autopilots are set up after the host exists but before the open, so the splash meets them from
 * its first moment. Tests about the menu itself go through reach_menu first. The last ones hand
 * the clicking to a startup_autopilot.
 */
#include <gtest/gtest.h>

#include <string>

#include "players/autopilot.h"
#include "content/scenes/main_menu_dunmoor.h"
#include "content/scenes/splash_scene.h"
#include "players/startup_autopilot.h"
#include "engine/app/log.h"
#include "engine/core/scene_object.h"
#include "engine/ui/ui_button.h"
#include "services/analytics_sdk.h"
#include "services/consent_sdk.h"
#include "shell/FireBasseInit.h"
#include "shell/scene_names.h"
#include "shell/store_keys.h"
#include "support/scene_host.h"

namespace {

using content::menu_modes;
using support::scene_host;

constexpr std::string_view menu = scene_names::MainMenuDunmoor;

// False also for a name that is not found or an object without a button, so a wrong name fails the
// expectation instead of dereferencing null. It says nothing about visibility.
bool interactable(scene_host& host, const std::string& name) {
    engine::scene_object* o = host.world().find(name, true);
    if (o == nullptr) return false;
    auto* b = o->get_component<engine::ui_button>();
    return b != nullptr && b->interactable();
}

// From an empty store through the privacy-notice splash (agree, consent form accepted) into the menu.
void reach_menu(scene_host& host) {
    // ASSERT macros return from the function they stand in, so this helper has to return void, and
    // a failed one ends the helper but not the test that called it.
    host.open(0);
    host.frame();
    ASSERT_TRUE(host.shown("PrivacyNotice"));
    ASSERT_FALSE(host.shown("StartImage"));
    // The form is not expected at once but within a second. It is answered before AgreeButton is
    // clicked.
    ASSERT_TRUE(host.run_until([] { return services::consent_sdk::current().form_showing(); }, 1));
    EXPECT_TRUE(services::consent_sdk::current().answer(services::consent_answer::accept));
    ASSERT_TRUE(host.click("AgreeButton"));
    EXPECT_EQ(host.store().get_int(store_keys::GDPRConsentAd, 0), 1);
    EXPECT_TRUE(host.shown("StartImage"));
    // The start image takes about 8 s (see the next-start test), so 12 s leaves some 4 s to spare.
    ASSERT_TRUE(host.run_until([&] { return host.in_scene(menu); }, 12));
    host.frame(); // the menu's first frame
}

TEST(startup_road, from_an_empty_store_every_mode_card_and_every_level_slide_is_open) {
    scene_host host;
    reach_menu(host);

    // Every card open, no lock, no watch-video button, no unlock button; highlights 1-6 hidden, 7 shown.
    for (const auto& m : menu_modes()) {
        const std::string name(m.name);
        EXPECT_TRUE(interactable(host, content::mode_card_name(m.name))) << name;
        EXPECT_FALSE(host.shown("ModeLock_" + name)) << name;
        EXPECT_FALSE(host.shown("WatchVideo_" + name)) << name;
    }
    EXPECT_FALSE(host.shown("ModeUnlockButton"));
    for (int g = 1; g <= 6; ++g) EXPECT_FALSE(host.shown("ModeGlow_" + std::to_string(g))) << g;
    EXPECT_TRUE(host.shown("ModeGlow_7"));

    // Every mode's carousel opens every slide.
    for (const auto& m : menu_modes()) {
        const std::string name(m.name);
        ASSERT_TRUE(host.click(content::mode_card_name(m.name))) << name;
        // The fallback of -1 keeps an unwritten key from passing for card 0. The second key holds
        // the card plus one: a card that stores 3 here stores 4 there.
        EXPECT_EQ(host.store().get_int(store_keys::Mode_Select, -1), m.card) << name;
        EXPECT_EQ(host.store().get_int(store_keys::animatorpref, -1), m.card + 1) << name;
        EXPECT_TRUE(host.shown(content::level_panel_name(m.name))) << name;
        EXPECT_FALSE(host.shown("ModeSelectionPanel")) << name;
        host.frame();
        for (int i = 0; i < m.slides; ++i) {
            const std::string slide = content::level_slide_name(m.name, i);
            EXPECT_TRUE(interactable(host, slide)) << slide;
            EXPECT_FALSE(host.shown("SlideLock_" + name + "_" + std::to_string(i))) << slide;
            // The locked look is picked by position, the slide's third child, so reordering a
            // slide's children changes what is checked here.
            EXPECT_FALSE(host.world().find(slide)->child(2)->active_self()) << slide << ": locked look";
        }
        // The mode panel is hidden while a carousel is up, and the next round clicks a card on it,
        // so each round has to go back first.
        ASSERT_TRUE(host.click("LevelBack_" + name)) << name;
        EXPECT_TRUE(host.shown("ModeSelectionPanel")) << name;
    }
    // Counters at their maximum were stored back as they are.
    EXPECT_EQ(host.store().get_int(store_keys::UnlockedLevels_formula, 0), 99);
    EXPECT_EQ(host.store().get_int(store_keys::UnlockedLevelsParking, 0), 49);
}

TEST(startup_road, a_level_slide_stores_its_level_and_loads_the_mode_scene) {
    scene_host host;
    reach_menu(host);
    ASSERT_TRUE(host.click("ModeCard_Formula"));
    host.frame();
    ASSERT_TRUE(host.click("LevelSlide_Formula_3"));
    // Slides count from 0 and the index is stored unchanged: slide 3 gives 3.
    EXPECT_EQ(host.store().get_int(store_keys::formula, -1), 3);
    EXPECT_TRUE(host.shown("LoadingPanel_Formula"));
    ASSERT_TRUE(host.run_until([&] { return host.in_scene(scene_names::FormulaTransportCity); }, 5));
    // The analytics driver came along; the menu did not.
    ASSERT_NE(FireBasseInit::Instance(), nullptr);
    // Null is asked for rather than not shown: a menu panel that was only hidden would still count
    // as left behind.
    EXPECT_EQ(host.world().find("ModeSelectionPanel", true), nullptr);
}

TEST(startup_road, the_next_start_skips_the_notice_and_clears_trying_mode) {
    scene_host host;
    // Both keys stand in the store before the splash opens, as an earlier run would have left
    // them.
    host.store().set_int(store_keys::GDPRConsentAd, 1);
    host.store().set_int(store_keys::TryingMode, 1);
    host.open(0);
    EXPECT_FALSE(host.shown("PrivacyNotice"));
    EXPECT_TRUE(host.shown("StartImage"));
    host.frame();
    // With -1 as fallback, only a written 0 passes; a key that was merely removed would fail.
    EXPECT_EQ(host.store().get_int(store_keys::TryingMode, -1), 0);
    // Clip 2 s, then 1 s, then 5 s.
    host.seconds(7.5);
    // The three waits add up to 8 s: the menu must still be away at about 7.5 s and there by about
    // 8.5 s.
    EXPECT_FALSE(host.in_scene(menu));
    EXPECT_TRUE(host.run_until([&] { return host.in_scene(menu); }, 1));
}

TEST(startup_road, consent_failures_log_their_line_and_the_menu_still_comes) {
    // One row for each step at which consent can fail. The lambdas capture nothing, which lets
    // them convert to the plain function pointer.
    struct row {
        const char* what;
        void (*script)(services::consent_sdk&);
        const char* line;
    };
    for (const row& r :
         {row{"update", [](services::consent_sdk& s) { s.set_update_error("no network"); }, "GDPR1: no network"},
          row{"form load", [](services::consent_sdk& s) { s.set_load_error("form missing"); }, "GDPR2: form missing"},
          row{"show", [](services::consent_sdk& s) { s.set_show_error("no activity"); }, "GDPr3: no activity"}}) {
        // Declared before the host, so the capture is already running when the host starts and
        // outlives it.
        engine::log_capture log;
        scene_host host;
        // The error has to be armed before the open, because the splash begins the consent steps.
        r.script(services::consent_sdk::current());
        host.open(0);
        host.seconds(0.2);
        EXPECT_TRUE(log.contains(r.line)) << r.what;
        EXPECT_FALSE(services::consent_sdk::current().form_showing()) << r.what;
        // No form came up, so there is none to answer and the notice alone leads on.
        ASSERT_TRUE(host.click("AgreeButton")) << r.what;
        EXPECT_TRUE(host.run_until([&] { return host.in_scene(menu); }, 12)) << r.what;
        host.frame();
        EXPECT_TRUE(interactable(host, "ModeCard_Formula")) << r.what;
    }
}

TEST(startup_road, the_consent_splash_waits_twelve_seconds_after_consent) {
    scene_host host(support::build_list_with_splash(content::splash_kind::consent_box));
    host.open(0);
    host.frame();
    EXPECT_TRUE(host.shown("ConsentUntickPanel"));
    EXPECT_FALSE(host.shown("ConsentTickPanel"));
    ASSERT_TRUE(host.click("TickButton"));
    EXPECT_TRUE(host.shown("ConsentTickPanel"));
    ASSERT_TRUE(host.click("ConsentOkButton"));
    EXPECT_EQ(host.store().get_int(store_keys::ConsentAd, 0), 1);
    EXPECT_FALSE(host.shown("ConsentTickPanel"));
    EXPECT_TRUE(host.shown("UserSplash"));
    // Together with the next wait this brackets the 12 s: no menu at 11.9 s, the menu by about
    // 12.4 s.
    host.seconds(11.9);
    EXPECT_FALSE(host.in_scene(menu));
    EXPECT_TRUE(host.run_until([&] { return host.in_scene(menu); }, 0.5));
}

TEST(startup_road, the_startup_autopilot_goes_from_the_splash_into_the_chosen_level) {
    scene_host host;
    players::startup_autopilot pilot({"Formula", 0});
    host.open(0);
    // The condition also drives the pilot: each poll takes one pilot step before looking at the
    // scene.
    const bool played = host.run_until(
        [&] {
            pilot.step();
            return host.in_scene(scene_names::FormulaTransportCity);
        },
        30);
    ASSERT_TRUE(played);
    EXPECT_TRUE(pilot.done());
    EXPECT_EQ(host.store().get_int(store_keys::formula, -1), 0);
    // Compared with a filled optional, so neither a missing answer nor a refusal passes.
    EXPECT_EQ(services::consent_sdk::current().consent_given(), std::optional<bool>(true));
    EXPECT_EQ(host.store().get_int(store_keys::GDPRConsentAd, 0), 1);
}

TEST(startup_road, a_fresh_autoplay_goes_from_the_splash_to_a_finished_level) {
    scene_host host;
    players::startup_autopilot pilot; // the default: formula, level 0
    engine::scene_object& driver = host.world().create_object("Autoplay");
    // The driver is created before the splash and is needed in the level, two scene loads later;
    // without this it would go with the scene being replaced.
    host.world().keep_across_loads(driver);
    driver.add_component<players::autopilot>();
    host.open(0);
    // Two players share the road: the pilot clicks through to the level, then the autopilot
    // component drives it. The limit covers both.
    ASSERT_TRUE(host.run_until(
        [&] {
            pilot.step();
            return host.shown("Mode_05_Level_Completed");
        },
        180));
    EXPECT_TRUE(host.in_scene(scene_names::FormulaTransportCity));
}

TEST(startup_road, the_startup_autopilot_takes_the_consent_box_and_a_parking_level) {
    scene_host host(support::build_list_with_splash(content::splash_kind::consent_box));
    // Differs from the default in splash kind, mode and level, and 49 must reach the store
    // unchanged.
    players::startup_autopilot pilot({"CarParking", 49});
    host.open(0);
    ASSERT_TRUE(host.run_until(
        [&] {
            pilot.step();
            return host.in_scene(scene_names::ParkingMode);
        },
        30));
    EXPECT_EQ(host.store().get_int(store_keys::CarParking, -1), 49);
    EXPECT_EQ(host.store().get_int(store_keys::Mode_Select, -1), 3);
}

TEST(startup_road, the_analytics_driver_of_the_splash_is_kept_and_its_check_completes) {
    scene_host host;
    host.open(0);
    host.frame();
    FireBasseInit* driver = FireBasseInit::Instance();
    ASSERT_NE(driver, nullptr);
    // The check's outcome arrives on its own time, so the flags below are read only after this
    // wait.
    ASSERT_TRUE(services::analytics_sdk::current().wait_for_checks());
    EXPECT_TRUE(driver->check_finished());
    EXPECT_TRUE(driver->available());
    EXPECT_TRUE(services::analytics_sdk::current().collection_enabled());
    ASSERT_TRUE(host.click("AgreeButton"));
    ASSERT_TRUE(host.run_until([&] { return host.in_scene(menu); }, 12));
    // The same address as on the splash shows that the driver was carried over, not built anew by
    // the menu.
    EXPECT_EQ(FireBasseInit::Instance(), driver);
    FireBasseInit::FireBaseEvent("Home_Click");
    // The whole list is compared, so an extra event sent on the way to the menu would fail too.
    EXPECT_EQ(services::analytics_sdk::current().events(), std::vector<std::string>{"Home_Click"});
}

} // namespace
