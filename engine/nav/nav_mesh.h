#pragma once
// Queries of the current world's navigation mesh. A scene has a mesh when its data holds a nav_mesh_surface; the
// mesh is built from the scene's static geometry the first time something needs it after the scene loaded (at the
// latest in the first frame); a mesh built earlier in the run from the same triangles and settings (the level
// loaded again), or baked ahead from them (see seed), is taken as it is. Without a mesh the whole world is walkable and
// straight: the nearest point to any position is the position itself (found at distance 0, whatever the distance limit
// and area mask), and the path between two points is the straight line.
#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/vec3.h"
#include "engine/nav/nav_mesh_data.h"
#include "engine/nav/nav_path.h"

namespace engine {

class nav_mesh_surface;

class nav_mesh {
public:
    static constexpr std::int32_t all_areas = -1;

    static nav_mesh_hit sample_position(vec3 source, float max_distance, std::int32_t area_mask = all_areas);
    // The corners from (near) `from` to (near) `to`; false, with an invalid path, when either end is off the mesh.
    static bool calculate_path(vec3 from, vec3 to, std::int32_t area_mask, nav_path& out);

    // The current world's mesh (built now if it is due); null when the scene has none or its build failed.
    static const nav_mesh_data* current();

    // The surface whose settings the world's mesh is built with; a newer surface takes over with a warning.
    static void adopt(nav_mesh_surface& surface);
    static void release(const nav_mesh_surface& surface);
    // Builds the surface's mesh now if it is the world's surface and its mesh is due.
    static void build_due(const nav_mesh_surface& surface);

    // Meshes baked ahead for this run (a table of nav_baked_mesh, one after another; the bytes outlive the run):
    // a build whose key (nav_mesh_key) matches one reads it instead. A baked mesh named for the surface but of
    // another key (and none of its key) is stale: the mesh is built, with a log line. A baked mesh that cannot be read
    // is left out, with a log line.
    static void seed(std::span<const std::uint8_t> table);
    // The current world's mesh as a baked mesh, named after its surface's object; empty without a mesh.
    static std::vector<std::uint8_t> bake_current();
};

} // namespace engine
