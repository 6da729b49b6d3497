#pragma once
// A built navigation mesh and its searches. Built once from triangles (see nav_geometry) with Recast, in square
// tiles of 256 cells built side by side on up to four threads, into one Detour mesh; searching allocates nothing. Area
// masks select areas by bit: everything walkable is area 0 (bit 0), so a mask without bit 0 finds nothing.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "engine/math/bounds.h"
#include "engine/nav/nav_build_settings.h"
#include "engine/nav/nav_corridor.h"
#include "engine/nav/nav_path.h"

namespace engine {

class nav_geometry;

struct nav_mesh_hit {
    vec3 position;
    float distance = 0;
    bool hit = false;
};

class nav_mesh_data {
public:
    static constexpr int walkable_area = 0;

    // Null, with a log line, when the geometry gives no walkable surface or the build fails.
    static std::unique_ptr<nav_mesh_data> build(const nav_geometry& geometry, const nav_build_settings& settings);
    ~nav_mesh_data();
    nav_mesh_data(const nav_mesh_data&) = delete;
    nav_mesh_data& operator=(const nav_mesh_data&) = delete;

    // The mesh point nearest to source within max_distance (units), on an area of the mask.
    nav_mesh_hit sample_position(vec3 source, float max_distance, std::int32_t area_mask) const;
    // A path between the mesh points nearest to from and to (searched within the agent's reach around each).
    // False, with the path cleared and marked invalid, when either end is off the mesh.
    bool calculate_path(vec3 from, vec3 to, std::int32_t area_mask, nav_path& out) const;

    // As calculate_path, keeping the path's polygons in the corridor.
    bool plan_path(vec3 from, vec3 to, std::int32_t area_mask, nav_path& out, nav_corridor& corridor) const;
    // The path from `from` to `to` along the corridor of an earlier plan, without a search: the corridor's start
    // moves to `from` and its end to `to`, and the corners are drawn through it. Searches afresh (as plan_path) when
    // the corridor is empty or of another mesh or mask, when its search ended short of its target, when `to` lies
    // farther than keep_radius (units) from the target it was searched for, or when the way along the surface to
    // either new end is blocked.
    bool follow_path(vec3 from, vec3 to, std::int32_t area_mask, float keep_radius, nav_path& out,
                     nav_corridor& corridor) const;

    // The height of the mesh's surface under (or over) a point, searched within the agent's height; false off the
    // mesh.
    bool surface_height(vec3 point, std::int32_t area_mask, float& height) const;
    // As surface_height, for a point a short walk from the corridor's start: moves the start there and reads the
    // height of its polygon without a search. Where the walk is blocked the corridor is dropped and the height
    // searched.
    bool surface_height(vec3 point, std::int32_t area_mask, nav_corridor& corridor, float& height) const;

    // Distinct for every mesh built in the process, so that a corridor is never read on a mesh it was not found on.
    std::uint64_t serial() const { return serial_; }
    // Path searches run on this mesh (plans that reused a corridor do not count).
    std::size_t searches() const { return searches_; }

    const nav_build_settings& settings() const { return settings_; }
    int polygon_count() const;
    // Read from a baked mesh (nav_baked_mesh) rather than built.
    bool baked() const { return baked_; }

private:
    friend class nav_baked_mesh;
    struct detour;
    explicit nav_mesh_data(const nav_build_settings& settings);

    bool search(vec3 from, vec3 to, std::int32_t area_mask, nav_path& out, nav_corridor* corridor) const;
    // The corners through the polygons from start to end, appended to out.
    bool straighten(vec3 start, vec3 end, const std::uint32_t* polygons, int count, nav_path& out) const;

    nav_build_settings settings_;
    std::unique_ptr<detour> detour_;
    std::uint64_t serial_ = 0;
    mutable std::size_t searches_ = 0;
    bool baked_ = false;
};

} // namespace engine
