/*
 * Drives a nav_agent in a world without a nav mesh, where its path is a straight line and the
 * numbers can be worked out by hand. A test sets a destination, steps the world, and reads
 * position, velocity and remaining distance. The order at arrival matters most: the agent first
 * stands at its goal with the path still set, and the next step clears the path. The patrol test
 * checks that a waiting routine and an after-frame hook both get to see their version of that.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/routine.h"
#include "engine/core/world.h"
#include "engine/nav/nav_agent.h"
#include "engine/nav/nav_mesh.h"

namespace {

using engine::nav_agent;
using engine::vec3;

// Members are initialised in the order they are declared, so the world must come before the object
// made in it, and the object before the agent added to it.
struct agents : ::testing::Test {
    engine::world w;
    engine::scene_object& o = w.create_object("enemy");
    nav_agent& agent = o.add_component<nav_agent>();
};

TEST_F(agents, walks_straight_at_its_speed_and_stops_at_the_destination) {
    agent.set_speed(2);
    agent.set_destination({0, 0, 10});
    EXPECT_TRUE(agent.has_path());
    EXPECT_FLOAT_EQ(agent.remaining_distance(), 10.0f);
    EXPECT_FALSE(agent.path_pending());

    // Ten frames of 0.1 s at speed 2 cover 2 units and leave 8.
    w.run_frames(10, 0.1f);
    EXPECT_NEAR(o.transform().position().z, 2.0f, 1e-4f);
    EXPECT_NEAR(agent.remaining_distance(), 8.0f, 1e-4f);
    EXPECT_EQ(agent.velocity(), (vec3{0, 0, 2}));

    w.run_frames(40, 0.1f);
    EXPECT_NEAR(o.transform().position().z, 10.0f, 1e-4f);
    EXPECT_TRUE(agent.has_path()) << "the path lasts until the step after arrival";
    EXPECT_NEAR(agent.remaining_distance(), 0.0f, 1e-4f);

    w.step(0.1f);
    EXPECT_FALSE(agent.has_path());
    EXPECT_EQ(agent.velocity(), vec3::zero());
    EXPECT_NEAR(agent.remaining_distance(), 0.0f, 1e-4f) << "kept when the path is cleared";
    w.run_frames(5, 0.1f);
    EXPECT_NEAR(o.transform().position().z, 10.0f, 1e-4f) << "no overshoot";
}

TEST_F(agents, ends_exactly_the_stopping_distance_short) {
    struct row {
        float stopping;
        float speed;
        float dt;
    };
    // The third row could cover the whole path of 10 units in one frame, yet must stop after 8. In
    // the last row 9.5 units are walked in steps of 1, so the final step has to be cut in half.
    const row rows[] = {{0, 3.5f, 0.02f}, {1.5f, 3.5f, 0.02f}, {2, 100, 0.1f}, {0.5f, 1, 1}};
    for (const row& r : rows) {
        // The agent is reused for the next row, so it has to go back to the start without an old
        // path.
        agent.warp({0, 0, 0});
        agent.set_speed(r.speed);
        agent.set_stopping_distance(r.stopping);
        agent.set_destination({6, 0, 8});
        int frames = 0;
        // The frame cap turns an agent that does not arrive into a failed check instead of an
        // endless loop.
        while (agent.has_path() && frames < 10000) {
            w.step(r.dt);
            ++frames;
        }
        EXPECT_NEAR(vec3::distance(o.transform().position(), {6, 0, 8}), r.stopping, 1e-3f)
            << "stopping " << r.stopping << " speed " << r.speed;
        EXPECT_LE(agent.remaining_distance(), agent.stopping_distance() + 1e-3f);
    }
}

TEST_F(agents, a_stopped_agent_keeps_its_path_and_goes_on_when_released) {
    agent.set_speed(1);
    // Stopping comes before the destination is set, which shows that a stopped agent still accepts
    // a path.
    agent.set_is_stopped(true);
    agent.set_destination({5, 0, 0});
    w.run_frames(10, 0.1f);
    EXPECT_EQ(o.transform().position(), vec3::zero());
    EXPECT_TRUE(agent.has_path());
    agent.set_is_stopped(false);
    w.run_frames(10, 0.1f);
    EXPECT_NEAR(o.transform().position().x, 1.0f, 1e-4f);
}

TEST_F(agents, without_position_updates_only_the_next_position_moves) {
    agent.set_update_position(false);
    agent.set_base_offset(-0.16f);
    agent.set_speed(1);
    agent.set_destination({0, 0, 4});
    w.run_frames(10, 0.1f);
    EXPECT_EQ(o.transform().position(), vec3::zero());
    EXPECT_NEAR(agent.next_position().z, 1.0f, 1e-4f);
    EXPECT_NEAR(agent.next_position().y, -0.16f, 1e-6f) << "the next position includes the base offset";
    // Moving the simulated position to z 3 leaves 1 unit, and the step takes 0.1 of it. The y
    // passed in carries the base offset, as the value read back does.
    agent.set_next_position({0, -0.16f, 3});
    w.step(0.1f);
    EXPECT_NEAR(agent.remaining_distance(), 0.9f, 1e-4f);
}

TEST_F(agents, turns_towards_its_motion_at_its_angular_speed) {
    agent.set_angular_speed(90);
    agent.set_destination({10, 0, 0});
    w.step(0.5f);
    // 90 degrees per second for half a second is 45; the second step completes the turn to +x at
    // yaw 90.
    EXPECT_NEAR(o.transform().euler_angles().y, 45.0f, 1e-3f);
    w.step(0.5f);
    EXPECT_NEAR(o.transform().euler_angles().y, 90.0f, 1e-3f);
}

TEST_F(agents, warp_moves_at_once_and_drops_the_path) {
    agent.set_destination({5, 0, 0});
    agent.warp({1, 2, 3});
    EXPECT_EQ(o.transform().position(), (vec3{1, 2, 3}));
    EXPECT_FALSE(agent.has_path());
}

// The two readings of arrival that game code makes: "done" (no path, within the stopping distance) from a wait in
// a routine, and "reached" (a path, remaining about the stopping distance) after the frame. Both must come true.
class wait_for_arrival : public engine::custom_wait {
public:
    explicit wait_for_arrival(nav_agent& a) : agent_(a) {}
    // Waiting for has_path() to turn false delays the end until the step after arrival. By then
    // the after-frame check has had a frame in which the path was set and the distance left was
    // about the stopping distance.
    bool keep_waiting() override {
        return agent_->path_pending() || agent_->remaining_distance() > agent_->stopping_distance() ||
               agent_->has_path();
    }

private:
    engine::handle<nav_agent> agent_;
};

// Log shared by the routine and the component. It points at a vector local to the test, so it must
// be set before the world steps and cleared before that vector goes.
std::vector<std::string>* events = nullptr;

// The wait object lives in the coroutine's frame, so it outlasts each suspension and serves both
// legs. Setting the destination first matters: without a path the wait could be over at once.
engine::routine patrol(engine::handle<nav_agent> agent) {
    wait_for_arrival wait(*agent);
    agent->set_destination({0, 0, 3});
    co_await engine::wait_for{wait};
    events->push_back("arrived");
    agent->set_destination({0, 0, 0});
    co_await engine::wait_for{wait};
    events->push_back("back");
}

class reach_check : public engine::component_of<reach_check> {
public:
    // Reads the agent after the frame, and may log the same arrival in several frames.
    void on_after_frame() override {
        auto* a = object().get_component<nav_agent>();
        if (a->has_path() && std::fabs(a->remaining_distance() - a->stopping_distance()) < 0.1f)
            events->push_back("reached");
    }
};

TEST_F(agents, arrival_is_seen_both_by_a_wait_and_by_an_after_frame_check) {
    std::vector<std::string> seen;
    events = &seen;
    agent.set_speed(1);
    agent.set_stopping_distance(0.5f);
    o.add_component<reach_check>();
    agent.start_routine(patrol(agent));
    // The legs are 2.5 and 2 units long at speed 1, so 10 seconds leave ample time for both.
    w.run_frames(100, 0.1f);
    // "reached" may hold for more than one frame (its tolerance is 0.1); each arrival is seen once.
    seen.erase(std::unique(seen.begin(), seen.end()), seen.end());
    EXPECT_EQ(seen, (std::vector<std::string>{"reached", "arrived", "reached", "back"}));
    // The way back comes from z 2.5 and ends 0.5 short of the origin, on that side.
    EXPECT_NEAR(o.transform().position().z, 0.5f, 1e-3f);
    events = nullptr;
}

TEST(nav_mesh, a_sample_finds_the_point_itself) {
    // With no mesh to snap to, the sample returns the point asked for at distance 0.
    const auto hit = engine::nav_mesh::sample_position({3, 4, 5}, 0.1f);
    EXPECT_TRUE(hit.hit);
    EXPECT_EQ(hit.position, (vec3{3, 4, 5}));
    EXPECT_EQ(hit.distance, 0.0f);
}

} // namespace
