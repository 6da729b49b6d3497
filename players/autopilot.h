#pragma once
// The built-in driver (the runner's --autoplay in a vehicle level): it drives the vehicle package's active player
// vehicle to the nearest active park point (an object tagged "ParkPoint" whose collider is on) through the throttle
// and steering of players/controls.h, as a player would: it plans a route around what stands in the way (the course
// grid and the route planner, players/course_grid.h and players/course_planner.h), follows it forward and in
// reverse, slows for turns and for the end of each leg, and waits before a sliding barrier that is in the way
// until it has slid clear. It plans again when it has been pushed off its route or stands stuck. When no route is
// found it steers straight at the point. With no player vehicle or no park point it lets go of both axes. Put it on
// an object kept across scene loads; it finds the park points again whenever a handle of its list has gone (a new
// scene). A plan is searched in slices, one a frame (course_planner::poses_per_frame): while it is searching the
// vehicle is held still, braking, as a player waits.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "players/barrier_watch.h"
#include "players/course_planner.h"

namespace engine {
class collider;
}
namespace services {
class car_controller;
}

namespace players {

class autopilot : public engine::component_of<autopilot> {
public:
    // Tuning: speeds it plans to and the accelerations it plans with.
    float cruise_speed = 12;      // m/s on a clear straight (less for a vehicle that turns tight)
    float reverse_speed = 2.5f;   // m/s backing up
    float creep_speed = 1.5f;     // m/s, the least speed it plans while still short of the end of a leg
    float planned_braking = 3;    // m/s^2, below the car's own braking so that it stops in time
    float turn_acceleration = 2;  // m/s^2 sideways at full lock: the speed it takes a turn at
    float full_lock_angle = 25;   // degrees of heading error that give full steering (steering straight at it)
    float arrive_distance = 0.3f; // metres from the point's centre that count as on it (steering straight at it)

    // This frame's moves; the frame step makes them.
    void step();
    // Hands the controls back: both axes let go.
    void let_go();
    void on_frame() override { step(); }
    void on_deactivate() override { let_go(); }

    // The park point it is heading for this frame, or null.
    engine::scene_object* target() const { return target_.get(); }
    // The route it follows (empty while it steers straight at the point).
    const std::vector<route_point>& route() const { return route_; }

private:
    void refresh_park_points();
    bool park_points_stale() const;
    void set_axes(float throttle, float steering);
    // One frame's slice of planning: true once the search has ended (a route found, or none on either grid),
    // false while it goes on.
    bool plan(services::car_controller& car, const engine::collider& point);
    void rebuild_grid(const services::car_controller& car);
    // Brakes toward a stand (speed in m/s, signed), steering straight.
    void brake(float speed);
    // Following the route, one frame: the current leg, the stop at its end, the steering toward a point along
    // it and the speed for what lies ahead.
    void follow(services::car_controller& car);
    // The run of route points from the one the vehicle stands nearest, driven in one direction.
    struct leg {
        std::size_t end; // its last point
        bool reverse;    // driven backing up
        float off;       // metres from the vehicle to the leg's nearest point (progress_ moves there)
    };
    leg current_leg(engine::vec3 here);
    // At the end of a leg: brakes to a stand, then takes the next leg (true: drive on this frame); at the route's
    // end it brakes and plans again.
    bool pass_leg_end(const leg& l, float speed, bool stale);
    // Pure pursuit: the steering toward a point a little way along the leg, and the metres left of the leg.
    struct pursuit {
        float steering;
        float remaining;
    };
    pursuit pursue(const engine::transform& body, engine::vec3 here, const leg& l, float speed, float to_end) const;
    // m/s, signed: stopping at the leg's end, slowing for the turns within braking reach, waiting for a sliding
    // barrier.
    float planned_speed(const leg& l, engine::vec3 here, float speed, const pursuit& p);
    // 1/m: the curvature at full lock.
    float full_lock() const;
    void drive_straight_at(services::car_controller& car, const engine::collider& point);

    std::vector<engine::handle<engine::collider>> park_points_;
    engine::handle<engine::scene_object> target_;
    engine::handle<services::car_controller> car_;
    std::vector<route_point> route_;
    // The map and the search of the last plan, kept so that planning again reuses their storage.
    course_grid grid_;
    course_planner planner_;
    barrier_watch barriers_; // the moving obstacles, watched while driving
    vehicle_shape shape_;
    // The search going on: its start, goal and area, and the grid it is on (-1: none going on).
    pose plan_start_{};
    goal_area plan_goal_{};
    grid_area plan_area_{};
    int grid_try_ = -1;
    float clearance_ = 0;      // metres, of the grid the route was planned on
    std::size_t progress_ = 0; // route point the vehicle stands nearest, on its current leg
    bool no_route_ = false;    // planning failed for this target: steer straight at it
    double planned_at_ = -1;   // game time of the last plan
    float stuck_for_ = 0;      // seconds of throttle without motion
    bool reversing_ = false;   // backing up toward the target (steering straight at it)
};

} // namespace players
