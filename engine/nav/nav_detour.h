#pragma once
// Inside engine/nav only: the Detour mesh and search of a nav_mesh_data, shared by its build and by the reading of
// baked meshes.
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <array>

#include "engine/nav/nav_mesh_data.h"
#include "engine/nav/nav_path.h"

namespace engine {

inline constexpr int nav_max_search_nodes = 4096;
inline constexpr int nav_max_path_polygons = 1024;

struct nav_mesh_data::detour {
    dtNavMesh* mesh = dtAllocNavMesh();
    dtNavMeshQuery* query = dtAllocNavMeshQuery();
    // Scratch of the path search, kept so that searching allocates nothing.
    mutable std::array<dtPolyRef, nav_max_path_polygons> polygons{};
    mutable std::array<float, nav_path::max_corners * 3> straight{};
    detour() = default;
    detour(const detour&) = delete;
    detour& operator=(const detour&) = delete;
    ~detour() {
        dtFreeNavMeshQuery(query);
        dtFreeNavMesh(mesh);
    }
};

} // namespace engine
