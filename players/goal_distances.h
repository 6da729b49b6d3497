#pragma once
// Metres from each cell of a course grid to a goal for a vehicle that could turn on the spot (8 neighbours, around
// the blocked cells): the route search's estimate of what is left, which leads it round walls and through gaps.
// Worked out outward from the goal only as far as the search asks (a cell's distance is final once the front of
// the walk has passed it), so a plan that starts near its goal walks a few cells, not the whole course. The front
// is kept in bands a cell's side wide rather than in a heap: every step between cells is at least that long, so
// no cell can lower another of its own band and a band is walked in any order. The storage is kept from one goal
// to the next.
#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

#include "players/course_grid.h"

namespace players {

struct goal_area;

class goal_distances {
public:
    static constexpr float unreachable = std::numeric_limits<float>::infinity();

    // Starts the walk from the free cells whose centre lies in the goal.
    void reset(const course_grid& grid, const goal_area& goal);
    // Metres from the cell (index row * columns + column, in the grid's area) to the goal, or unreachable.
    float at(std::size_t cell);
    // Cells whose distance the walk has made final so far.
    std::size_t walked() const { return walked_; }

private:
    // One cell off the front of the walk, its neighbours' distances lowered through it.
    void settle_next();

    void put_on_front(int cell, float distance);

    // A step reaches at most two bands on (a diagonal is under 1.5 sides); one more band is the one being walked.
    static constexpr std::size_t band_ring = 4;
    const course_grid* grid_ = nullptr;
    float per_cell_ = 1;                    // bands per metre
    std::vector<float> distance_;           // per cell, the least found so far
    std::vector<std::uint8_t> final_;       // per cell: 1 once its distance can fall no further
    std::vector<int> bands_[band_ring];     // cells on the front by band of distance (band b at b % band_ring)
    std::size_t band_ = 0;                  // the band being walked
    std::size_t on_front_ = 0;              // entries in all bands, older ones for the same cell included
    std::size_t walked_ = 0;
};

} // namespace players
