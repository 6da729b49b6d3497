/*
 * Exercises the analytics driver component against a scripted analytics SDK: sending events,
 * keeping one driver across scene loads, and taking over the answer of the asynchronous dependency
 * check. Tests build a fresh world first and reach the SDK through current(), so a forced result
 * or a held check is set after the world exists and before the driver is created. The answer
 * arrives on a worker thread, so the flags it sets are read after wait_for_checks has returned.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/log.h"
#include "engine/core/world.h"
#include "engine/scene/scene_manager.h"
#include "services/analytics_sdk.h"
#include "shell/FireBasseInit.h"

namespace {

using services::analytics_sdk;
using services::dependency_status;

constexpr float frame = 1.0f / 60.0f;

// Two scenes that each place an analytics driver, as every start-up scene would.
engine::scene_list two_scenes_with_drivers() {
    engine::scene_list s;
    s.add("Start", 0, [](engine::world& w) { w.create_object("FireBaseInit").add_component<FireBasseInit>(); });
    // Both scenes hold an object named FireBaseInit, so the extra "menu" object is what shows that
    // the second scene has really replaced the first.
    s.add("Menu", 1, [](engine::world& w) {
        w.create_object("menu");
        w.create_object("FireBaseInit").add_component<FireBasseInit>();
    });
    return s;
}

// The sending uses no state of the driver: before one exists the event still goes to the analytics SDK.
TEST(analytics_driver, an_event_before_any_driver_goes_to_the_sdk_and_nothing_breaks) {
    engine::world w;
    engine::log_capture log;
    FireBasseInit::FireBaseEvent("Play_Button_Clicked");
    EXPECT_EQ(FireBasseInit::Instance(), nullptr);
    ASSERT_EQ(analytics_sdk::current().events().size(), 1u);
    EXPECT_EQ(analytics_sdk::current().events().front(), "Play_Button_Clicked");
    EXPECT_FALSE(log.contains("Catch FireBaseEventLevels"));
}

TEST(analytics_driver, the_first_driver_is_kept_across_loads_and_a_later_copy_destroys_itself) {
    engine::world w;
    engine::scene_manager scenes(w, two_scenes_with_drivers());
    ASSERT_TRUE(scenes.load_now("Start"));
    // Taken as a handle so that the test can ask after the load whether this very driver still
    // exists, not just whether some driver does.
    engine::handle<FireBasseInit> first = FireBasseInit::Instance();
    ASSERT_TRUE(first);
    ASSERT_TRUE(scenes.load(1));
    // The frames give load(1) time to swap the scenes and the second driver time to destroy itself
    // before drivers are counted.
    w.run_frames(2, frame);
    ASSERT_NE(w.find("menu"), nullptr);
    EXPECT_TRUE(first) << "kept across the load";
    EXPECT_EQ(FireBasseInit::Instance(), first.get());
    EXPECT_EQ(w.find_objects_of_type<FireBasseInit>().size(), 1u) << "the menu's copy is gone";
    ASSERT_TRUE(analytics_sdk::current().wait_for_checks());
    // Two drivers were created but one check was started: the copy from the menu scene goes away
    // without starting its own.
    EXPECT_EQ(analytics_sdk::current().checks_started(), 1);
}

TEST(analytics_driver, the_dependency_check_completes_on_a_worker_and_sets_the_flags) {
    struct row {
        dependency_status result;
        bool available;
        bool app;
        bool collection;
    };
    for (const row& r : {row{dependency_status::available, true, true, true},
                         row{dependency_status::unavailable_missing, false, false, false}}) {
        engine::world w;
        analytics_sdk& sdk = analytics_sdk::current();
        sdk.set_dependency_result(r.result);
        // Holding the check makes the state before the answer observable; otherwise the worker
        // could answer before the next expectations run.
        sdk.hold_checks(true);
        auto& driver = w.create_object("FireBaseInit").add_component<FireBasseInit>();
        w.step(frame);
        EXPECT_TRUE(driver.available()) << "true at creation, before the check answers";
        EXPECT_FALSE(driver.check_finished());
        // Neither row scripts unavailable_other, so the comparison with r.result further down
        // cannot pass on the initial value.
        EXPECT_EQ(driver.dependency_status(), dependency_status::unavailable_other);
        sdk.hold_checks(false);
        ASSERT_TRUE(sdk.wait_for_checks());
        EXPECT_TRUE(driver.check_finished());
        EXPECT_EQ(driver.dependency_status(), r.result);
        EXPECT_EQ(driver.available(), r.available);
        EXPECT_EQ(static_cast<bool>(driver.app()), r.app);
        EXPECT_EQ(sdk.collection_enabled(), r.collection);
    }
}

// Availability starts out true, so a refused start has to turn it off explicitly; no continuation
// will arrive to do it.
TEST(analytics_driver, a_check_that_cannot_start_marks_analytics_unavailable) {
    engine::world w;
    analytics_sdk::current().set_start_fails(true);
    engine::log_capture log;
    auto& driver = w.create_object("FireBaseInit").add_component<FireBasseInit>();
    w.step(frame);
    EXPECT_FALSE(driver.available());
    EXPECT_TRUE(log.contains("could not start"));
}

TEST(analytics_driver, a_driver_destroyed_before_its_check_answers_is_not_touched_by_it) {
    engine::world w;
    analytics_sdk& sdk = analytics_sdk::current();
    sdk.hold_checks(true);
    auto& o = w.create_object("FireBaseInit");
    o.add_component<FireBasseInit>();
    w.step(frame);
    w.destroy(o);
    w.step(frame);
    // The check is released only after the driver has been destroyed and a frame has passed, so
    // its continuation runs with no driver to write to. Collection is still switched on, which
    // shows that the SDK half of the continuation does not depend on the driver.
    sdk.hold_checks(false);
    EXPECT_TRUE(sdk.wait_for_checks());
    EXPECT_TRUE(sdk.collection_enabled());
    EXPECT_EQ(FireBasseInit::Instance(), nullptr);
}

TEST(analytics_driver, events_go_out_by_name_and_a_failure_is_caught_and_logged) {
    engine::world w;
    w.create_object("FireBaseInit").add_component<FireBasseInit>();
    analytics_sdk& sdk = analytics_sdk::current();
    std::vector<std::string> trace;
    sdk.set_event_observer([&](std::string_view name) { trace.push_back("analytics " + std::string(name)); });
    FireBasseInit::FireBaseEvent("Jungle_Lvl_5_Won");
    // The status also governs sending, so from here log_event fails: the second event is neither
    // recorded nor passed to the observer, and the driver turns the failure into a warning.
    sdk.set_dependency_result(dependency_status::unavailable_updating);
    engine::log_capture log;
    FireBasseInit::FireBaseEvent("Pause_Click");
    EXPECT_TRUE(log.contains(engine::log_level::warning, "Catch FireBaseEventLevels"));
    EXPECT_EQ(sdk.events(), std::vector<std::string>{"Jungle_Lvl_5_Won"});
    EXPECT_EQ(trace, std::vector<std::string>{"analytics Jungle_Lvl_5_Won"});
    w.step(frame); // the game carries on
}

TEST(analytics_driver, the_property_finds_a_loaded_driver_when_none_is_stored) {
    engine::world w;
    auto& driver = w.create_object("FireBaseInit").add_component<FireBasseInit>();
    // Clearing the stored handle leaves the component in the world. Instance() then has to search
    // for it, and stores what it finds, as the last expectation shows.
    FireBasseInit::instance.reset();
    EXPECT_EQ(FireBasseInit::Instance(), &driver);
    EXPECT_EQ(FireBasseInit::instance.get(), &driver);
}

} // namespace
