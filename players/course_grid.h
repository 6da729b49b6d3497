#pragma once
// The built-in player's map of a course: a grid over the ground plane (x, z) whose cells are blocked where a
// vehicle's centre line cannot pass. Obstacles are the colliders switched on when the map is made that stand in
// the height a vehicle occupies: solid colliders of any kind (walls, cones, buildings, other vehicles) and triggers
// tagged "barrier" (touching one costs a star). Left out: the driven vehicle itself, triggers of any other tag
// (the parking spots), colliders flat on the ground (the ground, park points) and whatever the caller names as
// moving (it is watched while driving instead).
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/math/vec3.h"

namespace engine {
class collider;
class scene_object;
} // namespace engine

namespace players {

struct grid_area {
    float min_x, min_z; // metres, the corner of cell (0, 0)
    float cell;         // metres per cell side
    int columns, rows;  // cells along x and z
};

class course_grid {
public:
    // Names colliders that are no obstacle for a map (moving ones); null: none.
    using skip_test = bool (*)(const engine::collider&);

    // An empty map (every cell blocked) until rebuilt.
    course_grid() = default;
    course_grid(grid_area area, float clearance, const engine::scene_object& vehicle, skip_test skip) {
        rebuild(area, clearance, vehicle, skip);
    }

    // Blocks, for every obstacle, the cells whose centre lies within `clearance` metres of it (in the ground
    // plane). The cells' storage is kept from one map to the next.
    void rebuild(grid_area area, float clearance, const engine::scene_object& vehicle, skip_test skip);

    const grid_area& area() const { return area_; }
    // Counts the rebuilds: a search over this map knows from it that the map changed under it.
    std::uint64_t revision() const { return revision_; }
    // Outside the area counts as blocked. Inline: the route search asks it for every circle of every pose tried.
    bool blocked(float x, float z) const {
        const float fc = std::floor((x - area_.min_x) * per_cell_);
        const float fr = std::floor((z - area_.min_z) * per_cell_);
        if (!(fc >= 0 && fr >= 0 && fc < static_cast<float>(area_.columns) && fr < static_cast<float>(area_.rows)))
            return true;
        return cells_[static_cast<std::size_t>(fr) * static_cast<std::size_t>(area_.columns) +
                      static_cast<std::size_t>(fc)] != 0;
    }
    // The cell by its index (row * columns + column), which must lie in the area.
    bool blocked_cell(std::size_t index) const { return cells_[index] != 0; }

    // Whether a collider stands where a vehicle drives (solid, or a "barrier" trigger; not flat on the ground).
    static bool is_obstacle(const engine::collider& c);

private:
    void block_near_all(const engine::scene_object& o, float clearance, const engine::scene_object& vehicle,
                        skip_test skip);
    void block_near(const engine::collider& c, float clearance);

    grid_area area_{0, 0, 1, 0, 0};
    float per_cell_ = 1; // cells per metre
    std::vector<std::uint8_t> cells_; // 1 blocked
    std::uint64_t revision_ = 0;
};

} // namespace players
