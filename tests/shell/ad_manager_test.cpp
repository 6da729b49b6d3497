// The ad manager over the SDK stand-in: the waterfall of units, the return to the first unit, show failures,
// rewards reaching their owners, the duplicate copy, readiness and the network watch.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/parts/ad_manager_object.h"
#include "engine/app/log.h"
#include "engine/app/network_reachability.h"
#include "engine/core/world.h"
#include "missions/LevelCompletedScript.h"
#include "missions/TimeUpScript.h"
#include "services/ad_sdk.h"
#include "shell/AdManagerNew.h"
#include "shell/GunSelection.h"
#include "shell/PlayerPrefsHandler.h"
#include "shell/ShowRewardedAd.h"
#include "shell/UiManager.h"
#include "support/scene_host.h"

namespace {

using services::ad_sdk;

struct ad_manager : ::testing::Test {
    ad_manager() {
        sdk.set_observer([this](std::string_view line) {
            if (line.starts_with("load ")) load_times.push_back(host.world().time().unscaled_time);
        });
    }
    // The frame lets the manager start up before its instance is handed out.
    AdManagerNew& start() {
        content::add_ad_manager(host.world());
        host.frame();
        return *AdManagerNew::Instance();
    }
    // Runs until the manager holds a video that can be shown.
    void until_loaded(AdManagerNew& ads) {
        // Ten seconds leave room for several units to be tried one after another with a delay of a
        // second between them.
        ASSERT_TRUE(host.run_until([&] { return ads.rewardedAd && ads.rewardedAd->can_show(); }, 10));
    }
    // Plays one video through: waits for it, sets the reward number by hand as a trigger would,
    // then runs three frames for the opening, reward and closing callbacks. A reward of -1 stands
    // for no reward.
    void show(AdManagerNew& ads, int reward) {
        until_loaded(ads);
        ads.currentRewardNo = reward;
        ads.ShowRewardAd();
        host.frames(3);
    }
    // Other lines may stand between the wanted ones, but the order must hold: A, X, B satisfies
    // {A, B}, while B, A does not.
    bool logged_in_order(std::initializer_list<const char*> lines) const {
        std::size_t at = 0;
        for (const char* want : lines) {
            while (at < log.lines().size() && log.lines()[at].text != want) ++at;
            if (at == log.lines().size()) return false;
            // Steps past the match, so a line wanted twice has to be logged twice.
            ++at;
        }
        return true;
    }

    support::scene_host host{support::first_start::skipped};
    ad_sdk& sdk = ad_sdk::current();
    engine::log_capture log;
    std::vector<double> load_times;
};

TEST_F(ad_manager, the_waterfall_tries_the_next_unit_one_delay_after_a_unit_without_inventory) {
    sdk.set_inventory("rewarded-high", false);
    sdk.set_inventory("rewarded-middle", false);
    AdManagerNew& ads = start();
    until_loaded(ads);
    EXPECT_EQ(sdk.loads(), (std::vector<std::string>{"rewarded-high", "rewarded-middle", "rewarded-low"}));
    EXPECT_TRUE(logged_in_order({"N_Inv_H_Rew", "N_Inv_M_Rew", "L_Rew_LD"}));
    ASSERT_EQ(load_times.size(), 3u);
    // The tolerance allows for requests being made on frames, not at exact times.
    EXPECT_NEAR(load_times[1] - load_times[0], 1.0, 0.05);
    EXPECT_NEAR(load_times[2] - load_times[1], 1.0, 0.05);
}

TEST_F(ad_manager, a_failed_load_at_the_last_unit_wraps_to_the_first) {
    for (const char* u : {"rewarded-high", "rewarded-middle", "rewarded-low"}) sdk.set_inventory(u, false);
    start();
    // With a second between tries, the three units and the wrapped fourth try take about three
    // seconds; the rest is margin.
    host.seconds(4.5);
    ASSERT_GE(sdk.loads().size(), 4u);
    EXPECT_EQ(sdk.loads()[3], "rewarded-high");
}

TEST_F(ad_manager, two_opened_videos_bring_the_waterfall_back_to_the_first_unit) {
    // The first unit is empty, so the manager settles on index 1, the middle one. The first open
    // keeps it there and loads middle again; the second sets the index to 0, where high is asked,
    // found empty, and middle follows. That gives the five loads checked below.
    sdk.set_inventory("rewarded-high", false);
    AdManagerNew& ads = start();
    show(ads, -1);
    EXPECT_EQ(ads.Current_Rewarded_Counter, 1) << "one open: the middle tier stays";
    show(ads, -1);
    EXPECT_EQ(ads.Current_Rewarded_Counter, 0);
    until_loaded(ads);
    EXPECT_EQ(sdk.loads(), (std::vector<std::string>{"rewarded-high", "rewarded-middle", "rewarded-middle",
                                                     "rewarded-high", "rewarded-middle"}));
    EXPECT_TRUE(log.contains("M_Rew_S"));
}

TEST_F(ad_manager, a_video_that_fails_to_open_moves_on_and_asks_for_a_new_one) {
    AdManagerNew& ads = start();
    // All units have inventory here, so the index can move from 0 to 1 only because the showing
    // failed, not because a load did.
    sdk.fail_next_shows("Internal error");
    show(ads, 7);
    EXPECT_TRUE(log.contains(engine::log_level::error,
                             "Rewarded ad failed to open full screen content with error : Internal error"));
    EXPECT_EQ(ads.Current_Rewarded_Counter, 1);
    EXPECT_FALSE(ads.LoadingAnimation->active_self());
    until_loaded(ads);
    EXPECT_EQ(sdk.loads().back(), "rewarded-middle") << "a new video is loaded after the failure";
}

TEST_F(ad_manager, a_tapped_and_watched_video_logs_each_step_and_test_devices_reach_the_sdk) {
    // Not start(), because that runs a frame: the testing fields have to be set before the
    // manager's first frame, in which it passes them to the SDK.
    content::add_ad_manager(host.world());
    AdManagerNew& ads = *host.world().find_object_of_type<AdManagerNew>();
    ads.Use_Testing_Devices = true;
    ads.Android_Testing_Id = {"device-7"};
    host.frame();
    EXPECT_TRUE(log.contains("Advertising ID : device-7"));
    EXPECT_EQ(sdk.test_devices(), (std::vector<std::string>{"device-7"}));
    sdk.set_taps_video(true);
    show(ads, 7);
    EXPECT_TRUE(logged_in_order({"H_Rew_LD", "H_ReW_S", "Rewarded ad full screen content opened.",
                                 "Rewarded ad recorded an impression.", "Ad Paided", "Rewarded ad was clicked.",
                                 "Gave User Reward", "Rewarded ad full screen content closed."}));
    EXPECT_FALSE(ads.LoadingAnimation->active_self());
}

TEST_F(ad_manager, asking_without_a_video_shows_the_no_video_panel) {
    // With its sole adapter not ready the SDK does not count as initialized, so no load is
    // requested and there is nothing to show.
    sdk.set_adapters({{"only", false}});
    AdManagerNew& ads = start();
    host.frames(2);
    EXPECT_FALSE(ads.isAdsInitialized);
    ads.ShowRewardAd();
    EXPECT_TRUE(ads.NoRewardedADPanel->active_self());
    EXPECT_TRUE(log.contains("Rewarded Ad Not Ready Yet"));
    EXPECT_TRUE(sdk.loads().empty());
}

TEST_F(ad_manager, any_ready_adapter_makes_the_sdk_ready) {
    // One ready adapter out of two is enough; the other is merely logged.
    sdk.set_adapters({{"mediation", true}, {"late", false}});
    AdManagerNew& ads = start();
    host.frames(2);
    EXPECT_TRUE(ads.isAdsInitialized);
    EXPECT_TRUE(log.contains("Adapter: late not ready."));
    EXPECT_TRUE(log.contains("Adapter: mediation is initialized."));
}

TEST_F(ad_manager, a_second_copy_destroys_itself_without_starting_the_sdk_again) {
    AdManagerNew& ads = start();
    content::add_ad_manager(host.world());
    // The frames let the second copy notice the first and be removed; the instance must still
    // point at the first.
    host.frames(2);
    EXPECT_EQ(sdk.initializations(), 1);
    EXPECT_EQ(host.world().find_objects_of_type<AdManagerNew>().size(), 1u);
    EXPECT_EQ(AdManagerNew::Instance(), &ads);
}

TEST_F(ad_manager, offline_slows_the_game_and_shows_the_panel_and_back_online_restores_it) {
    AdManagerNew& ads = start();
    auto& net = engine::network_reachability::current();
    net.set_state(engine::reachability::not_reachable);
    host.frame();
    EXPECT_FLOAT_EQ(host.world().time().time_scale, AdManagerNew::offline_time_scale);
    EXPECT_TRUE(ads.NoInternetConncetionPanel->active_self());
    net.set_state(engine::reachability::via_local_area);
    host.frame();
    EXPECT_FLOAT_EQ(host.world().time().time_scale, 1);
    EXPECT_FALSE(ads.NoInternetConncetionPanel->active_self());

    // The scale goes 0, 0, 0 here, against 1, lowered, 1 above. Were the manager to set 1 whenever
    // the network returned, a game paused by another panel would start running again.
    host.world().set_time_scale(0); // a UI manager's end panel
    net.set_state(engine::reachability::not_reachable);
    host.frame();
    EXPECT_FLOAT_EQ(host.world().time().time_scale, 0);
    net.set_state(engine::reachability::via_local_area);
    host.frame();
    EXPECT_FLOAT_EQ(host.world().time().time_scale, 0) << "the manager raises only what it lowered";
}

TEST_F(ad_manager, back_online_an_sdk_that_never_got_ready_starts_again) {
    sdk.set_adapters({{"only", false}});
    start();
    host.frames(2);
    auto& net = engine::network_reachability::current();
    net.set_state(engine::reachability::not_reachable);
    host.frame();
    // The adapter becomes ready while the network is away, so the return of the network is what
    // triggers the second initialization.
    sdk.set_adapters({{"only", true}});
    net.set_state(engine::reachability::via_local_area);
    host.frames(2);
    EXPECT_EQ(sdk.initializations(), 2);
    EXPECT_TRUE(AdManagerNew::Instance()->isAdsInitialized);
}

TEST_F(ad_manager, rewards_in_the_menu_reach_their_owners) {
    // The manager is made before the scene loads and the same reference is used afterwards, so it
    // has to live through the load.
    AdManagerNew& ads = start();
    ASSERT_TRUE(host.start("MainMenu"));
    host.find("GunSelectionPanel")->set_active(true);
    host.find("Modes_Pannel")->set_active(true); // the pickers exist once shown
    // The reward for a gun goes to the index picked at that moment, so 2 here leads to the key
    // ending in 2 in the last row.
    GunSelection::instance->CurrentIndex = 2; // a gun still locked (the first is open from the start)
    ASSERT_EQ(host.stored("CurrentGunUnlocked2"), 0);
    struct row {
        int reward;
        const char* key;
        int value;
    };
    const row rows[] = {{3, "PP_CurrentBeastEnv1", 1},
                        {4, "PP_CurrentBeastEnv2", 1},
                        {5, "PP_CurrentForestEnv1", 1},
                        {6, "PP_CurrentForestEnv2", 1},
                        {7, "Coins", 300},
                        {8, "CurrentGunUnlocked2", 1}};
    // The coins stay at 300 after the gun's row, so each number pays its own owner and nothing
    // else in the table.
    for (const row& r : rows) {
        show(ads, r.reward);
        EXPECT_EQ(host.stored(r.key), r.value) << "reward " << r.reward;
        EXPECT_EQ(ads.currentRewardNo, -1) << "the number is used up";
    }
    // The number is -1 since the last payment, so a reward callback that arrives twice cannot pay
    // twice.
    ads.GiveRewardToUser(); // a stray callback
    EXPECT_EQ(host.stored("Coins"), 300) << "grants nothing";

    // A fresh capture, so that the check below covers just the two rewards whose targets are not
    // in the menu. They must pass without an error line and without changing the theme.
    engine::log_capture quiet;
    show(ads, 1); // no countdown in the menu
    show(ads, 2);
    EXPECT_EQ(host.stored("PP_CurrentTheme", 1), 1);
    EXPECT_FALSE(quiet.contains("No Reward Catch"));
}

TEST_F(ad_manager, rewards_in_the_play_scene_reach_the_countdown_and_the_level_reward) {
    AdManagerNew& ads = start();
    // Stored before the scene starts, so that the scene opens in this mode.
    host.store().set_int("PP_CurrentMode", 6); // the jeep
    ASSERT_TRUE(host.start("GamePlay"));
    // Reward 2 freezes the countdown and reward 1 sets the theme to 2; both have a target in this
    // scene, unlike in the menu test.
    show(ads, 2);
    EXPECT_TRUE(TimeUpScript::instance->FreezeTime);
    show(ads, 1);
    EXPECT_EQ(PlayerPrefsHandler::AdTheme(), 2);
    UiManager::instance->SuccessPannel(); // the level-complete panel shows and pays at its first frame
    host.frame();
    show(ads, 0);
    EXPECT_TRUE(LevelCompletedScript::Instance->doubled());
}

} // namespace

namespace {

// A reward trigger for +300 coins, off under its parent (none: at the top), and the ad manager holding a video.
struct ad_trigger : ad_manager {
    // The video is loaded first, so that switching the trigger on can show it at once. The trigger
    // is off before its component is added, which leaves time to set the number before it can ask
    // for anything.
    engine::scene_object& trigger_under(engine::scene_object* parent) {
        AdManagerNew& ads = start();
        until_loaded(ads);
        engine::scene_object& trigger = host.world().create_object("Trigger", parent);
        trigger.set_active(false);
        trigger.add_component<ShowRewardedAd>().CaseNo = 7;
        return trigger;
    }
    engine::scene_object& panel = host.world().create_object("OfferPanel");
};

TEST_F(ad_trigger, asks_with_its_number_and_goes_two_seconds_later_unless_the_game_stands) {
    engine::scene_object& trigger = trigger_under(nullptr);
    trigger.set_active(true);
    // Checked without running a frame: the request is made during the activation itself.
    EXPECT_EQ(AdManagerNew::Instance()->currentRewardNo, 7);
    EXPECT_EQ(sdk.shows().size(), 1u);
    // 1.9 s and then 0.2 s more put the two checks on either side of the two-second mark.
    host.seconds(1.9);
    EXPECT_TRUE(trigger.active_self());
    host.seconds(0.2);
    EXPECT_FALSE(trigger.active_self());

    // With the scale at 0 the trigger's two seconds do not pass, however long the host runs.
    host.world().set_time_scale(0);
    trigger.set_active(true);
    host.seconds(5);
    EXPECT_TRUE(trigger.active_self()) << "scaled time stands at 0";
}

TEST_F(ad_trigger, whose_panel_closes_at_once_still_goes_so_the_panel_reopens_without_asking) {
    engine::scene_object& trigger = trigger_under(&panel);
    trigger.set_active(true);
    panel.set_active(false); // as the reward hides its panel in the frame it is paid
    // The trigger's time must run on while its parent is inactive. If closing the panel stopped
    // it, the trigger would still be on when the panel opens again.
    host.seconds(2.1);
    EXPECT_FALSE(trigger.active_self()) << "it went while its panel was closed";
    panel.set_active(true);
    host.frame();
    EXPECT_EQ(sdk.shows().size(), 1u) << "opening the panel again asks for no video";
    EXPECT_FALSE(trigger.active_self());
}

TEST_F(ad_trigger, whose_panel_reopens_before_it_went_asks_nothing_and_goes_at_its_time) {
    engine::scene_object& trigger = trigger_under(&panel);
    trigger.set_active(true);
    panel.set_active(false);
    // Half a second short of the trigger's time, so its own active flag is still set when the
    // panel returns and it becomes active along with it.
    host.seconds(1.5);
    // Without a second video, an unchanged count of shows would prove nothing, since there would
    // be none to show.
    until_loaded(*AdManagerNew::Instance()); // a second video is there to be asked for
    panel.set_active(true);
    host.frame();
    EXPECT_EQ(sdk.shows().size(), 1u) << "the panel came back, nobody tapped";
    // 1.5 s and 0.6 s pass the two seconds counted from the first activation; a count begun again
    // at the reopening would leave the trigger on.
    host.seconds(0.6);
    EXPECT_FALSE(trigger.active_self()) << "2 s after it was shown";
    // Switching on the trigger itself asks for a video, whereas coming back with its parent does
    // not.
    trigger.set_active(true); // a tap on the watch button
    EXPECT_EQ(sdk.shows().size(), 2u) << "a tap after it went asks again";
}

} // namespace
