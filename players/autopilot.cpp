#include "players/autopilot.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "content/glue/sliding_barrier.h"
#include "engine/app/log.h"
#include "engine/core/world.h"
#include "engine/math/scalar.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/collider.h"
#include "missions/park_test.h"
#include "players/controls.h"
#include "services/car_controller.h"
#include "services/touch_controls.h"
#include "services/vehicle_scene_manager.h"

namespace players {
namespace {

constexpr float degrees_per_radian = 57.29578f;
constexpr float speed_gain = 0.5f; // throttle per m/s short of the planned speed
// Steering straight at the point: a point nearer than this many metres and more than reverse_above degrees off the
// heading is backed up to, until it is less than forward_below degrees off.
constexpr float reverse_within = 15;
constexpr float reverse_above = 100;
constexpr float forward_below = 60;
// Planning.
constexpr float default_length = 4.4f, default_width = 2; // metres, a vehicle without a body box
constexpr float planning_pad = 25;                        // metres of course around the start and the goal
constexpr float goal_inset = 0.6f;                        // metres the centre keeps inside the goal's edge
constexpr float min_goal_half = 0.3f;                     // metres
constexpr float max_goal_half = 0.9f;                     // metres: it ends on the point, not at its edge
constexpr float grid_tries[] = {1, 0.8f};                 // the clearance times this: a narrower grid second
// Following.
constexpr float lookahead_min = 2.5f;       // metres
constexpr float lookahead_max = 8;          // metres
constexpr float lookahead_per_speed = 0.6f; // metres per m/s
constexpr float leg_end_reached = 0.6f;     // metres from the end of a leg that count as there
constexpr float standing = 0.3f;            // m/s: slow enough to change direction
constexpr float off_route = 1.5f;           // metres off the route that call for a new one
constexpr double replan_every = 1;          // seconds at least between plans
constexpr float stuck_seconds = 2;
constexpr float cruise_per_turn_metre = 1; // m/s of cruising speed per metre of the vehicle's turning radius

float flat_distance(float ax, float az, float bx, float bz) { return std::hypot(ax - bx, az - bz); }

void collect(engine::scene_object& o, std::vector<engine::handle<engine::collider>>& out) {
    if (o.compare_tag(park_test::park_point_tag))
        if (auto* c = o.get_component<engine::collider>()) out.emplace_back(*c);
    for (std::size_t i = 0; i < o.child_count(); ++i) collect(*o.child(i), out);
}

pose pose_of(const engine::transform& t) {
    const engine::vec3 p = t.position();
    return {p.x, p.z, t.euler_angles().y};
}

// The goal of a park point: the middle of its box's footprint, so that the vehicle's centre ends well inside it.
goal_area goal_of(const engine::collider& point) {
    goal_area g;
    g.centre = pose_of(point.transform());
    engine::vec3 size{2, 0, 2};
    if (const auto* box = dynamic_cast<const engine::box_collider*>(&point)) size = box->size();
    g.half_width = std::clamp(size.x * 0.5f - goal_inset, min_goal_half, max_goal_half);
    g.half_depth = std::clamp(size.z * 0.5f - goal_inset, min_goal_half, max_goal_half);
    return g;
}

vehicle_shape shape_of(const services::car_controller& car) {
    vehicle_shape s{default_length, default_width, car.steer_degrees_per_metre};
    if (const auto* box = car.object().get_component<engine::box_collider>()) {
        s.length = box->size().z;
        s.width = box->size().x;
    }
    return s;
}

} // namespace

bool autopilot::park_points_stale() const {
    if (park_points_.empty()) return true;
    return std::any_of(park_points_.begin(), park_points_.end(), [](const auto& h) { return h.empty(); });
}

void autopilot::refresh_park_points() {
    park_points_.clear();
    engine::the_world().for_each_root([this](engine::scene_object& root) { collect(root, park_points_); });
}

void autopilot::set_axes(float throttle, float steering) {
    services::touch_controls& t = services::touch_controls::current();
    t.set_axis(controls::throttle, throttle);
    t.set_axis(controls::steering, steering);
}

void autopilot::let_go() {
    if (services::touch_controls::existing() != nullptr) set_axes(0, 0);
    target_.reset();
    route_.clear();
    reversing_ = false;
    grid_try_ = -1;
}

void autopilot::brake(float speed) { set_axes(std::clamp(-speed * speed_gain, -1.0f, 1.0f), 0); }

void autopilot::step() {
    services::vehicle_scene_manager* manager = services::vehicle_scene_manager::existing();
    services::car_controller* car = manager != nullptr ? manager->active_player_vehicle() : nullptr;
    if (car == nullptr) {
        let_go();
        return;
    }
    if (park_points_stale()) refresh_park_points();

    const engine::vec3 here = car->transform().position();
    engine::collider* best = nullptr;
    float best_distance = std::numeric_limits<float>::infinity();
    for (const auto& h : park_points_) {
        engine::collider* c = h.get();
        if (c == nullptr || !c->active_and_enabled()) continue;
        const engine::vec3 at = c->transform().position();
        const float d = flat_distance(at.x, at.z, here.x, here.z);
        if (d < best_distance) {
            best_distance = d;
            best = c;
        }
    }
    if (best == nullptr) {
        let_go();
        return;
    }
    if (target_.get() != &best->object() || car_.get() != car) {
        reversing_ = false;
        route_.clear();
        no_route_ = false;
        grid_try_ = -1;
    }
    target_ = best->object();
    car_ = car;
    if (route_.empty() && !no_route_ && !plan(*car, *best)) {
        brake(car->speed_kmh() / services::car_controller::kmh_per_metre_per_second);
        return;
    }
    if (route_.empty()) {
        drive_straight_at(*car, *best);
        return;
    }
    follow(*car);
}

bool autopilot::plan(services::car_controller& car, const engine::collider& point) {
    if (grid_try_ < 0) {
        shape_ = shape_of(car);
        plan_start_ = pose_of(car.transform());
        plan_goal_ = goal_of(point);
        const pose& start = plan_start_;
        const goal_area& goal = plan_goal_;
        const float turn_radius = degrees_per_radian / std::max(0.1f, shape_.steer_degrees_per_metre);
        const float cell = std::clamp(turn_radius / 20, 0.25f, 1.0f);
        const float pad = std::max(planning_pad, 2.5f * turn_radius);
        plan_area_.cell = cell;
        plan_area_.min_x = std::min(start.x, goal.centre.x) - pad;
        plan_area_.min_z = std::min(start.z, goal.centre.z) - pad;
        plan_area_.columns =
            static_cast<int>(std::ceil((std::max(start.x, goal.centre.x) + pad - plan_area_.min_x) / cell));
        plan_area_.rows =
            static_cast<int>(std::ceil((std::max(start.z, goal.centre.z) + pad - plan_area_.min_z) / cell));
        barriers_.find_barriers();
        grid_try_ = 0;
        rebuild_grid(car);
    }
    // A grid searched to no route leaves the rest of the frame's poses to the narrower one.
    for (int left = course_planner::poses_per_frame;; left -= planner_.slice_expanded()) {
        const plan_result r = planner_.plan(grid_, shape_, plan_start_, plan_goal_, route_, left);
        if (r == plan_result::searching) return false;
        if (r == plan_result::found) break;
        if (++grid_try_ == static_cast<int>(std::size(grid_tries))) {
            no_route_ = true;
            engine::log::info("autopilot: no route to '" + point.object().name() + "', steering straight at it");
            break;
        }
        rebuild_grid(car);
    }
    grid_try_ = -1;
    planned_at_ = engine::time().time;
    stuck_for_ = 0;
    progress_ = 0;
    return true;
}

void autopilot::rebuild_grid(const services::car_controller& car) {
    const auto moving = [](const engine::collider& c) {
        return c.object().get_component<sliding_barrier>() != nullptr;
    };
    clearance_ = clearance_for(shape_, plan_area_.cell) * grid_tries[grid_try_];
    grid_.rebuild(plan_area_, clearance_, car.object(), moving);
}

float autopilot::full_lock() const { return shape_.steer_degrees_per_metre / degrees_per_radian; }

autopilot::leg autopilot::current_leg(engine::vec3 here) {
    leg l{progress_, route_[progress_].reverse, std::numeric_limits<float>::infinity()};
    while (l.end + 1 < route_.size() && route_[l.end + 1].reverse == l.reverse) ++l.end;
    for (std::size_t i = progress_; i <= l.end; ++i) {
        const float d = flat_distance(route_[i].at.x, route_[i].at.z, here.x, here.z);
        if (d < l.off) {
            l.off = d;
            progress_ = i;
        }
    }
    return l;
}

bool autopilot::pass_leg_end(const leg& l, float speed, bool stale) {
    if (l.end + 1 >= route_.size()) {
        // At the route's end without having parked (the sensor counts a park at once): plan again.
        brake(speed);
        if (stale) route_.clear();
        return false;
    }
    if (std::fabs(speed) < standing) {
        progress_ = l.end + 1;
        return true;
    }
    brake(speed);
    return false;
}

autopilot::pursuit autopilot::pursue(const engine::transform& body, engine::vec3 here, const leg& l, float speed,
                                     float to_end) const {
    const float lookahead =
        l.reverse ? lookahead_min : std::clamp(std::fabs(speed) * lookahead_per_speed, lookahead_min, lookahead_max);
    std::size_t aim = progress_;
    float along = flat_distance(route_[aim].at.x, route_[aim].at.z, here.x, here.z);
    float remaining = 0;
    for (std::size_t i = progress_; i < l.end; ++i) {
        const float step = flat_distance(route_[i].at.x, route_[i].at.z, route_[i + 1].at.x, route_[i + 1].at.z);
        remaining += step;
        if (along < lookahead) {
            along += step;
            aim = i + 1;
        }
    }
    remaining = std::max(remaining, to_end);
    const engine::vec3 to_aim{route_[aim].at.x - here.x, 0, route_[aim].at.z - here.z};
    const engine::vec3 local = body.inverse_transform_direction(to_aim);
    const float d2 = std::max(0.01f, local.x * local.x + local.z * local.z);
    return {std::clamp(2 * local.x / d2 / full_lock(), -1.0f, 1.0f), remaining};
}

float autopilot::planned_speed(const leg& l, engine::vec3 here, float speed, const pursuit& p) {
    const float turn_radius = 1 / full_lock();
    float turn_ahead = std::fabs(p.steering);
    float seen = 0;
    const float reach = speed * speed / (2 * planned_braking) + lookahead_min;
    for (std::size_t i = progress_; i < l.end && seen < reach; ++i) {
        seen += flat_distance(route_[i].at.x, route_[i].at.z, route_[i + 1].at.x, route_[i + 1].at.z);
        if (std::fabs(route_[i + 1].at.heading - route_[i].at.heading) > 0.5f) turn_ahead = 1;
    }
    float planned = std::sqrt(2 * planned_braking * p.remaining);
    if (p.remaining > leg_end_reached) planned = std::max(creep_speed, planned);
    // A vehicle that turns tight drives tight courses: its straights are short.
    planned = std::min(planned, std::min(cruise_speed, turn_radius * cruise_per_turn_metre));
    if (turn_ahead > 0.3f) planned = std::min(planned, std::sqrt(turn_acceleration * turn_radius));
    if (l.reverse) planned = -std::min(planned, reverse_speed);
    if (!l.reverse)
        planned = std::min(planned, barriers_.speed_limit(
                                        {route_, progress_, here, speed, clearance_, shape_.length, planned_braking}));
    return planned;
}

void autopilot::follow(services::car_controller& car) {
    const engine::transform& body = car.transform();
    const engine::vec3 here = body.position();
    const float speed = car.speed_kmh() / services::car_controller::kmh_per_metre_per_second;

    const leg l = current_leg(here);
    const bool stale = engine::time().time - planned_at_ > replan_every;
    if ((l.off > std::max(off_route, clearance_) || stuck_for_ > stuck_seconds) && stale) {
        route_.clear();
        return;
    }
    const pose& end = route_[l.end].at;
    const float to_end = flat_distance(end.x, end.z, here.x, here.z);
    if (progress_ == l.end && to_end < leg_end_reached && !pass_leg_end(l, speed, stale)) return;

    const pursuit p = pursue(body, here, l, speed, to_end);
    const float throttle = std::clamp((planned_speed(l, here, speed, p) - speed) * speed_gain, -1.0f, 1.0f);
    stuck_for_ = (std::fabs(speed) < 0.2f && std::fabs(throttle) > 0.3f) ? stuck_for_ + engine::time().delta : 0;
    set_axes(throttle, p.steering);
}

void autopilot::drive_straight_at(services::car_controller& car, const engine::collider& point) {
    const engine::transform& body = car.transform();
    engine::vec3 to = point.transform().position() - body.position();
    to.y = 0;
    const float distance = to.length();
    const engine::vec3 local = body.inverse_transform_direction(to);
    const float heading_error = std::atan2(local.x, local.z) * degrees_per_radian; // + when the point is right
    const float speed = car.speed_kmh() / services::car_controller::kmh_per_metre_per_second;

    float throttle = 0, steering = 0;
    if (distance > arrive_distance) {
        // A point close behind: back up on the opposite lock, which swings the nose round toward it, until it
        // lies well ahead. The gap between the two angles keeps forward and reverse from undoing each other: with
        // one angle, a point inside the turning circle held the car rocking on the spot.
        if (!reversing_)
            reversing_ = std::fabs(heading_error) > reverse_above && distance < reverse_within;
        else if (std::fabs(heading_error) < forward_below || distance > reverse_within)
            reversing_ = false;
        steering = std::clamp(heading_error / full_lock_angle, -1.0f, 1.0f) * (reversing_ ? -1.0f : 1.0f);
        const float stopping = std::sqrt(2.0f * planned_braking * distance);
        float planned = std::min(cruise_speed, std::max(creep_speed, stopping));
        if (reversing_) planned = -std::min(planned, creep_speed * 2);
        throttle = std::clamp((planned - speed) * speed_gain, -1.0f, 1.0f);
    } else {
        throttle = std::clamp(-speed * speed_gain, -1.0f, 1.0f);
    }
    set_axes(throttle, steering);
}

} // namespace players
