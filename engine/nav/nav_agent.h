#pragma once
// A navigation agent. set_destination plans the path at once over the scene's navigation mesh (see nav_mesh.h):
// around what stands in the way, to the reachable point nearest the destination; without a mesh the path is the
// straight line to the destination. Each frame step (scaled time) an agent with a path that is not stopped moves
// along it at `speed`, and ends exactly `stopping_distance` (measured along the path) short of its end.
//
// Arrival rule: in the step that brings the agent within the stopping distance it stops (velocity zero from the
// next step on) and keeps its path, so "has a path and the remaining distance equals the stopping distance" holds
// until the next step; that next step clears the path. A destination already within the stopping distance takes
// the same two steps without moving. remaining_distance is the distance along the path to its end as of the last
// step or set_destination (0 before any destination) and is kept when the path is cleared. Paths are never
// pending. A destination near the last one searched for is planned along the polygons of that search (its start
// moved to the agent, its end to the destination) without a new search; one farther away, or one the way to
// which along the surface is blocked, is searched afresh.
//
// Position: the agent simulates its own position on the ground (on a mesh: on the mesh's surface, within about a
// cell height of the geometry, see nav_build_settings.h); the transform stands base_offset above it. With
// update_position on (the default) each step starts from the transform (so moves made by other code count) and
// places the transform afterwards; with it off only the simulated position moves, read and written through
// next_position (which includes the base offset). With update_rotation on, the transform turns towards the
// horizontal direction of motion by at most angular_speed degrees per second. Acceleration is stored only.
#include <cstdint>

#include "engine/core/component.h"
#include "engine/math/vec3.h"
#include "engine/nav/nav_corridor.h"
#include "engine/nav/nav_path.h"

namespace engine {

class nav_agent : public component_of<nav_agent> {
public:
    float speed() const { return speed_; } // units per second
    void set_speed(float speed) { speed_ = speed > 0 ? speed : 0; }
    float angular_speed() const { return angular_speed_; } // degrees per second
    void set_angular_speed(float degrees) { angular_speed_ = degrees > 0 ? degrees : 0; }
    float acceleration() const { return acceleration_; }
    void set_acceleration(float a) { acceleration_ = a; }
    float stopping_distance() const { return stopping_distance_; }
    void set_stopping_distance(float d) { stopping_distance_ = d > 0 ? d : 0; }
    float base_offset() const { return base_offset_; }
    void set_base_offset(float offset);
    bool update_position() const { return update_position_; }
    void set_update_position(bool on);
    bool update_rotation() const { return update_rotation_; }
    void set_update_rotation(bool on) { update_rotation_ = on; }

    bool is_stopped() const { return stopped_; }
    void set_is_stopped(bool stopped) { stopped_ = stopped; }

    // Areas the agent's paths may cross (bits, see nav_mesh_data.h).
    std::int32_t area_mask() const { return area_mask_; }
    void set_area_mask(std::int32_t mask) { area_mask_ = mask; }

    // False, leaving the agent without a path, when the agent or the target is off the mesh.
    bool set_destination(vec3 target);
    vec3 destination() const { return destination_; }
    bool has_path() const { return has_path_; }
    bool path_pending() const { return false; }
    float remaining_distance() const { return remaining_; }
    void reset_path();
    vec3 velocity() const { return velocity_; }
    // The planned corners, from where the agent was when it planned to the path's end.
    const nav_path& path() const { return path_; }

    vec3 next_position() const { return simulated_ + vec3{0, base_offset_, 0}; }
    void set_next_position(vec3 p);
    // Puts the agent (and its transform) at the point and drops its path. With a mesh, a point farther than the
    // agent's height from it is refused (false, nothing moves).
    bool warp(vec3 p);

    void on_activate() override;
    void on_frame() override;

private:
    void step(float dt);
    void place_transform();
    float path_left() const; // from the simulated position along the corners still ahead

    float speed_ = 3.5f;
    float angular_speed_ = 120;
    float acceleration_ = 8;
    float stopping_distance_ = 0;
    float base_offset_ = 0;
    bool update_position_ = true;
    bool update_rotation_ = true;
    bool stopped_ = false;
    std::int32_t area_mask_ = -1;

    vec3 simulated_; // on the ground (without the base offset)
    vec3 destination_;
    vec3 velocity_;
    nav_path path_;
    nav_corridor corridor_; // the polygons of the last search, followed while the destination stays near
    std::size_t corner_ = 0; // the corner being walked to
    float remaining_ = 0;
    bool has_path_ = false;
    bool arrived_ = false; // within the stopping distance at the end of the last step
};

} // namespace engine
