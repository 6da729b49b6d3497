// The advertising SDK stand-in: callbacks only on the main-thread queue, inventory per unit, readiness, show
// failures and videos watched or skipped.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/world.h"
#include "services/ad_sdk.h"

namespace {

using services::ad_sdk;

// Members are built in this order, so the world exists before the SDK is fetched. Tests append to
// heard as callbacks run, which makes the order of events comparable as a plain list.
struct ad_sdk_test : ::testing::Test {
    engine::world w;
    ad_sdk& sdk = ad_sdk::current();
    std::vector<std::string> heard;
};

TEST_F(ad_sdk_test, callbacks_wait_for_the_frame) {
    bool initialised = false;
    sdk.initialize([&](const services::adapter_states& s) {
        initialised = true;
        // With no adapters scripted, the SDK reports a single one, and it is ready.
        ASSERT_EQ(s.size(), 1u);
        EXPECT_TRUE(s.front().second);
    });
    EXPECT_FALSE(initialised) << "never inside the call";
    EXPECT_EQ(sdk.pending_callbacks(), 1u);
    // A world step drains the queue, which is how the callback arrives in a running game.
    w.step(0.02f);
    EXPECT_TRUE(initialised);
}

TEST_F(ad_sdk_test, adapters_report_in_the_scripted_order) {
    // The first adapter is not ready, which must neither stop the second from being reported nor
    // change its place.
    sdk.set_adapters({{"first", false}, {"second", true}});
    services::adapter_states got;
    sdk.initialize([&](const services::adapter_states& s) { got = s; });
    // Runs the queued callbacks directly, without stepping the world.
    sdk.sample();
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].first, "first");
    EXPECT_FALSE(got[0].second);
    EXPECT_TRUE(got[1].second);
}

TEST_F(ad_sdk_test, a_unit_without_inventory_fails_to_load_and_others_fill) {
    sdk.set_inventory("high", false);
    std::vector<std::string> results;
    // The callback runs in sample(), after the loop has ended, so unit is captured by value; a
    // reference to the loop variable would dangle by then.
    for (const char* unit : {"high", "low"})
        sdk.load_rewarded(
            unit, {}, [&, unit](std::shared_ptr<services::rewarded_ad> ad, std::optional<services::ad_error> e) {
                // The text shows which of the two arguments was set: an ad alone gives "low ad",
                // an error alone gives "high error No fill."
                results.push_back(std::string(unit) + (ad ? " ad" : "") + (e ? " error " + e->message : ""));
            });
    sdk.sample();
    EXPECT_EQ(results, (std::vector<std::string>{"high error No fill.", "low ad"}));
    // A request that found no ad is still recorded as a load.
    EXPECT_EQ(sdk.loads(), (std::vector<std::string>{"high", "low"}));
}

// Loads one ad and hooks up all its events. The unit needs inventory, as got is used without a
// check. The queue is drained before returning, while the local that the callback writes to still
// exists. The handlers keep a reference to heard, so it must outlive the ad.
std::shared_ptr<services::rewarded_ad> loaded(ad_sdk& sdk, std::vector<std::string>& heard) {
    std::shared_ptr<services::rewarded_ad> got;
    sdk.load_rewarded("unit", {}, [&](std::shared_ptr<services::rewarded_ad> ad, std::optional<services::ad_error>) {
        got = std::move(ad);
    });
    sdk.sample();
    got->on_opened = [&] { heard.emplace_back("opened"); };
    got->on_impression = [&] { heard.emplace_back("impression"); };
    got->on_paid = [&] { heard.emplace_back("paid"); };
    got->on_closed = [&] { heard.emplace_back("closed"); };
    got->on_clicked = [&] { heard.emplace_back("clicked"); };
    got->on_failed_to_open = [&](const services::ad_error& e) { heard.push_back("failed " + e.message); };
    return got;
}

TEST_F(ad_sdk_test, a_watched_video_rewards_before_it_closes_and_cannot_be_shown_again) {
    auto ad = loaded(sdk, heard);
    EXPECT_TRUE(ad->can_show());
    ad->show([&] { heard.emplace_back("reward"); });
    // The ad is used up the moment show() is called, although its events are still waiting in the
    // queue.
    EXPECT_FALSE(ad->can_show());
    EXPECT_TRUE(heard.empty());
    sdk.sample();
    EXPECT_EQ(heard, (std::vector<std::string>{"opened", "impression", "paid", "reward", "closed"}));
    ad->show([&] { heard.emplace_back("second reward"); });
    sdk.sample();
    // A second show reports through on_failed_to_open. Since that is the last entry, no second
    // reward followed it.
    EXPECT_EQ(heard.back(), "failed The ad has already been shown.");
}

TEST_F(ad_sdk_test, a_skipped_video_closes_without_a_reward_and_a_failing_show_opens_nothing) {
    sdk.set_watched_to_end(false);
    auto ad = loaded(sdk, heard);
    ad->show([&] { heard.emplace_back("reward"); });
    sdk.sample();
    EXPECT_EQ(heard, (std::vector<std::string>{"opened", "impression", "paid", "closed"}));
    EXPECT_EQ(sdk.rewards(), 0);

    // Drops the events of the skipped video, so the exact comparison below sees only the second
    // ad.
    heard.clear();
    // This affects showing, not loading: the helper still gets its ad afterwards.
    sdk.fail_next_shows("Internal error");
    auto next = loaded(sdk, heard);
    next->show([&] { heard.emplace_back("reward"); });
    sdk.sample();
    EXPECT_EQ(heard, (std::vector<std::string>{"failed Internal error"}));
}

TEST_F(ad_sdk_test, a_player_who_taps_the_video_clicks_it_while_it_plays) {
    sdk.set_taps_video(true);
    auto ad = loaded(sdk, heard);
    ad->show([&] { heard.emplace_back("reward"); });
    sdk.sample();
    // The tap lands after the payment and before the reward, while the video is still open.
    EXPECT_EQ(heard, (std::vector<std::string>{"opened", "impression", "paid", "clicked", "reward", "closed"}));
}

TEST_F(ad_sdk_test, the_observer_hears_every_step) {
    std::vector<std::string> lines;
    sdk.set_observer([&](std::string_view l) { lines.emplace_back(l); });
    auto ad = loaded(sdk, heard);
    ad->show([] {});
    // No sample() follows show(), yet the list already runs to "closed": the observer is told
    // inside the call, ahead of the queued callbacks that the ad's own handlers wait for.
    EXPECT_EQ(lines, (std::vector<std::string>{"load unit", "loaded unit", "show unit", "reward unit", "closed unit"}));
}

} // namespace
