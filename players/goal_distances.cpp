#include "players/goal_distances.h"

#include <algorithm>
#include <cmath>

#include "players/course_planner.h"

namespace players {

void goal_distances::reset(const course_grid& grid, const goal_area& goal) {
    grid_ = &grid;
    const grid_area& a = grid.area();
    const auto cells = static_cast<std::size_t>(a.columns) * static_cast<std::size_t>(a.rows);
    distance_.assign(cells, unreachable);
    final_.assign(cells, 0);
    for (std::vector<int>& b : bands_) b.clear();
    band_ = 0;
    on_front_ = 0;
    walked_ = 0;
    per_cell_ = 1 / a.cell;
    // Only the cells under the goal's footprint (its turned rectangle's bounds, a cell wider all round) can have
    // their centre in it; they are taken row by row, as a scan of the whole grid would take them.
    const float s = std::fabs(std::sin(goal.centre.heading * 0.017453292f));
    const float c = std::fabs(std::cos(goal.centre.heading * 0.017453292f));
    const float reach_x = goal.half_width * c + goal.half_depth * s + a.cell;
    const float reach_z = goal.half_width * s + goal.half_depth * c + a.cell;
    const auto index_of = [&](float v, float lo, int count) {
        return std::clamp(static_cast<int>(std::floor((v - lo) / a.cell)), 0, count - 1);
    };
    const int c0 = index_of(goal.centre.x - reach_x, a.min_x, a.columns);
    const int c1 = index_of(goal.centre.x + reach_x, a.min_x, a.columns);
    const int r0 = index_of(goal.centre.z - reach_z, a.min_z, a.rows);
    const int r1 = index_of(goal.centre.z + reach_z, a.min_z, a.rows);
    for (int r = r0; r <= r1; ++r)
        for (int col = c0; col <= c1; ++col) {
            const float x = a.min_x + (static_cast<float>(col) + 0.5f) * a.cell;
            const float z = a.min_z + (static_cast<float>(r) + 0.5f) * a.cell;
            const int i = r * a.columns + col;
            if (!grid.blocked_cell(static_cast<std::size_t>(i)) && goal.contains(x, z)) {
                put_on_front(i, 0);
            }
        }
}

float goal_distances::at(std::size_t cell) {
    // A blocked cell is never entered: no need to walk the whole course to learn it.
    if (grid_->blocked_cell(cell)) return unreachable;
    while (final_[cell] == 0 && on_front_ > 0) settle_next();
    return distance_[cell];
}

void goal_distances::put_on_front(int cell, float distance) {
    distance_[static_cast<std::size_t>(cell)] = distance;
    // Never behind the band being walked, whatever the rounding.
    const std::size_t band = std::max(band_, static_cast<std::size_t>(distance * per_cell_));
    bands_[band % band_ring].push_back(cell);
    ++on_front_;
}

void goal_distances::settle_next() {
    while (bands_[band_ % band_ring].empty()) ++band_;
    std::vector<int>& band = bands_[band_ % band_ring];
    const int i = band.back();
    band.pop_back();
    --on_front_;
    if (final_[static_cast<std::size_t>(i)] != 0) return; // put on the front again since, at a lower distance
    final_[static_cast<std::size_t>(i)] = 1;
    ++walked_;
    const float g = distance_[static_cast<std::size_t>(i)];
    const grid_area& a = grid_->area();
    constexpr int dc[8] = {1, -1, 0, 0, 1, 1, -1, -1};
    constexpr int dr[8] = {0, 0, 1, -1, 1, -1, 1, -1};
    const float diagonal = a.cell * 1.41421356f;
    const int r = i / a.columns, c = i % a.columns;
    for (int k = 0; k < 8; ++k) {
        const int nr = r + dr[k], nc = c + dc[k];
        if (nr < 0 || nc < 0 || nr >= a.rows || nc >= a.columns) continue;
        const int n = nr * a.columns + nc;
        if (final_[static_cast<std::size_t>(n)] != 0 || grid_->blocked_cell(static_cast<std::size_t>(n))) continue;
        const float ng = g + (k < 4 ? a.cell : diagonal);
        if (ng < distance_[static_cast<std::size_t>(n)]) put_on_front(n, ng);
    }
}

} // namespace players
