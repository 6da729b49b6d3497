#pragma once
// The built-in player's watch on the sliding barriers of a course: for the route ahead, the speed that stops the
// vehicle short of a barrier's stretch of route when the barrier will stand on that stretch before the vehicle is
// through. A vehicle that can no longer stop short (it is moving and too close) drives on through; one slow
// enough to stop at once always waits.
#include <utility>
#include <vector>

#include "engine/core/handle.h"
#include "engine/math/vec3.h"
#include "players/course_planner.h"

class sliding_barrier;

namespace players {

class barrier_watch {
public:
    // The sliding barriers switched on now.
    void find_barriers();
    bool empty() const { return barriers_.empty(); }

    struct situation {
        const std::vector<route_point>& route;
        std::size_t progress; // route point nearest the vehicle
        engine::vec3 here;    // the vehicle's position
        float speed;          // m/s along its heading
        float clearance;      // metres its centre line keeps from obstacles
        float length;         // metres, its body
        float braking;        // m/s^2 it plans its stops with
    };
    // Infinite when no barrier is in the way.
    float speed_limit(const situation& s);

private:
    std::vector<engine::handle<sliding_barrier>> barriers_;
    std::vector<std::pair<float, engine::vec3>> ahead_; // route points ahead and their distance; kept across frames
};

} // namespace players
