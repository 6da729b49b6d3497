// The built-in player's route planner on small yards of walls: it finds a way through a gap, backs up where a
// turn does not fit, keeps the body clear of every wall, and gives up on a goal that is walled in.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

#include "players/course_grid.h"
#include "players/course_planner.h"
#include "engine/math/scalar.h"
#include "engine/physics/box_collider.h"
#include "support/scene_host.h"

namespace {

using players::pose;
using players::route_point;

struct yard {
    support::scene_host h;
    engine::scene_object& car = h.world().create_object("car");
    players::vehicle_shape shape{4.2f, 2.0f, 9}; // the parking car: a turn of 6.4 m radius
    std::vector<engine::scene_object*> walls;

    yard() { h.scenes().load_now("MainMenuDunmoor"); }
    // A wall from (x0, z0) to (x1, z1), 0.6 m thick.
    void wall(float x0, float z0, float x1, float z1) {
        engine::scene_object& w = h.world().create_object("wall");
        const float dx = x1 - x0, dz = z1 - z0;
        w.transform().set_position({(x0 + x1) / 2, 0.5f, (z0 + z1) / 2});
        w.transform().set_euler_angles({0, std::atan2(dx, dz) * engine::mathf::rad2deg - 90, 0});
        w.add_component<engine::box_collider>(engine::vec3{std::hypot(dx, dz), 1, 0.6f});
        walls.push_back(&w);
    }
    std::optional<std::vector<route_point>> plan(pose start, pose goal) {
        const players::grid_area area{-30, -30, 0.32f, 188, 188};
        const players::course_grid grid(area, players::clearance_for(shape, area.cell), car, nullptr);
        return players::plan_route(grid, shape, start, {goal, 0.9f, 0.9f});
    }
    // The nearest any route point's body circles come to a wall, metres (the body is 2 m wide).
    float closest_wall(const std::vector<route_point>& route) const {
        float best = 1e9f;
        for (const route_point& r : route) {
            const float heading = r.at.heading * engine::mathf::deg2rad;
            for (float along : {-1.4f, 0.0f, 1.4f}) {
                const engine::vec3 p{r.at.x + std::sin(heading) * along, 0.5f, r.at.z + std::cos(heading) * along};
                for (const engine::scene_object* w : walls) {
                    const engine::vec3 q = w->get_component<engine::box_collider>()->closest_point(p);
                    best = std::min(best, std::hypot(q.x - p.x, q.z - p.z));
                }
            }
        }
        return best;
    }
};

TEST(route_planner, goes_through_a_gap_in_a_wall_across_the_way) {
    yard y;
    y.wall(-25, 10, 4, 10); // the gap: x 4 .. 8.4
    y.wall(8.4f, 10, 25, 10);
    const auto route = y.plan({0, 0, 0}, {0, 22, 0});
    ASSERT_TRUE(route);
    bool through = false;
    for (const route_point& r : *route)
        if (std::fabs(r.at.z - 10) < 0.5f) through = through || (r.at.x > 4.9f && r.at.x < 7.5f);
    EXPECT_TRUE(through) << "crossed the wall's line outside the gap";
    EXPECT_GT(y.closest_wall(*route), 1.0f) << "a wall within the body's reach";
}

TEST(route_planner, backs_up_into_a_spot_close_behind) {
    yard y;
    y.wall(-2.6f, -14, -2.6f, -4); // a bay behind the car, open toward it
    y.wall(2.6f, -14, 2.6f, -4);
    y.wall(-2.6f, -14, 2.6f, -14);
    const auto route = y.plan({0, 0, 0}, {0, -10, 0});
    ASSERT_TRUE(route);
    EXPECT_TRUE(route->back().reverse) << "a spot straight behind is backed into";
    EXPECT_GT(y.closest_wall(*route), 1.0f);
}

TEST(route_planner, gives_up_on_a_goal_walled_in) {
    yard y;
    y.wall(-5, 10, 5, 10);
    y.wall(5, 10, 5, 20);
    y.wall(5, 20, -5, 20);
    y.wall(-5, 20, -5, 10);
    EXPECT_FALSE(y.plan({0, 0, 0}, {0, 15, 0}));
}

} // namespace
