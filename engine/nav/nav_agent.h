#pragma once
// A navigation agent: headless there is no navigation mesh, so the path to a destination is the straight line to
// it. Each frame step (scaled time) an agent with a path that is not stopped moves along that line at `speed`,
// and ends exactly `stopping_distance` short of the destination.
//
// Arrival rule: in the step that brings the agent within the stopping distance it stops (velocity zero from the
// next step on) and keeps its path, so "has a path and the remaining distance equals the stopping distance" holds
// until the next step; that next step clears the path. A destination already within the stopping distance takes
// the same two steps without moving. remaining_distance is the straight distance to the destination as of the last
// step or set_destination (0 before any destination) and is kept when the path is cleared. Paths are never
// pending.
//
// Position: the agent simulates its own position on the ground; the transform stands base_offset above it. With
// update_position on (the default) each step starts from the transform (so moves made by other code count) and
// places the transform afterwards; with it off only the simulated position moves, read and written through
// next_position (which includes the base offset). With update_rotation on, the transform turns towards the
// horizontal direction of motion by at most angular_speed degrees per second. Acceleration is stored only.
#include "engine/core/component.h"
#include "engine/math/vec3.h"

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

    // Always succeeds headless (true).
    bool set_destination(vec3 target);
    vec3 destination() const { return destination_; }
    bool has_path() const { return has_path_; }
    bool path_pending() const { return false; }
    float remaining_distance() const { return remaining_; }
    void reset_path();
    vec3 velocity() const { return velocity_; }

    vec3 next_position() const { return simulated_ + vec3{0, base_offset_, 0}; }
    void set_next_position(vec3 p);
    // Puts the agent (and its transform) at the point and drops its path.
    bool warp(vec3 p);

    void on_activate() override;
    void on_frame() override;

private:
    void step(float dt);
    void place_transform();

    float speed_ = 3.5f;
    float angular_speed_ = 120;
    float acceleration_ = 8;
    float stopping_distance_ = 0;
    float base_offset_ = 0;
    bool update_position_ = true;
    bool update_rotation_ = true;
    bool stopped_ = false;

    vec3 simulated_; // on the ground (without the base offset)
    vec3 destination_;
    vec3 velocity_;
    float remaining_ = 0;
    bool has_path_ = false;
    bool arrived_ = false; // within the stopping distance at the end of the last step
};

} // namespace engine
