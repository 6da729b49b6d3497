/*
 * Tests when a rider counts as fallen and how often that is reported. A fall can come from
 * report_fall(), from a hard collision or from leaning too far, and ends in on_fall handlers being
 * called while the rider stays down. Further reports are swallowed until get_up() or until the
 * object is switched off and on.
 */
#include <gtest/gtest.h>

#include "engine/app/log.h"
#include "engine/core/world.h"
#include "engine/math/quat.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigid_body.h"
#include "services/rider_animation.h"

namespace {

using engine::world;
using services::rider_animation;

// Members are built in this order: the world first, then the object in it, then the component on
// that object. Reordering them would use a world that does not exist yet.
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
    // Time alone neither lifts the rider nor repeats the report.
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
    // Reactivation clears the down state, so the next report counts without a get_up() call.
    b.object.set_active(true);
    b.rider.report_fall();
    EXPECT_EQ(b.falls, 2);
}

TEST(rider_animation, a_handler_that_reports_again_gets_one_call) {
    bike b;
    // The rider has to be marked down before the handlers run. Otherwise this nested report would
    // count as a new fall and call the handlers again without end.
    b.rider.on_fall.add([&b] { b.rider.report_fall(); });
    b.rider.report_fall();
    EXPECT_EQ(b.falls, 1);
}

// A motorbike with a body riding along +z at a speed toward a wall (a solid box or a trigger) 6 m ahead.
struct ride {
    bike b;
    engine::rigid_body& body = b.object.add_component<engine::rigid_body>();
    engine::scene_object& wall = b.w.create_object("Wall");
    explicit ride(float speed, bool trigger_wall = false) {
        b.object.add_component<engine::box_collider>(engine::vec3{0.8f, 1.4f, 2.0f});
        // Without gravity and rotation the bike neither drops nor tips over, which leaves the wall
        // as the only possible cause of a fall.
        body.set_use_gravity(false);
        body.set_freeze_rotation(true);
        wall.transform().set_position({0, 0, 6});
        wall.add_component<engine::box_collider>(engine::vec3{10, 3, 1}).set_trigger(trigger_wall);
        body.set_velocity({0, 0, speed});
    }
};

TEST(rider_animation, riding_into_a_wall_fast_throws_the_rider_off_once) {
    ride r(8); // m/s
    engine::log_capture cap;
    // 100 frames of 0.02 s are 2 s, enough for 16 m at 8 m/s, so the wall 6 m ahead is surely
    // reached.
    r.b.w.run_frames(100, 0.02f);
    EXPECT_EQ(r.b.falls, 1);
    EXPECT_TRUE(r.b.rider.rider_down());
    EXPECT_TRUE(cap.contains("rider fall: 'bike' ran into 'Wall'"));
}

TEST(rider_animation, a_slow_touch_or_a_trigger_is_no_fall) {
    {
        ride slow(2);
        // 4 s at 2 m/s would cover 8 m, so the bike does touch the wall, only too slowly for a
        // fall.
        slow.b.w.run_frames(200, 0.02f);
        EXPECT_EQ(slow.b.falls, 0);
    }
    ride through(8, true);
    through.b.w.run_frames(100, 0.02f);
    EXPECT_EQ(through.b.falls, 0);
}

TEST(rider_animation, leaning_past_the_limit_is_a_fall) {
    bike b;
    b.object.transform().set_rotation(engine::quat::euler(0, 0, 50));
    b.w.run_frames(5, 0.02f);
    EXPECT_EQ(b.falls, 0) << "50 degrees is a lean, not a fall";
    // The limit lies between 50 and 65 degrees. Five frames beyond it still give one fall, not
    // five.
    b.object.transform().set_rotation(engine::quat::euler(0, 0, 65));
    b.w.run_frames(5, 0.02f);
    EXPECT_EQ(b.falls, 1);
}

} // namespace
