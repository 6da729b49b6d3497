/*
 * Holds the settings of a grid layout as plain values and works out no positions from them. Sizes,
 * corner, axis and constraint are stored as given, and only the constraint count is corrected, to
 * at least 1. Padding and child alignment are not repeated here, since layout_group has them.
 */
#pragma once
// Children in a grid of equal cells (record; see layout_group.h). Sizes in canvas units.
#include <cstdint>

#include "engine/math/vec2.h"
#include "engine/ui/layout_group.h"

namespace engine {

enum class grid_corner : std::uint8_t { upper_left, upper_right, lower_left, lower_right };
enum class grid_axis : std::uint8_t { horizontal, vertical };
enum class grid_constraint : std::uint8_t { flexible, fixed_column_count, fixed_row_count };

class grid_layout_group : public component_of<grid_layout_group, layout_group> {
public:
    vec2 cell_size() const { return cell_size_; }
    // Not checked: a negative or not-a-number side is stored and read back as it is.
    void set_cell_size(vec2 s) { cell_size_ = s; }
    vec2 spacing() const { return spacing_; }
    void set_spacing(vec2 s) { spacing_ = s; }
    grid_corner start_corner() const { return start_corner_; }
    void set_start_corner(grid_corner c) { start_corner_ = c; }
    grid_axis start_axis() const { return start_axis_; }
    void set_start_axis(grid_axis a) { start_axis_ = a; }
    grid_constraint constraint() const { return constraint_; }
    void set_constraint(grid_constraint c) { constraint_ = c; }
    int constraint_count() const { return constraint_count_; }
    // At least 1.
    void set_constraint_count(int n) { constraint_count_ = n < 1 ? 1 : n; }

private:
    vec2 cell_size_{100, 100};
    vec2 spacing_;
    grid_corner start_corner_ = grid_corner::upper_left;
    grid_axis start_axis_ = grid_axis::horizontal;
    grid_constraint constraint_ = grid_constraint::flexible;
    // Independent of constraint_: changing the constraint to flexible and back keeps the count.
    int constraint_count_ = 2;
};

} // namespace engine
