#include "engine/nav/nav_agent.h"

#include <algorithm>

#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/math/quat.h"

namespace engine {
namespace {

// Distances this close to the stopping distance count as within it (float error of the last step).
constexpr float arrival_tolerance = 1e-4f;

} // namespace

void nav_agent::on_activate() { simulated_ = transform().position() - vec3{0, base_offset_, 0}; }

void nav_agent::set_base_offset(float offset) {
    base_offset_ = offset;
    if (update_position_) place_transform();
}

void nav_agent::set_update_position(bool on) {
    if (on && !update_position_) simulated_ = transform().position() - vec3{0, base_offset_, 0};
    update_position_ = on;
}

bool nav_agent::set_destination(vec3 target) {
    if (update_position_) simulated_ = transform().position() - vec3{0, base_offset_, 0};
    destination_ = target;
    has_path_ = true;
    remaining_ = vec3::distance(simulated_, destination_);
    arrived_ = false;
    return true;
}

void nav_agent::reset_path() {
    has_path_ = false;
    arrived_ = false;
    velocity_ = vec3::zero();
}

void nav_agent::set_next_position(vec3 p) {
    simulated_ = p - vec3{0, base_offset_, 0};
    if (update_position_) place_transform();
}

bool nav_agent::warp(vec3 p) {
    simulated_ = p - vec3{0, base_offset_, 0};
    reset_path();
    remaining_ = 0;
    place_transform();
    return true;
}

void nav_agent::place_transform() { transform().set_position(next_position()); }

void nav_agent::on_frame() { step(world::current().time().delta); }

void nav_agent::step(float dt) {
    if (update_position_) simulated_ = transform().position() - vec3{0, base_offset_, 0};
    velocity_ = vec3::zero();
    if (!has_path_) return;
    const float distance = vec3::distance(simulated_, destination_);
    const bool within = distance <= stopping_distance_ + arrival_tolerance;
    // Within the stopping distance reads as at most the stopping distance, whatever the float error.
    remaining_ = within ? std::min(distance, stopping_distance_) : distance;
    if (arrived_) {
        has_path_ = false;
        arrived_ = false;
        return;
    }
    if (within) {
        arrived_ = true;
        return;
    }
    if (stopped_ || dt <= 0) return;
    const float travel = std::min(speed_ * dt, distance - stopping_distance_);
    const vec3 direction = (destination_ - simulated_) / distance;
    simulated_ += direction * travel;
    velocity_ = direction * (travel / dt);
    remaining_ = distance - travel;
    arrived_ = remaining_ <= stopping_distance_ + arrival_tolerance;
    if (arrived_) remaining_ = std::min(remaining_, stopping_distance_);
    if (update_position_) place_transform();
    const vec3 flat{direction.x, 0, direction.z};
    if (update_rotation_ && flat.sqr_length() > 1e-8f) {
        engine::transform& t = transform();
        t.set_rotation(quat::rotate_towards(t.rotation(), quat::look_rotation(flat), angular_speed_ * dt));
    }
}

} // namespace engine
