#include <gtest/gtest.h>

#include "engine/app/log.h"
#include "engine/core/world.h"
#include "services/rider_animation.h"

namespace {

using engine::world;
using services::rider_animation;

struct bike {
    world w;
    engine::scene_object& object = w.create_object("bike");
    rider_animation& rider = object.add_component<rider_animation>();
    int falls = 0;
    bike() {
        rider.on_fall.add([this] { ++falls; });
    }
};

TEST(rider_animation, one_report_per_fall) {
    bike b;
    b.rider.report_fall();
    b.rider.report_fall(); // still down: the same fall
    b.w.run_frames(10, 0.02f);
    EXPECT_EQ(b.falls, 1);
    EXPECT_TRUE(b.rider.rider_down());

    b.rider.get_up();
    b.rider.report_fall();
    EXPECT_EQ(b.falls, 2);
}

TEST(rider_animation, a_bike_switched_on_again_has_its_rider_up) {
    bike b;
    b.rider.report_fall();
    b.object.set_active(false);
    engine::log_capture cap;
    b.rider.report_fall();
    EXPECT_EQ(b.falls, 1) << "no fall on a switched-off bike";
    EXPECT_TRUE(cap.contains(engine::log_level::warning, "rider fall ignored"));
    b.object.set_active(true);
    b.rider.report_fall();
    EXPECT_EQ(b.falls, 2);
}

TEST(rider_animation, a_handler_that_reports_again_gets_one_call) {
    bike b;
    b.rider.on_fall.add([&b] { b.rider.report_fall(); });
    b.rider.report_fall();
    EXPECT_EQ(b.falls, 1);
}

} // namespace
