#pragma once
// What an agent keeps of its last path search, so that planning again towards a target that stays near needs no
// new search: the polygons the path crosses, from the one the agent stands on to the one the path's end lies on.
// The start moves along them as the agent walks; the end follows a target that moves a little. Filled and read by
// nav_mesh_data only; an empty corridor (or one of another mesh or area mask) makes the next plan search afresh.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/math/vec3.h"

namespace engine {

struct nav_corridor {
    using polygon = std::uint32_t; // a polygon of the mesh it was found on
    static constexpr std::size_t longest = 1024; // polygons a search gives at most (nav_detour.h)

    std::vector<polygon> polygons; // sized to the longest corridor kept; the first `count` are the corridor
    int count = 0;                 // 0: none kept
    vec3 position;                 // the agent's last position along the corridor, on its first polygon
    vec3 end;                      // the path's end, on the last polygon
    vec3 searched_target;          // the target of the search the corridor came from
    std::uint64_t mesh = 0;        // serial of the mesh (see nav_mesh_data::serial)
    std::int32_t area_mask = 0;

    void clear() { count = 0; }
    bool empty() const { return count == 0; }
};

} // namespace engine
