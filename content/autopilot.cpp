#include "content/autopilot.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "services/car_controller.h"
#include "services/touch_controls.h"
#include "services/vehicle_scene_manager.h"

namespace {

constexpr float degrees_per_radian = 57.29578f;
constexpr float speed_gain = 0.5f; // throttle per m/s short of the planned speed
// A point nearer than this many metres and more than reverse_above degrees off the heading is backed up to, until it
// is less than forward_below degrees off.
constexpr float reverse_within = 15;
constexpr float reverse_above = 100;
constexpr float forward_below = 60;

void collect(engine::scene_object& o, std::vector<engine::handle<engine::collider>>& out) {
    if (o.compare_tag("ParkPoint"))
        if (auto* c = o.get_component<engine::collider>()) out.emplace_back(*c);
    for (std::size_t i = 0; i < o.child_count(); ++i) collect(*o.child(i), out);
}

} // namespace

bool autopilot::park_points_stale() const {
    if (park_points_.empty()) return true;
    return std::any_of(park_points_.begin(), park_points_.end(), [](const auto& h) { return h.empty(); });
}

void autopilot::refresh_park_points() {
    park_points_.clear();
    for (engine::scene_object* root : engine::the_world().roots()) collect(*root, park_points_);
}

void autopilot::release_controls() {
    if (services::touch_controls* t = services::touch_controls::existing()) {
        t->set_axis(services::car_controller::throttle_axis, 0);
        t->set_axis(services::car_controller::steering_axis, 0);
    }
    target_.reset();
    reversing_ = false;
}

void autopilot::on_deactivate() { release_controls(); }

void autopilot::on_frame() {
    services::vehicle_scene_manager* manager = services::vehicle_scene_manager::existing();
    services::car_controller* car = manager != nullptr ? manager->active_player_vehicle() : nullptr;
    if (car == nullptr) {
        release_controls();
        return;
    }
    if (park_points_stale()) refresh_park_points();

    const engine::transform& body = car->transform();
    const engine::vec3 here = body.position();
    engine::collider* best = nullptr;
    float best_distance = std::numeric_limits<float>::infinity();
    for (const auto& h : park_points_) {
        engine::collider* c = h.get();
        if (c == nullptr || !c->active_and_enabled()) continue;
        engine::vec3 to = c->transform().position() - here;
        to.y = 0;
        const float d = to.length();
        if (d < best_distance) {
            best_distance = d;
            best = c;
        }
    }
    if (best == nullptr) {
        release_controls();
        return;
    }
    if (target_.get() != &best->object()) reversing_ = false;
    target_ = best->object();

    engine::vec3 to = best->transform().position() - here;
    to.y = 0;
    const engine::vec3 local = body.inverse_transform_direction(to);
    const float heading_error = std::atan2(local.x, local.z) * degrees_per_radian; // + when the point is right
    const float speed = car->speed_kmh() / services::car_controller::kmh_per_metre_per_second;

    float throttle = 0, steering = 0;
    if (best_distance > arrive_distance) {
        // A point close behind: back up on the opposite lock, which swings the nose round toward it, until it
        // lies well ahead. The gap between the two angles keeps forward and reverse from undoing each other: with
        // one angle, a point inside the turning circle held the car rocking on the spot.
        if (!reversing_)
            reversing_ = std::fabs(heading_error) > reverse_above && best_distance < reverse_within;
        else if (std::fabs(heading_error) < forward_below || best_distance > reverse_within)
            reversing_ = false;
        steering = std::clamp(heading_error / full_lock_angle, -1.0f, 1.0f) * (reversing_ ? -1.0f : 1.0f);
        const float stopping = std::sqrt(2.0f * planned_braking * best_distance);
        float planned = std::min(cruise_speed, std::max(creep_speed, stopping));
        if (reversing_) planned = -std::min(planned, creep_speed * 2);
        throttle = std::clamp((planned - speed) * speed_gain, -1.0f, 1.0f);
    } else {
        throttle = std::clamp(-speed * speed_gain, -1.0f, 1.0f);
    }
    if (services::touch_controls* t = services::touch_controls::existing()) {
        t->set_axis(services::car_controller::throttle_axis, throttle);
        t->set_axis(services::car_controller::steering_axis, steering);
    } else {
        services::touch_controls::current().set_axis(services::car_controller::throttle_axis, throttle);
        services::touch_controls::current().set_axis(services::car_controller::steering_axis, steering);
    }
}
