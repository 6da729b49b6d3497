#pragma once
// Queries of the navigation mesh. Headless there is no mesh: the whole world is walkable, so the nearest point to
// any position is the position itself and a search always finds it (at distance 0), whatever the distance limit
// and area mask.
#include <cstdint>

#include "engine/math/vec3.h"

namespace engine {

struct nav_mesh_hit {
    vec3 position;
    float distance = 0;
    bool hit = false;
};

class nav_mesh {
public:
    static constexpr std::int32_t all_areas = -1;

    static nav_mesh_hit sample_position(vec3 source, float max_distance, std::int32_t area_mask = all_areas);
};

} // namespace engine
