#include "engine/nav/nav_agent.h"

#include <algorithm>

#include "engine/app/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/math/quat.h"
#include "engine/nav/nav_mesh.h"

namespace engine {
namespace {

// Distances this close to the stopping distance count as within it (float error of the last step).
constexpr float arrival_tolerance = 1e-4f;
// A destination within this of the one last searched for (units) is reached along the kept corridor, without a
// new search (see nav_mesh_data::follow_path).
constexpr float keep_path_radius = 2.0f;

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
    // Kept at their largest from the first plan on, so that planning again allocates nothing (a corridor is first
    // kept at the first search that reaches its target, which may come long after the first plan).
    if (path_.corners.capacity() < nav_path::max_corners) path_.corners.reserve(nav_path::max_corners);
    if (corridor_.polygons.size() < nav_corridor::longest) corridor_.polygons.resize(nav_corridor::longest);
    arrived_ = false;
    const nav_mesh_data* mesh = nav_mesh::current();
    const bool planned = mesh != nullptr
                             ? mesh->follow_path(simulated_, target, area_mask_, keep_path_radius, path_, corridor_)
                             : nav_mesh::calculate_path(simulated_, target, area_mask_, path_);
    if (!planned || path_.corners.size() < 2) {
        reset_path();
        return false;
    }
    corner_ = 1; // corner 0 is where the agent stands
    has_path_ = true;
    remaining_ = path_left();
    return true;
}

void nav_agent::reset_path() {
    has_path_ = false;
    arrived_ = false;
    velocity_ = vec3::zero();
    path_.clear();
    corridor_.clear();
    corner_ = 0;
}

float nav_agent::path_left() const {
    if (corner_ >= path_.corners.size()) return 0;
    float sum = vec3::distance(simulated_, path_.corners[corner_]);
    for (std::size_t i = corner_ + 1; i < path_.corners.size(); ++i)
        sum += vec3::distance(path_.corners[i - 1], path_.corners[i]);
    return sum;
}

void nav_agent::set_next_position(vec3 p) {
    simulated_ = p - vec3{0, base_offset_, 0};
    if (update_position_) place_transform();
}

bool nav_agent::warp(vec3 p) {
    const nav_mesh_data* mesh = nav_mesh::current();
    if (mesh != nullptr && !mesh->sample_position(p, mesh->settings().agent_height, area_mask_).hit) {
        log::warning("navigation agent '" + object().name() + "' not warped: the point is off the mesh");
        return false;
    }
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
    const float distance = path_left();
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
    // Walk the corners; the last one is the end and stays the target once reached.
    float left = travel;
    vec3 direction;
    const std::size_t last = path_.corners.size() - 1;
    while (left > 0) {
        const vec3 to = path_.corners[corner_] - simulated_;
        const float d = to.length();
        if (d > 0) direction = to / d;
        if (d > left) {
            simulated_ += direction * left;
            break;
        }
        simulated_ = path_.corners[corner_];
        left -= d;
        if (corner_ == last) break;
        ++corner_;
    }
    // On a mesh the agent keeps to its surface between corners (over a hill, down a slope).
    if (const nav_mesh_data* mesh = nav_mesh::current()) {
        float ground = 0;
        if (mesh->surface_height(simulated_, area_mask_, corridor_, ground)) simulated_.y = ground;
    }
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
