// The built-in player's route planner on small yards of walls: it finds a way through a gap, backs up where a
// turn does not fit, keeps the body clear of every wall, and gives up on a goal that is walled in.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <vector>

#include "players/course_grid.h"
#include "players/course_planner.h"
#include "players/goal_distances.h"
#include "engine/math/scalar.h"
#include "engine/physics/box_collider.h"
#include "support/scene_host.h"

namespace {

using players::pose;
using players::route_point;
constexpr players::plan_result found = players::plan_result::found;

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
    static constexpr players::grid_area area{-30, -30, 0.32f, 188, 188};
    players::course_grid grid() const { return {area, players::clearance_for(shape, area.cell), car, nullptr}; }
    std::optional<std::vector<route_point>> plan(pose start, pose goal) {
        return players::plan_route(grid(), shape, start, {goal, 0.9f, 0.9f});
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

// How far inside the goal's edge a point lies, metres (negative outside).
float depth_in(const players::goal_area& g, const pose& p) {
    const float h = g.centre.heading * engine::mathf::deg2rad;
    const float dx = p.x - g.centre.x, dz = p.z - g.centre.z;
    const float along = dx * std::sin(h) + dz * std::cos(h), across = dx * std::cos(h) - dz * std::sin(h);
    return std::min(g.half_depth - std::fabs(along), g.half_width - std::fabs(across));
}

// The last move stops at its first step inside the goal (a fifth of a 0.8 m move on this grid), not at its end.
TEST(route_planner, a_route_ends_where_it_first_reaches_the_goal) {
    yard y;
    y.wall(-25, 10, 4, 10);
    y.wall(8.4f, 10, 25, 10);
    for (const pose goal : {pose{0, 22, 0}, pose{-5, 18, 30}, pose{12, 20, 90}}) {
        SCOPED_TRACE(goal.x);
        const auto route = y.plan({0, 0, 0}, goal);
        ASSERT_TRUE(route);
        const players::goal_area area{goal, 0.9f, 0.9f};
        const float depth = depth_in(area, route->back().at);
        EXPECT_GE(depth, 0.0f) << "ends outside the goal";
        EXPECT_LE(depth, 0.17f) << "drove on past the goal's edge";
        const pose& last = route->back().at;
        const pose& before = (*route)[route->size() - 2].at;
        EXPECT_LT(depth_in(area, before), 0.0f) << "the point before is already in";
        EXPECT_LT(std::hypot(last.x - before.x, last.z - before.z), 0.75f) << "the last move went its whole 0.8 m";
    }
}

// Only colliders switched on are obstacles: with the wall across the whole yard off, the way is straight through.
TEST(route_planner, a_wall_switched_off_stands_in_no_way) {
    yard y;
    y.wall(-30, 10, 30, 10);
    EXPECT_FALSE(y.plan({0, 0, 0}, {0, 20, 0})) << "the wall closes the yard";
    y.walls.front()->set_active(false);
    const auto route = y.plan({0, 0, 0}, {0, 20, 0});
    ASSERT_TRUE(route);
    for (const route_point& r : *route) EXPECT_LT(std::fabs(r.at.x), 0.5f) << "a turn on a straight way";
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

bool same_route(const std::vector<route_point>& a, const std::vector<route_point>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].at.x != b[i].at.x || a[i].at.z != b[i].at.z || a[i].at.heading != b[i].at.heading ||
            a[i].reverse != b[i].reverse)
            return false;
    return true;
}

TEST(route_planner, a_planner_kept_between_plans_plans_each_as_a_new_one_would) {
    yard y;
    y.wall(-25, 10, 4, 10);
    y.wall(8.4f, 10, 25, 10);
    const players::course_grid grid = y.grid();
    const pose start{0, 0, 0};
    const players::goal_area through_gap{{0, 22, 0}, 0.9f, 0.9f};
    const players::goal_area short_of_wall{{3, 5, 0}, 0.9f, 0.9f};
    const auto fresh = players::plan_route(grid, y.shape, start, through_gap);
    ASSERT_TRUE(fresh);

    players::course_planner kept;
    std::vector<route_point> route;
    ASSERT_EQ(kept.plan(grid, y.shape, start, through_gap, route), found);
    EXPECT_TRUE(same_route(route, *fresh));
    // Another goal in between, one it reaches sooner: nothing of it is left for the next plan.
    ASSERT_EQ(kept.plan(grid, y.shape, start, short_of_wall, route), found);
    EXPECT_FALSE(same_route(route, *fresh));
    EXPECT_LT(route.size(), fresh->size());
    ASSERT_EQ(kept.plan(grid, y.shape, start, through_gap, route), found);
    EXPECT_TRUE(same_route(route, *fresh)) << "the plan before left states, distances or moves behind";
    // A goal it cannot reach empties the route it was given.
    EXPECT_EQ(kept.plan(grid, y.shape, start, {{0, 40, 0}, 0.9f, 0.9f}, route), players::plan_result::none);
    EXPECT_TRUE(route.empty());
}

// A search in slices of a few poses, called again until it ends: what it found, the slices it took and the most
// poses any slice expanded.
struct sliced {
    players::plan_result result;
    std::vector<route_point> route;
    int slices = 0, largest = 0, expanded = 0;
};
sliced plan_in_slices(const players::course_grid& grid, const players::vehicle_shape& shape, pose start,
                      const players::goal_area& goal, int slice) {
    players::course_planner planner;
    sliced s{players::plan_result::searching, {}};
    while (s.result == players::plan_result::searching && s.slices < 100000) {
        s.result = planner.plan(grid, shape, start, goal, s.route, slice);
        ++s.slices;
        s.largest = std::max(s.largest, planner.slice_expanded());
    }
    s.expanded = planner.expanded();
    return s;
}

// Course by course, the search in slices of 40 poses expands the same poses in the same order as in one call: the
// same route point for point (or none), found after as many poses, no slice over 40.
TEST(route_planner, a_search_in_slices_finds_what_one_call_finds) {
    struct course {
        const char* name;
        std::vector<std::array<float, 4>> walls;
        pose start, goal;
    };
    const course courses[] = {
        {"gap", {{-25, 10, 4, 10}, {8.4f, 10, 25, 10}}, {0, 0, 0}, {0, 22, 0}},
        {"bay behind", {{-2.6f, -14, -2.6f, -4}, {2.6f, -14, 2.6f, -4}, {-2.6f, -14, 2.6f, -14}}, {0, 0, 0}, {0, -10, 0}},
        {"two gaps", {{-25, 6, 10, 6}, {14.4f, 6, 25, 6}, {-25, 16, -14.4f, 16}, {-10, 16, 25, 16}}, {0, 0, 0},
         {0, 24, 90}},
    };
    for (const course& c : courses) {
        SCOPED_TRACE(c.name);
        yard y;
        for (const auto& w : c.walls) y.wall(w[0], w[1], w[2], w[3]);
        const players::course_grid grid = y.grid();
        const players::goal_area goal{c.goal, 0.9f, 0.9f};
        const sliced whole = plan_in_slices(grid, y.shape, c.start, goal, players::course_planner::expansion_budget);
        const sliced in_40 = plan_in_slices(grid, y.shape, c.start, goal, 40);
        ASSERT_EQ(whole.result, found);
        EXPECT_EQ(whole.slices, 1) << "the whole budget is one call";
        EXPECT_EQ(in_40.result, whole.result);
        EXPECT_TRUE(same_route(in_40.route, whole.route));
        EXPECT_EQ(in_40.expanded, whole.expanded);
        EXPECT_GT(whole.expanded, 200) << "a course too easy to need slices";
        EXPECT_EQ(in_40.largest, 40) << "slices of the size asked";
        EXPECT_EQ(in_40.slices, (whole.expanded + 39) / 40)
            << "a slice ended short of its 40 poses before the search's end";
    }
}

// A search left searching is not gone on with for another goal or a grid rebuilt since: those start afresh.
TEST(route_planner, a_search_left_for_a_new_goal_or_grid_starts_afresh) {
    yard y;
    y.wall(-25, 10, 4, 10);
    y.wall(8.4f, 10, 25, 10);
    players::course_grid grid = y.grid();
    const pose start{0, 0, 0};
    const players::goal_area through_gap{{0, 22, 0}, 0.9f, 0.9f};
    const players::goal_area to_the_right{{14, 3, 90}, 0.9f, 0.9f};
    const auto fresh_right = players::plan_route(grid, y.shape, start, to_the_right);
    ASSERT_TRUE(fresh_right);

    players::course_planner planner;
    std::vector<route_point> route;
    ASSERT_EQ(planner.plan(grid, y.shape, start, through_gap, route, 30), players::plan_result::searching);
    EXPECT_TRUE(route.empty()) << "no route while searching";
    ASSERT_EQ(planner.plan(grid, y.shape, start, to_the_right, route), found);
    EXPECT_TRUE(same_route(route, *fresh_right)) << "the search for the goal before went on";
    // A search that ended is not gone on with either: the same goal again is planned anew.
    ASSERT_EQ(planner.plan(grid, y.shape, start, to_the_right, route, 30), players::plan_result::searching);
    EXPECT_TRUE(route.empty());
    ASSERT_EQ(planner.plan(grid, y.shape, start, to_the_right, route), found);
    EXPECT_TRUE(same_route(route, *fresh_right));

    // The grid rebuilt in place with the gap closed: the way goes round the wall's far end instead.
    const auto through = players::plan_route(grid, y.shape, start, through_gap);
    ASSERT_TRUE(through);
    ASSERT_EQ(planner.plan(grid, y.shape, start, through_gap, route, 30), players::plan_result::searching);
    y.wall(3, 10, 10, 10);
    grid.rebuild(yard::area, players::clearance_for(y.shape, yard::area.cell), y.car, nullptr);
    const auto round = players::plan_route(grid, y.shape, start, through_gap);
    ASSERT_TRUE(round);
    ASSERT_FALSE(same_route(*round, *through));
    ASSERT_EQ(planner.plan(grid, y.shape, start, through_gap, route), found);
    EXPECT_TRUE(same_route(route, *round)) << "the search on the grid before went on";
}

TEST(route_planner, a_start_already_in_the_goal_is_the_whole_route) {
    yard y;
    const auto route = y.plan({0, 0.3f, 90}, {0, 0, 0});
    ASSERT_TRUE(route);
    ASSERT_EQ(route->size(), 1u);
    EXPECT_EQ(route->front().at.z, 0.3f);
    EXPECT_FALSE(route->front().reverse) << "no move made, none backing up";
}

// A goal turned 45 degrees: every free cell whose centre lies in it starts the walk at 0, and no other does.
TEST(goal_distances, a_turned_goal_starts_from_every_cell_under_it) {
    yard y;
    const players::course_grid grid = y.grid();
    const players::grid_area& a = grid.area();
    const players::goal_area goal{{1, 2, 45}, 0.9f, 0.4f};
    players::goal_distances d;
    d.reset(grid, goal);
    int under = 0;
    for (int r = 0; r < a.rows; ++r)
        for (int c = 0; c < a.columns; ++c) {
            const float x = a.min_x + (static_cast<float>(c) + 0.5f) * a.cell;
            const float z = a.min_z + (static_cast<float>(r) + 0.5f) * a.cell;
            if (std::hypot(x - 1, z - 2) > 3) continue;
            const std::size_t i = static_cast<std::size_t>(r * a.columns + c);
            const bool in = goal.contains(x, z);
            under += in ? 1 : 0;
            EXPECT_EQ(d.at(i) == 0.0f, in) << "cell at " << x << ", " << z;
        }
    EXPECT_GT(under, 10);
}

// Distances from the goal's cells, around the blocked ones, only as far as asked.
TEST(goal_distances, go_round_a_wall_and_stop_at_a_walled_in_pocket) {
    yard y;
    y.wall(-25, 0, 4, 0); // a wall across, the gap at x 4 .. 8.4, beyond the clearance: x about 5.2 .. 7.2
    y.wall(8.4f, 0, 25, 0);
    y.wall(-20, -20, -10, -20); // a pocket walled in on four sides
    y.wall(-10, -20, -10, -10);
    y.wall(-10, -10, -20, -10);
    y.wall(-20, -10, -20, -20);
    const players::course_grid grid = y.grid();
    const players::grid_area& a = grid.area();
    const auto cell_at = [&](float x, float z) {
        return static_cast<std::size_t>(std::floor((z - a.min_z) / a.cell)) * static_cast<std::size_t>(a.columns) +
               static_cast<std::size_t>(std::floor((x - a.min_x) / a.cell));
    };
    const players::goal_area goal{{0, 8, 0}, 0.5f, 0.5f};
    players::goal_distances far_first, near_first;
    far_first.reset(grid, goal);
    near_first.reset(grid, goal);

    EXPECT_EQ(far_first.at(cell_at(0, 8)), 0.0f) << "the goal's own cell";
    EXPECT_LT(far_first.walked(), 50u) << "the goal's cell is known once the walk starts";
    far_first.at(cell_at(0, 6));
    EXPECT_LT(far_first.walked(), 400u) << "a cell 2 m off needs only the cells nearer the goal";
    const float behind = far_first.at(cell_at(0, -8));
    EXPECT_GT(far_first.walked(), 2000u) << "the way round the wall is walked when it is asked";
    EXPECT_EQ(near_first.at(cell_at(0, 6)), far_first.at(cell_at(0, 6))) << "the order asked changed a distance";
    EXPECT_EQ(near_first.at(cell_at(0, -8)), behind);
    EXPECT_NEAR(far_first.at(cell_at(0, 6)), 1.5f, 0.4f) << "straight ahead to the goal's edge, in the open";
    // Behind the wall: through the gap about 6 m to the side, far more than the 16 m straight through.
    EXPECT_GT(behind, 2 * std::hypot(6.2f, 8.0f) - 1.0f);
    EXPECT_LT(behind, 2 * std::hypot(6.2f, 8.0f) + 2.0f);
    EXPECT_EQ(far_first.at(cell_at(-15, -15)), players::goal_distances::unreachable) << "the pocket is walled in";
    EXPECT_EQ(far_first.at(cell_at(-2, 0)), players::goal_distances::unreachable) << "a blocked cell";
    EXPECT_EQ(far_first.at(cell_at(0, 8)), 0.0f) << "the goal's own cell";
}

} // namespace
