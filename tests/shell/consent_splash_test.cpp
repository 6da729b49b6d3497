/*
 * Runs the start splash in a scene host, in its privacy notice and consent box variants, and
 * checks what is shown, what is stored and when the main menu is reached. A test that needs an
 * earlier answer writes it to the store before open(0), because the scene's creation or first
 * frame acts on it. Buttons are pressed by object name, and time passes through frame(), frames()
 * and seconds(). Several waits are checked just before and just after their end, so a change to a
 * delay in the shell shows up here. The game id table needs no scene and installs a store of its
 * own.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "content/scenes/splash_scene.h"
#include "engine/anim/animator.h"
#include "engine/app/application.h"
#include "engine/app/log.h"
#include "engine/core/world.h"
#include "engine/store/active_store.h"
#include "engine/store/memory_store.h"
#include "engine/ui/event_system.h"
#include "engine/ui/ui_image.h"
#include "shell/AdsConsentFirstController.h"
#include "shell/StartImagecontroller.h"
#include "shell/consent_settings.h"
#include "shell/scene_names.h"
#include "shell/store_keys.h"
#include "support/scene_host.h"

namespace {

using content::splash_kind;

// The app from its start with the given splash at build index 0.
struct splash_run : support::scene_host {
    explicit splash_run(splash_kind kind) : scene_host(support::build_list_with_splash(kind)) {}
    bool in_menu() const { return in_scene(scene_names::MainMenuDunmoor); }
    // Both lookups are dereferenced without a check, so the object must be findable at the time of
    // the call; the caller below asks after acceptance has shown StartImage.
    engine::animator& start_animator() { return *find("StartImage")->get_component<engine::animator>(); }
};

TEST(consent_splash, the_privacy_notice_shows_until_accepted_and_acceptance_is_stored) {
    splash_run run(splash_kind::privacy_notice);
    run.open(0);
    run.frame();
    EXPECT_TRUE(run.shown("PrivacyNotice"));
    EXPECT_FALSE(run.shown("StartImage"));
    EXPECT_FALSE(run.shown("AdPackage"));
    // Twenty seconds is far more than the chain needs once it runs (under 8.2 seconds in the next
    // test), so a chain that had started behind the notice would have reached the menu by now.
    run.seconds(20);
    EXPECT_FALSE(run.in_menu()) << "nothing moves on before acceptance";

    ASSERT_TRUE(engine::event_system::click_button("AgreeButton"));
    // The fallback 0 differs from the expected 1, so a key that was not written fails the check
    // too.
    EXPECT_EQ(run.store().get_int(store_keys::GDPRConsentAd, 0), 1);
    EXPECT_FALSE(run.shown("PrivacyNotice"));
    EXPECT_TRUE(run.shown("StartImage"));
    EXPECT_TRUE(run.shown("AdPackage"));
}

TEST(consent_splash, the_image_chain_runs_from_the_clip_to_the_first_menu) {
    splash_run run(splash_kind::privacy_notice);
    run.open(0);
    run.frame();
    ASSERT_TRUE(engine::event_system::click_button("AgreeButton"));
    engine::animator& anim = run.start_animator();
    auto* image = run.world().find("StartImage")->get_component<engine::ui_image>();
    ASSERT_EQ(image->sprite()->name(), "CompanyLogo");

    // Counted from acceptance, the checks below fall at 1.9, 2.1, 3.1, 7.9 and 8.2 seconds. The
    // clip's event therefore lies between 1.9 and 2.1, and the menu opens between 7.9 and 8.2.
    run.seconds(1.9);
    EXPECT_FALSE(anim.get_bool("fadein")) << "the clip has not reached its event";
    run.seconds(0.2);
    EXPECT_TRUE(anim.get_bool("fadein"));
    // Setting "fadein" does not change the picture yet; the swap to GameLogo comes later, within
    // the next second.
    EXPECT_EQ(image->sprite()->name(), "CompanyLogo");
    run.seconds(1.0);
    EXPECT_EQ(image->sprite()->name(), "GameLogo");
    EXPECT_TRUE(anim.get_bool("fadeout"));
    run.seconds(4.8);
    EXPECT_FALSE(run.in_menu());
    run.seconds(0.3);
    EXPECT_TRUE(run.in_menu());
}

TEST(consent_splash, the_chain_stands_still_while_the_time_scale_is_zero) {
    splash_run run(splash_kind::privacy_notice);
    // Stored before open(0), so the chain starts without a button press.
    run.store().set_int(store_keys::GDPRConsentAd, 1);
    run.open(0);
    run.world().set_time_scale(0);
    // Thirty seconds would be enough to finish the chain more than three times over, so still
    // being outside the menu shows that its delays run on scaled time.
    run.seconds(30);
    EXPECT_FALSE(run.in_menu());
    run.world().set_time_scale(1);
    // Just above the 8.2 seconds that the unpaused chain is allowed, as none of the paused time
    // counts.
    run.seconds(8.5);
    EXPECT_TRUE(run.in_menu());
}

TEST(consent_splash, a_stored_acceptance_skips_the_notice_only_at_the_first_creation_of_the_run) {
    for (int earlier_creations : {0, 1}) {
        splash_run run(splash_kind::privacy_notice);
        // The counter is static and so outlives a run, which is why each pass sets it, and does so
        // before open(0) raises it. From 0 the stored 1 is honoured and the image shows; from 1
        // the notice comes back although the key still holds 1.
        StartImagecontroller::firstcount = earlier_creations;
        run.store().set_int(store_keys::GDPRConsentAd, 1);
        run.open(0);
        // Read straight after open(0) with no frame in between: the choice of panel is already
        // made while the scene is created.
        EXPECT_EQ(run.shown("PrivacyNotice"), earlier_creations > 0) << earlier_creations;
        EXPECT_EQ(run.shown("StartImage"), earlier_creations == 0) << earlier_creations;
        EXPECT_EQ(StartImagecontroller::firstcount, earlier_creations + 1);
    }
}

TEST(consent_splash, the_first_frame_ends_a_mode_being_tried) {
    splash_run run(splash_kind::privacy_notice);
    run.store().set_int(store_keys::TryingMode, 1);
    run.open(0);
    // Still 1 after creation, so the reset belongs to the first frame. The fallback -1 keeps a
    // missing key apart from a stored 0.
    EXPECT_EQ(run.store().get_int(store_keys::TryingMode, -1), 1);
    run.frame();
    EXPECT_EQ(run.store().get_int(store_keys::TryingMode, -1), 0);
}

TEST(consent_splash, both_privacy_buttons_open_the_privacy_page) {
    for (auto [kind, button] : {std::pair{splash_kind::privacy_notice, "PrivacyButton"},
                                std::pair{splash_kind::consent_box, "ConsentPrivacyButton"}}) {
        splash_run run(kind);
        run.open(0);
        run.frame();
        ASSERT_TRUE(engine::event_system::click_button(button));
        // Comparing the whole list demands exactly one opened page, and relies on the list being
        // empty when each run starts.
        EXPECT_EQ(engine::application::current().opened_addresses(),
                  std::vector<std::string>{std::string(consent_settings::privacy_address)});
    }
}

TEST(consent_splash, the_consent_box_ticks_and_unticks_and_consent_starts_the_twelve_second_wait) {
    splash_run run(splash_kind::consent_box);
    run.open(0);
    run.frame();
    EXPECT_TRUE(run.shown("ConsentUntickPanel"));
    EXPECT_FALSE(run.shown("ConsentTickPanel"));
    ASSERT_TRUE(engine::event_system::click_button("TickButton"));
    EXPECT_TRUE(run.shown("ConsentTickPanel"));
    EXPECT_FALSE(run.shown("ConsentUntickPanel"));
    ASSERT_TRUE(engine::event_system::click_button("UntickButton"));
    EXPECT_TRUE(run.shown("ConsentUntickPanel"));
    // Longer than the twelve-second wait, so a wait that began with the scene would have ended
    // here.
    run.seconds(13);
    EXPECT_FALSE(run.in_menu()) << "no wait before consent";

    // Ticked again because the last press unticked it.
    ASSERT_TRUE(engine::event_system::click_button("TickButton"));
    ASSERT_TRUE(engine::event_system::click_button("ConsentOkButton"));
    EXPECT_EQ(run.store().get_int(store_keys::ConsentAd, 0), 1);
    EXPECT_TRUE(run.shown("UserSplash"));
    EXPECT_FALSE(run.shown("ConsentTickPanel"));
    EXPECT_FALSE(run.shown("ConsentUntickPanel"));
    // 11.9 and then 12.1 seconds after consent enclose the twelve-second wait. The 13 seconds
    // spent before consent are not credited to it.
    run.seconds(11.9);
    EXPECT_FALSE(run.in_menu());
    run.seconds(0.2);
    EXPECT_TRUE(run.in_menu());
}

TEST(consent_splash, a_stored_consent_hides_the_box_and_waits_for_the_menu_at_once) {
    splash_run run(splash_kind::consent_box);
    // With the key in place before the scene opens, the wait needs no button press: 12.1 seconds
    // after the first frame the menu is up.
    run.store().set_int(store_keys::ConsentAd, 1);
    run.open(0);
    run.frame();
    EXPECT_FALSE(run.shown("ConsentUntickPanel"));
    run.seconds(12.1);
    EXPECT_TRUE(run.in_menu());
}

TEST(consent_splash, withdrawal_and_the_main_consent_button_write_the_key) {
    splash_run run(splash_kind::consent_box);
    run.open(0);
    auto* c = run.world().find_object_of_type<AdsConsentFirstController>();
    ASSERT_NE(c, nullptr);
    // The handlers are called directly, without going through buttons or frames, so their writes
    // must be immediate.
    c->On_consentokMainbutton();
    EXPECT_EQ(run.store().get_int(store_keys::ConsentAd, -1), 1);
    c->On_withdraw();
    // Withdrawal stores a 0 and does not delete the key; a deleted key would read as the fallback
    // -1.
    EXPECT_EQ(run.store().get_int(store_keys::ConsentAd, -1), 0);
}

TEST(consent_splash, the_stored_game_id_enters_the_image_path_only_as_a_plain_folder_name) {
    struct row {
        const char* game_id;
        engine::platform platform;
        const char* expected; // empty: refused
    };
    for (const row& r :
         {row{"dunmoor", engine::platform::desktop, "file:///data/dunmoor/ConsentS1.jpg"},
          row{"dunmoor", engine::platform::android, "data/dunmoor/ConsentS1.jpg"},
          // An empty name is a plain name: the images are looked for in the data folder itself.
          row{"", engine::platform::desktop, "file:///data//ConsentS1.jpg"}, row{"..", engine::platform::desktop, ""},
          row{"../../etc", engine::platform::desktop, ""}, row{"a/b", engine::platform::desktop, ""},
          row{"a\\b", engine::platform::android, ""}, row{"x..y", engine::platform::desktop, ""}}) {
        engine::memory_store store;
        engine::key_value_store* previous = engine::install_settings(&store);
        engine::world w;
        engine::application::current().set_platform(r.platform);
        engine::application::current().set_data_folder("data");
        store.set_text(store_keys::GameId, r.game_id);
        engine::log_capture log;
        EXPECT_EQ(AdsConsentFirstController::image_address("ConsentS1.jpg"), r.expected) << r.game_id;
        // The message must appear for exactly the refused rows, which are the ones whose expected
        // text is empty.
        EXPECT_EQ(log.contains("not a plain folder name"), r.expected[0] == '\0') << r.game_id;
        // The store dies at the end of this pass, so the earlier settings must be back before
        // that. The checks above are EXPECTs, which carry on after a failure; an ASSERT would
        // return early and leave a dead store installed.
        engine::install_settings(previous);
    }
}

TEST(consent_splash, images_are_read_from_the_data_folder_and_a_missing_one_is_logged) {
    // The process id keeps test processes running at the same time out of each other's folder.
    const std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("consent_splash_images_" + std::to_string(::getpid()));
    // Clears what an aborted run with the same id may have left, since a leftover ConsentS2.jpg
    // would spoil the missing-file check.
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "dunmoor");
    // Each temporary stream is closed at the end of its statement, so the files are complete
    // before the scene looks for them. ConsentS2.jpg is not written, which makes it the missing
    // image.
    std::ofstream(root / "dunmoor" / "UserSplash.jpg") << "jpg";
    std::ofstream(root / "dunmoor" / "ConsentS1.jpg") << "jpg";

    splash_run run(splash_kind::consent_box);
    // Platform, data folder and game id all go into the image address, so they are set before the
    // scene opens.
    engine::application::current().set_platform(engine::platform::desktop);
    engine::application::current().set_data_folder(root.string());
    run.store().set_text(store_keys::GameId, "dunmoor");
    engine::log_capture log;
    run.open(0);
    run.frames(3);

    // Turns a null sprite into an empty name, so an image that did not load can be compared like
    // the others. ConsentTickPanel is not shown at this point, yet the lookup must find it because
    // the result is dereferenced at once.
    auto sprite_of = [&](const char* name) -> std::string {
        const auto& s = run.world().find(name, true)->get_component<engine::ui_image>()->sprite();
        return s ? s->name() : "";
    };
    const std::string folder = "file:///" + root.string() + "/dunmoor/";
    EXPECT_EQ(sprite_of("UserSplash"), folder + "UserSplash.jpg");
    EXPECT_EQ(sprite_of("ConsentUntickPanel"), folder + "ConsentS1.jpg");
    EXPECT_EQ(sprite_of("ConsentTickPanel"), "");
    EXPECT_TRUE(log.contains("filenotfound"));
    auto* c = run.world().find_object_of_type<AdsConsentFirstController>();
    EXPECT_EQ(c->imagePath1, folder + "ConsentS1.jpg");
    // The path is filled in even though its file does not exist; the failure shows in the log and
    // in the empty sprite.
    EXPECT_EQ(c->imagePath2, folder + "ConsentS2.jpg");
    std::filesystem::remove_all(root);
}

} // namespace
