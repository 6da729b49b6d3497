/*
 * Checks the scripted analytics SDK by itself, mostly on local instances so that no state passes
 * between tests. A dependency check runs its continuation on a worker thread with the status set
 * beforehand, and wait_for_checks marks the point from which the results may be read. The same
 * status decides whether log_event accepts an event. The last test goes through current() to show
 * that a new world starts with an empty event record.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/world.h"
#include "services/analytics_sdk.h"

namespace {

using services::analytics_sdk;
using services::dependency_status;

TEST(analytics_sdk, the_continuation_runs_on_a_worker_thread_with_the_scripted_status) {
    for (dependency_status s : {dependency_status::available, dependency_status::unavailable_missing}) {
        analytics_sdk sdk;
        sdk.set_dependency_result(s);
        std::atomic<bool> ran{false};
        // This and the status below are plain variables written on the worker, so they must not be
        // read before wait_for_checks has returned.
        std::thread::id where;
        dependency_status seen = dependency_status::unavailable_other;
        ASSERT_TRUE(sdk.check_and_fix_dependencies_async([&](dependency_status got) {
            where = std::this_thread::get_id();
            seen = got;
            ran = true;
        }));
        ASSERT_TRUE(sdk.wait_for_checks());
        EXPECT_TRUE(ran);
        EXPECT_NE(where, std::this_thread::get_id());
        EXPECT_EQ(seen, s);
    }
}

TEST(analytics_sdk, a_held_check_waits_until_released) {
    analytics_sdk sdk;
    sdk.hold_checks(true);
    std::atomic<bool> ran{false};
    ASSERT_TRUE(sdk.check_and_fix_dependencies_async([&](dependency_status) { ran = true; }));
    // The short timeout turns a held check into a false result after 20 ms, so the test can go on
    // and release it.
    EXPECT_FALSE(sdk.wait_for_checks(std::chrono::milliseconds(20)));
    EXPECT_FALSE(ran);
    sdk.hold_checks(false);
    EXPECT_TRUE(sdk.wait_for_checks());
    EXPECT_TRUE(ran);
}

TEST(analytics_sdk, a_check_still_held_when_the_sdk_goes_ends_without_its_continuation) {
    // Declared outside the block because it must outlive the SDK, whose destructor joins the
    // worker that could still write to it.
    std::atomic<bool> ran{false};
    {
        analytics_sdk sdk;
        sdk.hold_checks(true);
        ASSERT_TRUE(sdk.check_and_fix_dependencies_async([&](dependency_status) { ran = true; }));
    } // joins
    EXPECT_FALSE(ran);
}

TEST(analytics_sdk, a_refused_start_never_calls_the_continuation) {
    analytics_sdk sdk;
    sdk.set_start_fails(true);
    bool ran = false;
    EXPECT_FALSE(sdk.check_and_fix_dependencies_async([&](dependency_status) { ran = true; }));
    // A refused start leaves nothing pending, so the wait succeeds at once.
    EXPECT_TRUE(sdk.wait_for_checks());
    EXPECT_FALSE(ran);
    EXPECT_EQ(sdk.checks_started(), 0);
}

TEST(analytics_sdk, events_are_recorded_and_observed_only_while_the_device_can_send) {
    analytics_sdk sdk;
    std::vector<std::string> heard;
    sdk.set_event_observer([&](std::string_view name) { heard.emplace_back(name); });
    EXPECT_TRUE(sdk.log_event("Play_Button_Clicked"));
    // The new status affects sending directly; no dependency check has to run first.
    sdk.set_dependency_result(dependency_status::unavailable_updating);
    EXPECT_FALSE(sdk.log_event("Tut_Ended"));
    EXPECT_EQ(sdk.events(), std::vector<std::string>{"Play_Button_Clicked"});
    EXPECT_EQ(heard, std::vector<std::string>{"Play_Button_Clicked"});
}

TEST(analytics_sdk, the_default_app_is_one_and_collection_can_be_switched_from_a_worker) {
    analytics_sdk sdk;
    EXPECT_FALSE(sdk.collection_enabled());
    ASSERT_TRUE(sdk.check_and_fix_dependencies_async([&](dependency_status) {
        EXPECT_TRUE(sdk.default_app());
        sdk.set_analytics_collection_enabled(true);
    }));
    ASSERT_TRUE(sdk.wait_for_checks());
    EXPECT_TRUE(sdk.collection_enabled());
    EXPECT_EQ(sdk.default_app(), sdk.default_app());
    EXPECT_EQ(sdk.default_app()->name, "[DEFAULT]");
}

TEST(analytics_sdk, one_per_world) {
    {
        // The inner block ends the first world before the second is made, so the two event counts
        // belong to different worlds.
        engine::world w;
        analytics_sdk::current().log_event("Restart_Click");
        EXPECT_EQ(analytics_sdk::current().events().size(), 1u);
    }
    engine::world w;
    EXPECT_TRUE(analytics_sdk::current().events().empty());
}

} // namespace
