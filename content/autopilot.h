#pragma once
// The built-in player (the runner's --autoplay): each frame it steers the vehicle package's active player vehicle
// toward the nearest active park point (an object tagged "ParkPoint" whose collider is on) through the touch
// controls' "Vertical" and "Horizontal" axes, slowing so that it stops on it; a point close behind it backs up to. With
// no player vehicle or no park point it lets go of both axes. Put it on an object kept across scene loads; it finds the
// park points again whenever a handle of its list has gone (a new scene).
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class collider;
}

class autopilot : public engine::component_of<autopilot> {
public:
    // Tuning: the speed it plans to, and the deceleration it plans with.
    float cruise_speed = 12;      // m/s
    float creep_speed = 1.5f;     // m/s, the least speed it plans while still short of the point
    float planned_braking = 3;    // m/s^2, below the car's own braking so that it stops in time
    float full_lock_angle = 25;   // degrees of heading error that give full steering
    float arrive_distance = 0.3f; // metres from the point's centre that count as on it

    void on_frame() override;
    void on_deactivate() override;

    // The park point it is heading for this frame, or null.
    engine::scene_object* target() const { return target_.get(); }

private:
    void refresh_park_points();
    bool park_points_stale() const;
    void release_controls();

    std::vector<engine::handle<engine::collider>> park_points_;
    engine::handle<engine::scene_object> target_;
    bool reversing_ = false; // backing up toward the target
};
