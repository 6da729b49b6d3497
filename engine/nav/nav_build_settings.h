#pragma once
// What a navigation mesh is built for: the agent's size and what it can climb, and which layers carry walkable
// ground. Lengths in units (metres), the slope in degrees from the horizontal.
#include "engine/physics/layer_mask.h"

namespace engine {

struct nav_build_settings {
    float agent_radius = 0.5f;
    float agent_height = 2.0f;
    float agent_climb = 0.4f; // highest step walked up or down
    float agent_slope = 45;   // steepest walkable slope
    int walkable_layers = all_layers;
    // Voxel sizes of the build, metres; 0 derives them from the agent (half its radius across, half that upwards).
    // The mesh stands up to about one cell height above the ground it covers.
    float cell_size = 0;
    float cell_height = 0;

    // Tuning of the build: region sizes in cells (of cell_size by cell_size), errors in cells or cell heights.
    float max_edge_length = 12;      // metres: longer edges along the mesh's outline are split
    float max_edge_error = 1.3f;     // cells: how far the simplified outline may stray from the walkable area
    int min_region_area = 8 * 8;     // cells: walkable islands smaller than this are dropped
    int merge_region_area = 20 * 20; // cells: regions smaller than this merge into a neighbour where they can
    float detail_sample_spacing = 6; // cells between the height samples of the surface detail
    float detail_max_error = 1;      // cell heights: how far the surface detail may stray from the samples

    bool operator==(const nav_build_settings&) const = default;

    float cell_size_or_default() const { return cell_size > 0 ? cell_size : agent_radius / 2; }
    float cell_height_or_default() const { return cell_height > 0 ? cell_height : cell_size_or_default() / 2; }
};

} // namespace engine
