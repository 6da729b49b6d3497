/*
 * Exercises the process-wide services for network state, application and screen, reached through
 * current(). Requests such as opening an address or quitting are recorded and passed to an
 * observer, so a test compares its own list or counter with the service's state. The services
 * outlive a single test, and creating a world is what brings back their defaults.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/application.h"
#include "engine/app/log.h"
#include "engine/app/network_reachability.h"
#include "engine/app/screen.h"
#include "engine/core/world.h"

namespace {

using engine::application;
using engine::network_reachability;
using engine::reachability;

// The world gives each test fresh service state, and the capture collects the log lines the tests
// search.
class app_services : public ::testing::Test {
protected:
    engine::world w;
    engine::log_capture log;
};

TEST_F(app_services, reachability_observer_hears_each_change_once) {
    auto& net = network_reachability::current();
    std::vector<reachability> heard;
    // The observer holds a reference to a local vector, so it must not be called after the test
    // returns.
    net.set_observer([&](reachability r) { heard.push_back(r); });
    EXPECT_TRUE(net.reachable()) << "online by default";

    net.set_state(reachability::not_reachable);
    // Setting the state it already has is no change: three set_state calls lead to two
    // notifications.
    net.set_state(reachability::not_reachable);
    EXPECT_FALSE(net.reachable());
    net.set_state(reachability::via_carrier);
    EXPECT_TRUE(net.reachable());
    EXPECT_EQ(heard, (std::vector<reachability>{reachability::not_reachable, reachability::via_carrier}));
}

TEST_F(app_services, opening_an_address_is_recorded_logged_and_traced_never_run) {
    auto& app = application::current();
    std::vector<std::string> traced;
    app.set_open_address_observer([&](const std::string& a) { traced.push_back(a); });
    const std::string address = "market://details?id=x; rm -rf /";
    app.open_address(address);
    // The string is kept whole, including what follows the semicolon; the log check below looks
    // for its beginning only.
    EXPECT_EQ(app.opened_addresses(), (std::vector<std::string>{address}));
    EXPECT_EQ(traced, (std::vector<std::string>{address}));
    EXPECT_TRUE(log.contains("open address market://details?id=x"));
}

TEST_F(app_services, quit_is_a_request_the_runner_hears) {
    auto& app = application::current();
    int heard = 0;
    app.set_quit_observer([&] { ++heard; });
    EXPECT_FALSE(app.quit_requested());
    // Quitting raises a flag and notifies; the process goes on, which is why the lines after it
    // can run.
    app.quit();
    EXPECT_TRUE(app.quit_requested());
    EXPECT_EQ(heard, 1);
}

TEST_F(app_services, quality_level_outside_the_levels_is_clamped_with_a_log_line) {
    auto& app = application::current();
    // Three levels are numbered 0 to 2, so 7 becomes 2 and -1 becomes 0. Those two requests
    // account for both log lines; the valid request for 2 adds none.
    app.set_quality_level_count(3);
    app.set_quality_level(2, false);
    EXPECT_EQ(app.quality_level(), 2);
    EXPECT_FALSE(app.last_quality_change_expensive());
    app.set_quality_level(7);
    EXPECT_EQ(app.quality_level(), 2);
    app.set_quality_level(-1);
    EXPECT_EQ(app.quality_level(), 0);
    EXPECT_EQ(log.count("quality level"), 2);
}

TEST_F(app_services, screen_refuses_an_empty_size) {
    auto& s = engine::screen::current();
    s.set_size(1280, 720);
    // One zero side refuses the whole size, so the old width and height both stay.
    s.set_size(0, 720);
    EXPECT_EQ(s.width(), 1280);
    EXPECT_EQ(s.height(), 720);
    EXPECT_TRUE(log.contains("refused"));
}

// Uses no fixture, because a fixture would hold a world of its own. The inner block ends the first
// world before the second is created, and the changed settings must not carry over.
TEST(app_services_lifetime, a_new_world_starts_from_the_phone_defaults) {
    {
        engine::world w;
        auto& app = application::current();
        app.set_platform(engine::platform::desktop);
        app.set_sleep_timeout(application::never_sleep);
        app.vibrate();
        network_reachability::current().set_state(reachability::not_reachable);
    }
    engine::world w;
    const auto& app = application::current();
    EXPECT_EQ(app.platform(), engine::platform::android);
    EXPECT_TRUE(app.is_android());
    EXPECT_EQ(app.sleep_timeout(), application::system_sleep);
    EXPECT_EQ(app.vibrations(), 0);
    EXPECT_TRUE(network_reachability::current().reachable());
}

} // namespace
