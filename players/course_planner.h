#pragma once
// The built-in player's route planner: a search over the course grid in position and heading (the grid's cells
// times 72 headings) whose moves are the arcs a car can drive, at full lock left or right or straight ahead,
// forward or in reverse. A route found is one the vehicle can follow without a cone, wall or barrier touching its
// body, and it ends with the vehicle's centre on the goal. One planner keeps its search's storage from plan to
// plan: after the first few plans, planning takes nothing from the heap. A search goes on over several calls, a
// slice of poses each (one call a frame), and finds in slices exactly what it finds in one.
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "players/course_grid.h"
#include "players/goal_distances.h"
#include "players/state_table.h"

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

enum class plan_result {
    found,    // the route is written
    none,     // no route within the search's budget: the route is emptied
    searching // the slice ran out first: call again with the same arguments to go on
};

class course_planner {
public:
    // Poses expanded per frame by the built-in player: about 0.5 us each on the hardest parking course, and the
    // first slice also walks the goal's distances, so that a frame's slice stays under about 0.8 ms.
    static constexpr int poses_per_frame = 1200;
    // Poses expanded before a search gives up: a slice this large finishes any search in one call.
    static constexpr int expansion_budget = 150000;

    course_planner();

    // Goes on with the search from `start` into the goal, at most `slice` more poses expanded. It goes on with the
    // search left searching by the call before when every argument is the same (the same grid, not rebuilt since)
    // and starts afresh otherwise. A route found is written into `route` (its storage reused); `route` is empty
    // while searching and when none is found.
    plan_result plan(const course_grid& grid, const vehicle_shape& v, pose start, const goal_area& goal,
                     std::vector<route_point>& route, int slice = expansion_budget);
    // Poses taken off the open list and expanded by the search so far, and by the last call alone.
    int expanded() const { return expanded_; }
    int slice_expanded() const { return slice_expanded_; }

private:
    struct node {
        pose at;
        std::int64_t key; // of its state
        float g;
        int parent;
        std::int8_t direction; // +1 forward, -1 reverse, 0 the start
    };
    struct open_entry {
        float f;
        int id;
        bool operator>(const open_entry& o) const { return f > o.f; }
    };
    // Per state reached: the least cost found so far, and whether it has been expanded.
    struct reached {
        float g;
        bool closed;
    };
    // A pose in the frame of a move's start (x to the right, z ahead, heading from the start's).
    struct local_pose {
        float x, z, heading;
    };
    // The sine and cosine of a pose's heading.
    struct facing {
        float sin, cos;
    };
    static constexpr int max_substeps = 16; // a move of 2.5 cells is tested at most each half cell: 5

    static constexpr int no_route = -1, still_searching = -2;
    // Whether the search left searching was asked for with these arguments.
    bool same_search(const course_grid& grid, const vehicle_shape& v, pose start, const goal_area& goal) const;
    void begin(const course_grid& grid, const vehicle_shape& v, pose start, const goal_area& goal);
    // The node that reached the goal, no_route when the budget ran out first, or still_searching when the slice
    // of `slice` expansions did.
    int run(int slice);
    void write_route(int found, std::vector<route_point>& route) const;
    // Each move's poses and body circles, worked out once per plan in the frame of the move's start.
    void lay_out_moves();
    // A pose's state (position cell and heading bin) and the estimate of what is left from it.
    struct placed {
        std::int64_t key; // -1 outside the area
        float h;          // unreachable outside the area or where no way leads to the goal
    };
    placed place(const pose& p);
    bool in_goal(float x, float z) const;
    // One move from n (the move of that number, n facing f): an arc at full lock or straight ahead, forward or in
    // reverse, in small steps each tested for room, ended early where it reaches the goal (near_goal: n is close
    // enough for that); a clear move to a state not reached as cheaply is opened.
    void move(const node& n, int id, std::size_t which, facing f, bool near_goal);
    void push_open(open_entry e);
    open_entry pop_open();

    // This plan's course, vehicle, start and goal.
    const course_grid* grid_ = nullptr;
    std::uint64_t grid_revision_ = 0;
    pose start_{};
    grid_area area_{};
    vehicle_shape v_{};
    goal_area goal_{};
    float goal_sin_ = 0, goal_cos_ = 1; // of the goal's heading
    float goal_reach_ = 0;              // metres from the goal's centre to its corners, and a margin
    float step_ = 0;                    // metres of one move
    int substeps_ = 0;                  // room tests along a move
    float per_cell_ = 1;                // cells per metre
    std::vector<float> circles_;        // metres along the body's axis, of the circles that cover it
    std::vector<local_pose> arcs_;      // per move, the pose after each of its steps
    std::vector<local_pose> bodies_;    // per move and step, the centre of each body circle (heading unused)

    // The search, kept from plan to plan.
    goal_distances to_goal_;
    std::vector<node> nodes_;
    state_table<reached> states_;
    std::vector<open_entry> open_; // a heap, least f on top
    bool searching_ = false; // a search is left to go on with
    int taken_ = 0;          // entries taken off the open list by the search
    int expanded_ = 0;
    int slice_expanded_ = 0;
};

// The same with a planner of its own (for a single plan).
std::optional<std::vector<route_point>> plan_route(const course_grid& grid, const vehicle_shape& v, pose start,
                                                   const goal_area& goal);

} // namespace players
