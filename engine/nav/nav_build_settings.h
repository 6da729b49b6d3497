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
    // Voxel sizes of the build; 0 derives them from the agent (half its radius across, half that upwards). The mesh
    // stands up to about one cell height above the ground it covers.
    float cell_size = 0;
    float cell_height = 0;

    float cell_size_or_default() const { return cell_size > 0 ? cell_size : agent_radius / 2; }
    float cell_height_or_default() const { return cell_height > 0 ? cell_height : cell_size_or_default() / 2; }
};

} // namespace engine
