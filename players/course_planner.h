#pragma once
// The built-in player's route planner: a search over the course grid in position and heading (the grid's cells
// times 72 headings) whose moves are the arcs a car can drive, at full lock left or right or straight ahead,
// forward or in reverse. A route found is one the vehicle can follow without a cone, wall or barrier touching its
// body, and it ends with the vehicle's centre on the goal.
#include <optional>
#include <vector>

#include "players/course_grid.h"

namespace players {

// Heading in degrees about the up axis, 0 facing +z, 90 facing +x (the car's own convention).
struct pose {
    float x = 0, z = 0;
    float heading = 0;
};

struct route_point {
    pose at;
    bool reverse = false; // reached by backing up
};

// What the planner knows of the vehicle: its body in the ground plane and its tightest turn.
struct vehicle_shape {
    float length = 4; // metres
    float width = 2;  // metres
    float steer_degrees_per_metre = 3;
};

// Where the vehicle's centre must end: a rectangle on the ground, turned by its heading.
struct goal_area {
    pose centre;
    float half_width = 1; // across the heading, metres
    float half_depth = 1; // along the heading, metres
    bool contains(float x, float z) const;
};

// Clearance of the vehicle's centre line that a grid for this shape needs (half its width, the rounding of its
// body into circles and a margin).
float clearance_for(const vehicle_shape& v, float cell);

// The route from `start` into the goal, or nothing when the search found none within its budget.
std::optional<std::vector<route_point>> plan_route(const course_grid& grid, const vehicle_shape& v, pose start,
                                                   const goal_area& goal);

} // namespace players
