/*
 * Builds a navigation mesh with Recast and answers position, height and path queries on it with
 * Detour. build marks the walkable triangles, runs one tile_job per square tile on a few threads,
 * then adds the tiles to the Detour mesh on the calling thread and opens the query over it. Path
 * queries go through search, which can leave its polygons in a nav_corridor; follow_path and
 * surface_height then move the ends of that corridor instead of searching again, and fall back
 * when it no longer fits. Searches share scratch buffers in detour_ even though they are const, so
 * two threads must not search one mesh at once.
 */
#include "engine/nav/nav_mesh_data.h"

#include <DetourNavMeshBuilder.h>
#include <DetourPathCorridor.h>
#include <Recast.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <string>
#include <thread>
#include <vector>

#include "engine/app/log.h"
#include "engine/nav/nav_detour.h"
#include "engine/nav/nav_geometry.h"

namespace engine {
namespace {

constexpr int max_search_nodes = nav_max_search_nodes;
constexpr int max_path_polygons = nav_max_path_polygons;
static_assert(nav_corridor::longest == static_cast<std::size_t>(max_path_polygons));
// Six is also the most that Detour accepts per polygon; its tile builder refuses a larger value.
constexpr int vertices_per_polygon = 6;
// With the default agent a cell is 0.25 m, which makes a tile 64 m wide.
constexpr int tile_cells = 256; // cells along a tile's side

// Recast's intermediate results, freed with the build.
struct recast_parts {
    // Each stage reads the result of the one before it, so all five live until the tile data has
    // been made from the last two.
    rcHeightfield* solid = rcAllocHeightfield();
    rcCompactHeightfield* compact = rcAllocCompactHeightfield();
    rcContourSet* contours = rcAllocContourSet();
    rcPolyMesh* polys = rcAllocPolyMesh();
    rcPolyMeshDetail* detail = rcAllocPolyMeshDetail();
    recast_parts() = default;
    recast_parts(const recast_parts&) = delete;
    recast_parts& operator=(const recast_parts&) = delete;
    ~recast_parts() {
        rcFreeHeightField(solid);
        rcFreeCompactHeightfield(compact);
        rcFreeContourSet(contours);
        rcFreePolyMesh(polys);
        rcFreePolyMeshDetail(detail);
    }
};

// Returns false so that a failing step can log and leave in one statement.
bool fail(const char* step) {
    log::error(std::string("navigation mesh build failed at ") + step);
    return false;
}

const float* floats(const vec3& v) { return &v.x; }

// Selects the areas of the mask (bit n: area n).
dtQueryFilter filter_for(std::int32_t area_mask) {
    dtQueryFilter filter;
    // Detour's polygon flags are 16 bits wide, so the upper half of the mask is dropped: -1
    // becomes 0xffff and selects all areas. As the build gives its polygons flag bit 0, a mask of
    // 2 finds nothing.
    filter.setIncludeFlags(static_cast<unsigned short>(static_cast<std::uint32_t>(area_mask) & 0xffffu));
    return filter;
}

} // namespace

static_assert(sizeof(vec3) == 3 * sizeof(float), "vec3 is read as three floats");

namespace {
// The first mesh gets serial 1, so a default corridor, whose mesh is 0, matches none. Being
// atomic, it gives meshes made on different threads different serials.
std::atomic<std::uint64_t> last_serial{0};
} // namespace

nav_mesh_data::nav_mesh_data(const nav_build_settings& settings)
    : settings_(settings), detour_(std::make_unique<detour>()), serial_(++last_serial) {}

nav_mesh_data::~nav_mesh_data() = default;

namespace {

// The margin lets erosion and region building near a tile's edge see the ground of its neighbour,
// so that the two sides meet at the seam.
constexpr int border_beyond_radius = 3; // cells each tile reads past its edge, beyond the agent's radius

// One tile's build: Recast from the triangles to Detour tile data (null where the tile has no walkable ground).
struct tile_job {
    // These pointers are shared by the jobs of a build and are only read, which is what allows the
    // jobs to run side by side. What they point to must outlive build_tiles.
    const std::vector<float>* verts;
    const std::vector<int>* indices;
    const std::vector<unsigned char>* areas;
    const nav_build_settings* settings;
    rcConfig base;
    int x = 0, z = 0;
    // Allocated by Detour and owned by the job until add_tiles or drop_tiles takes it. The job has
    // no destructor that frees it.
    unsigned char* data = nullptr;
    int size = 0;
    const char* failed = nullptr; // the step that failed; logged by the building thread, not by a helper

    bool build() {
        const rcConfig cfg = tile_config();
        rcContext ctx(false);
        recast_parts r;
        if (!rasterise(ctx, cfg, r)) return false;
        if (!regions(ctx, cfg, r)) return false;
        if (!polygons(ctx, cfg, r)) return false;
        // Data and failed both stay null here, which add_tiles reads as an empty tile and passes
        // over.
        if (r.polys->npolys == 0) return true; // nothing walkable here
        // Vertex indices are 16 bits and 0xffff marks an unused one, so a tile must stay below
        // that count.
        if (r.polys->nverts >= 0xffff) return fail("the vertex count (too many for one tile)");
        return tile_data(cfg, r);
    }

private:
    // The base configuration over this tile's square and its border.
    rcConfig tile_config() const {
        rcConfig cfg = base;
        const float tile_world = static_cast<float>(cfg.tileSize) * cfg.cs;
        const float border = static_cast<float>(cfg.borderSize) * cfg.cs;
        // With 0.25 m cells and a border of 5, tile 1 covers 64 to 128 m from the origin and reads
        // 62.75 to 129.25 m, which is 266 cells. The vertical bounds stay those of the whole
        // level, so heights are counted from the same base in each tile.
        cfg.bmin[0] = base.bmin[0] + static_cast<float>(x) * tile_world - border;
        cfg.bmin[2] = base.bmin[2] + static_cast<float>(z) * tile_world - border;
        cfg.bmax[0] = base.bmin[0] + static_cast<float>(x + 1) * tile_world + border;
        cfg.bmax[2] = base.bmin[2] + static_cast<float>(z + 1) * tile_world + border;
        cfg.width = cfg.height = cfg.tileSize + 2 * cfg.borderSize;
        return cfg;
    }

    // The triangles into voxels, then the spans the agent cannot stand on filtered out.
    bool rasterise(rcContext& ctx, const rcConfig& cfg, recast_parts& r) {
        const int vert_count = static_cast<int>(verts->size() / 3);
        const int tri_count = static_cast<int>(areas->size());
        if (!rcCreateHeightfield(&ctx, *r.solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch))
            return fail("the height field");
        // The whole level's triangles are passed for each tile; Recast clips them to the height
        // field's bounds.
        if (!rcRasterizeTriangles(&ctx, verts->data(), vert_count, indices->data(), areas->data(), tri_count, *r.solid,
                                  cfg.walkableClimb))
            return fail("rasterising");
        // The order matters: the first filter makes low steps beside walkable ground walkable, and
        // could undo the ledge filter if it ran after it. The last one removes spans with too
        // little headroom.
        rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *r.solid);
        rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *r.solid);
        rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *r.solid);
        return true;
    }

    // The walkable surface, shrunk by the agent's radius, cut into regions.
    bool regions(rcContext& ctx, const rcConfig& cfg, recast_parts& r) {
        // Erosion has to come before the distance field, because the regions grow from the
        // distances to the already shrunken border. The chain stops at the first step that fails.
        if (!rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *r.solid, *r.compact) ||
            !rcErodeWalkableArea(&ctx, cfg.walkableRadius, *r.compact) || !rcBuildDistanceField(&ctx, *r.compact) ||
            !rcBuildRegions(&ctx, *r.compact, cfg.borderSize, cfg.minRegionArea, cfg.mergeRegionArea))
            return fail("the regions");
        return true;
    }

    // The regions' outlines, their polygons and the surface detail over them.
    bool polygons(rcContext& ctx, const rcConfig& cfg, recast_parts& r) {
        if (!rcBuildContours(&ctx, *r.compact, cfg.maxSimplificationError, cfg.maxEdgeLen, *r.contours) ||
            !rcBuildPolyMesh(&ctx, *r.contours, cfg.maxVertsPerPoly, *r.polys) ||
            !rcBuildPolyMeshDetail(&ctx, *r.polys, *r.compact, cfg.detailSampleDist, cfg.detailSampleMaxError,
                                   *r.detail))
            return fail("the polygons");
        return true;
    }

    // The polygons as Detour tile data; every walkable polygon is area 0, selected by mask bit 0.
    bool tile_data(const rcConfig& cfg, recast_parts& r) {
        // Recast marks walkable ground with its own area number and leaves the flags zero. Without
        // a flag no filter would accept the polygon.
        for (int i = 0; i < r.polys->npolys; ++i) {
            r.polys->areas[i] = nav_mesh_data::walkable_area;
            r.polys->flags[i] = 1u << nav_mesh_data::walkable_area;
        }
        dtNavMeshCreateParams p{};
        p.verts = r.polys->verts;
        p.vertCount = r.polys->nverts;
        p.polys = r.polys->polys;
        p.polyAreas = r.polys->areas;
        p.polyFlags = r.polys->flags;
        p.polyCount = r.polys->npolys;
        p.nvp = r.polys->nvp;
        p.detailMeshes = r.detail->meshes;
        p.detailVerts = r.detail->verts;
        p.detailVertsCount = r.detail->nverts;
        p.detailTris = r.detail->tris;
        p.detailTriCount = r.detail->ntris;
        // These three are in metres, unlike the fields of the same names in cfg, which count
        // cells.
        p.walkableHeight = settings->agent_height;
        p.walkableRadius = settings->agent_radius;
        p.walkableClimb = settings->agent_climb;
        p.tileX = x;
        // Detour lays its tiles out in x and y, where y runs along the world's z.
        p.tileY = z;
        // Taken from the polygon mesh and not from cfg: its bounds leave out the border, so they
        // are the tile's own square.
        std::copy(r.polys->bmin, r.polys->bmin + 3, p.bmin);
        std::copy(r.polys->bmax, r.polys->bmax + 3, p.bmax);
        p.cs = cfg.cs;
        p.ch = cfg.ch;
        p.buildBvTree = true;
        // On success the job owns the data, which has to be given back with dtFree or handed to
        // the mesh.
        if (!dtCreateNavMeshData(&p, &data, &size)) return fail("the tile data");
        return true;
    }

    // Hides the logging function of the same name inside the job, so a helper thread only records
    // the step.
    bool fail(const char* step) {
        failed = step;
        return false;
    }
};

// The smallest number of bits that can number n things: 1 gives 0, 5 gives 3, 8 gives 3.
int bits_for(int n) {
    int bits = 0;
    while ((1 << bits) < n) ++bits;
    return bits;
}

// Recast's configuration from the settings, over the bounds of the geometry.
rcConfig recast_config(const nav_build_settings& s, const std::vector<float>& verts) {
    rcConfig cfg{};
    cfg.cs = s.cell_size_or_default();
    cfg.ch = s.cell_height_or_default();
    cfg.walkableSlopeAngle = s.agent_slope;
    // Rounding goes against the agent: height and radius up, climb down. The defaults, with cells
    // 0.25 m wide and 0.125 m high, give 16 cells of height, 3 of climb (0.4 / 0.125 = 3.2, so
    // 0.375 m) and 2 of radius.
    cfg.walkableHeight = static_cast<int>(std::ceil(s.agent_height / cfg.ch));
    cfg.walkableClimb = static_cast<int>(std::floor(s.agent_climb / cfg.ch));
    cfg.walkableRadius = static_cast<int>(std::ceil(s.agent_radius / cfg.cs));
    cfg.maxEdgeLen = static_cast<int>(s.max_edge_length / cfg.cs);
    cfg.maxSimplificationError = s.max_edge_error;
    cfg.minRegionArea = s.min_region_area;
    cfg.mergeRegionArea = s.merge_region_area;
    cfg.maxVertsPerPoly = vertices_per_polygon;
    // Recast takes the two detail values in world units, so the settings' cells are turned into
    // metres: 6 cells of 0.25 m give 1.5 m.
    cfg.detailSampleDist = s.detail_sample_spacing * cfg.cs;
    cfg.detailSampleMaxError = s.detail_max_error * cfg.ch;
    cfg.tileSize = tile_cells;
    cfg.borderSize = cfg.walkableRadius + border_beyond_radius;
    // Reads the first vertex unconditionally, so the geometry must not be empty; build turns that
    // case away beforehand.
    rcCalcBounds(verts.data(), static_cast<int>(verts.size() / 3), cfg.bmin, cfg.bmax);
    return cfg;
}

// The tiles over the configuration's bounds.
struct tile_grid {
    int x = 1, z = 1;
    int bits = 0; // of a tile's index in a polygon reference

    explicit tile_grid(const rcConfig& cfg) {
        int cells_x = 0, cells_z = 0;
        rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cells_x, &cells_z);
        // Rounded up to whole tiles: 600 cells need 3. The minimum of 1 covers geometry with no
        // width along an axis, and gives build_tiles at least one job.
        x = std::max(1, (cells_x + tile_cells - 1) / tile_cells);
        z = std::max(1, (cells_z + tile_cells - 1) / tile_cells);
        bits = bits_for(x * z);
    }
};

// The geometry's triangles with the walkable ones marked (area 0; steeper ones are left out of the mesh).
struct marked_triangles {
    std::vector<int> indices;
    std::vector<unsigned char> areas;

    marked_triangles(const nav_geometry& geometry, const rcConfig& cfg) {
        const std::vector<float>& verts = geometry.vertices();
        const int vert_count = static_cast<int>(verts.size() / 3);
        const int tri_count = static_cast<int>(geometry.triangle_count());
        // Recast writes only the triangles it finds walkable, so the rest must start at 0, its
        // unwalkable area. Those are still rasterised and so stand as obstacles.
        areas.assign(static_cast<std::size_t>(tri_count), 0);
        indices.resize(static_cast<std::size_t>(vert_count));
        // Vertices are not shared between triangles, so the index list just counts up.
        for (int i = 0; i < vert_count; ++i) indices[static_cast<std::size_t>(i)] = i;
        rcContext ctx(false);
        rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, verts.data(), vert_count, indices.data(), tri_count,
                                areas.data());
    }
};

// Builds the tiles side by side, on up to four threads.
void build_tiles(std::vector<tile_job>& jobs) {
    std::atomic<std::size_t> next{0};
    auto work = [&] {
        // The shared counter hands each job to one thread, and a job writes only its own fields.
        // The result is not needed here because a failure stays in the job.
        for (std::size_t i = next++; i < jobs.size(); i = next++) jobs[i].build();
    };
    // The calling thread works too, hence the two subtractions: 8 hardware threads and 6 jobs give
    // min(7, 3) = 3 helpers. An unknown thread count reads as 0 and gives none. The job list must
    // not be empty, or the second subtraction would wrap.
    const unsigned helpers = std::min<unsigned>(std::max(1u, std::thread::hardware_concurrency()) - 1,
                                                static_cast<unsigned>(std::min<std::size_t>(jobs.size(), 4)) - 1);
    std::vector<std::thread> threads;
    for (unsigned i = 0; i < helpers; ++i) threads.emplace_back(work);
    work();
    // The helpers hold references to this function's locals, so they have to end before it
    // returns.
    for (std::thread& t : threads) t.join();
}

// Hands the built tiles to the mesh, in tile order, so the result does not depend on timing. Logs the first failure
// (of a tile's build or of adding it); every tile's data is taken or freed either way. The count of tiles added, or
// -1 after a failure.
int add_tiles(dtNavMesh& mesh, std::vector<tile_job>& jobs) {
    bool broken = false;
    int added = 0;
    for (tile_job& j : jobs) {
        if (!broken && j.failed != nullptr) {
            fail(j.failed);
            broken = true;
        }
        if (j.data == nullptr) continue;
        // DT_TILE_FREE_DATA passes ownership to the mesh, but only if addTile succeeds; otherwise
        // the block is still ours and is freed below. After a first failure the remaining tiles
        // take that branch as well.
        if (!broken && !dtStatusFailed(mesh.addTile(j.data, j.size, DT_TILE_FREE_DATA, 0, nullptr))) {
            ++added;
        } else {
            if (!broken) fail("adding a tile");
            broken = true;
            dtFree(j.data);
        }
        j.data = nullptr;
    }
    return broken ? -1 : added;
}

// Frees what tiles built, for a mesh that could not take them.
void drop_tiles(std::vector<tile_job>& jobs) {
    for (tile_job& j : jobs) {
        if (j.data != nullptr) dtFree(j.data);
        j.data = nullptr;
    }
}

} // namespace

std::unique_ptr<nav_mesh_data> nav_mesh_data::build(const nav_geometry& geometry, const nav_build_settings& s) {
    if (geometry.empty()) {
        log::warning("navigation mesh: nothing to build it from");
        return nullptr;
    }
    const std::vector<float>& verts = geometry.vertices();
    const rcConfig cfg = recast_config(s, verts);
    const tile_grid tiles(cfg);
    // A polygon reference has 32 bits, and Detour wants at least 10 of them for its salt, which
    // leaves 22 for tile and polygon together. At 14 tile bits, 8 remain: 256 polygons in a tile.
    if (tiles.bits > 14) {
        fail("the tile count (the level is too large for its cell size)");
        return nullptr;
    }
    const marked_triangles triangles(geometry, cfg);

    std::vector<tile_job> jobs;
    // The jobs keep addresses of verts, triangles and s, which all live to the end of this
    // function.
    for (int z = 0; z < tiles.z; ++z)
        for (int x = 0; x < tiles.x; ++x) jobs.push_back({&verts, &triangles.indices, &triangles.areas, &s, cfg, x, z});
    build_tiles(jobs);

    std::unique_ptr<nav_mesh_data> out(new nav_mesh_data(s));
    dtNavMeshParams params{};
    std::copy(cfg.bmin, cfg.bmin + 3, params.orig);
    // Has to equal the tile width used in tile_config, with the same origin, or tiles would be
    // looked up in the wrong squares.
    params.tileWidth = params.tileHeight = static_cast<float>(tile_cells) * cfg.cs;
    // Six tiles take 3 bits: room for 8 tiles of up to 2^19 polygons each.
    params.maxTiles = 1 << tiles.bits;
    params.maxPolys = 1 << (22 - tiles.bits);
    if (dtStatusFailed(out->detour_->mesh->init(&params))) {
        fail("the mesh");
        drop_tiles(jobs);
        return nullptr;
    }
    const int added = add_tiles(*out->detour_->mesh, jobs);
    // add_tiles has already logged the step and freed or handed over the data, so nothing is left
    // to drop.
    if (added < 0) return nullptr;
    if (added == 0) {
        log::warning("navigation mesh: no walkable surface");
        return nullptr;
    }
    if (dtStatusFailed(out->detour_->query->init(out->detour_->mesh, max_search_nodes))) {
        fail("the search");
        return nullptr;
    }
    return out;
}

int nav_mesh_data::polygon_count() const {
    const dtNavMesh& m = *detour_->mesh;
    int count = 0;
    // The slots are rounded up to a power of two and tiles without ground are not added, so some
    // have no header.
    for (int i = 0; i < m.getMaxTiles(); ++i)
        if (const dtMeshTile* tile = m.getTile(i); tile != nullptr && tile->header != nullptr)
            count += tile->header->polyCount;
    return count;
}

nav_mesh_hit nav_mesh_data::sample_position(vec3 source, float max_distance, std::int32_t area_mask) const {
    // Written as a negation so that a NaN distance is turned away along with negative ones.
    if (!(max_distance >= 0)) return {source, 0, false};
    // Detour clamps the search box to the mesh; an infinite one would not survive its arithmetic.
    const float reach = std::min(max_distance, 1e7f);
    const dtQueryFilter filter = filter_for(area_mask);
    const float extents[3] = {reach, reach, reach};
    dtPolyRef ref = 0;
    vec3 nearest;
    // Detour reports success with a reference of 0 when no polygon lies in the box, so both are
    // checked.
    if (dtStatusFailed(detour_->query->findNearestPoly(floats(source), extents, &filter, &ref, &nearest.x)) || ref == 0)
        return {source, 0, false};
    const float distance = vec3::distance(source, nearest);
    // The box reaches further at its corners than the distance allows: with a limit of 1, a point
    // 0.9 away along both x and z is in the box but 1.27 m off.
    if (distance > max_distance) return {source, 0, false};
    return {nearest, distance, true};
}

namespace {

// refs below reads the corridor's storage as Detour references, which needs the sizes to agree.
static_assert(sizeof(nav_corridor::polygon) == sizeof(dtPolyRef), "corridor polygons are Detour references");

// Moves along the surface from the corridor's polygon `ref` at `from` towards `to`; the polygons walked in
// `visited`. False where the walk does not reach `to` (across: height is the surface's, not the point's).
constexpr int max_visited = 16;
constexpr float reach_tolerance = 1e-3f; // metres across

bool walk(const dtNavMeshQuery& q, const dtQueryFilter& filter, dtPolyRef ref, vec3 from, vec3 to,
          std::array<dtPolyRef, max_visited>& visited, int& count) {
    vec3 reached;
    count = 0;
    if (dtStatusFailed(q.moveAlongSurface(ref, floats(from), floats(to), &filter, &reached.x, visited.data(), &count,
                                          max_visited)) ||
        count == 0)
        return false;
    // The move stops at walls, so a reached point away from the goal means the goal is blocked or
    // off the mesh. The squares are compared to spare the root.
    const float dx = reached.x - to.x, dz = reached.z - to.z;
    return dx * dx + dz * dz <= reach_tolerance * reach_tolerance;
}

dtPolyRef* refs(nav_corridor& c) { return reinterpret_cast<dtPolyRef*>(c.polygons.data()); }

} // namespace

bool nav_mesh_data::surface_height(vec3 point, std::int32_t area_mask, nav_corridor& c, float& height) const {
    // References mean something only on the mesh they came from, and the corridor was found under
    // one mask; otherwise it is left alone and the plain lookup answers.
    if (!c.empty() && c.mesh == serial_ && c.area_mask == area_mask) {
        const dtQueryFilter filter = filter_for(area_mask);
        const dtNavMeshQuery& q = *detour_->query;
        std::array<dtPolyRef, max_visited> visited{};
        int walked = 0;
        if (walk(q, filter, refs(c)[0], c.position, point, visited, walked)) {
            // Joins the walked polygons to the front: corridor A B C D with A B walked becomes B C
            // D, while a side step A X gives X A B C D. Either way the first polygon is the one
            // the point now stands on.
            c.count = dtMergeCorridorStartMoved(refs(c), c.count, static_cast<int>(c.polygons.size()), visited.data(),
                                                walked);
            if (!dtStatusFailed(q.getPolyHeight(refs(c)[0], floats(point), &height))) {
                c.position = {point.x, height, point.z};
                return true;
            }
        }
        // The agent has left the corridor, so it is dropped and the next follow_path searches
        // afresh.
        c.clear();
    }
    return surface_height(point, area_mask, height);
}

bool nav_mesh_data::surface_height(vec3 point, std::int32_t area_mask, float& height) const {
    const dtQueryFilter filter = filter_for(area_mask);
    // Half sizes of the box: a point further from the mesh than the agent's radius across or its
    // height up or down is reported as off it.
    const float extents[3] = {settings_.agent_radius, settings_.agent_height, settings_.agent_radius};
    dtPolyRef ref = 0;
    vec3 nearest;
    const dtNavMeshQuery& q = *detour_->query;
    if (dtStatusFailed(q.findNearestPoly(floats(point), extents, &filter, &ref, &nearest.x)) || ref == 0) return false;
    // Read at the nearest point, since the asked one may lie beside the polygon, where it has no
    // height.
    return !dtStatusFailed(q.getPolyHeight(ref, &nearest.x, &height));
}

bool nav_mesh_data::calculate_path(vec3 from, vec3 to, std::int32_t area_mask, nav_path& out) const {
    return search(from, to, area_mask, out, nullptr);
}

bool nav_mesh_data::plan_path(vec3 from, vec3 to, std::int32_t area_mask, nav_path& out, nav_corridor& c) const {
    return search(from, to, area_mask, out, &c);
}

bool nav_mesh_data::follow_path(vec3 from, vec3 to, std::int32_t area_mask, float keep_radius, nav_path& out,
                                nav_corridor& c) const {
    // The distance is measured from the target of the last search and not from the previous call,
    // so a slow drift adds up: with keep_radius 2 and steps of 0.5 m, the fifth step searches
    // again.
    if (c.empty() || c.mesh != serial_ || c.area_mask != area_mask || vec3::distance(to, c.searched_target) > keep_radius)
        return search(from, to, area_mask, out, &c);
    const dtQueryFilter filter = filter_for(area_mask);
    const dtNavMeshQuery& q = *detour_->query;
    const int capacity = static_cast<int>(c.polygons.size());
    std::array<dtPolyRef, max_visited> visited{};
    int walked = 0;
    float start_height = 0, end_height = 0;
    // Falling back is possible at any point below, even with the corridor half updated, because
    // search clears it first.
    if (!walk(q, filter, refs(c)[0], c.position, from, visited, walked)) return search(from, to, area_mask, out, &c);
    c.count = dtMergeCorridorStartMoved(refs(c), c.count, capacity, visited.data(), walked);
    // The last polygon is looked up after the start was merged, since that changes the count: a
    // corridor of A alone becomes X A when the agent steps to X.
    if (!walk(q, filter, refs(c)[c.count - 1], c.end, to, visited, walked)) return search(from, to, area_mask, out, &c);
    // The same at the far end: A B C with C D walked becomes A B C D, and with C B walked it
    // shrinks to A B.
    c.count = dtMergeCorridorEndMoved(refs(c), c.count, capacity, visited.data(), walked);
    // walk compares only across, so the heights of both ends are taken from the surface here.
    if (dtStatusFailed(q.getPolyHeight(refs(c)[0], floats(from), &start_height)) ||
        dtStatusFailed(q.getPolyHeight(refs(c)[c.count - 1], floats(to), &end_height)))
        return search(from, to, area_mask, out, &c);
    c.position = {from.x, start_height, from.z};
    c.end = {to.x, end_height, to.z};
    out.clear();
    if (!straighten(c.position, c.end, refs(c), c.count, out)) {
        c.clear();
        return false;
    }
    // search keeps only corridors that reach their target, and the end has just been walked to the
    // new one.
    out.status = nav_path_status::complete;
    return true;
}

// Appends to out, so callers clear it first. When the corners outnumber max_corners Detour still
// reports success, and the path holds the first ones.
bool nav_mesh_data::straighten(vec3 start, vec3 end, const std::uint32_t* polygons, int count, nav_path& out) const {
    int corners = 0;
    if (dtStatusFailed(detour_->query->findStraightPath(&start.x, &end.x, polygons, count, detour_->straight.data(),
                                                        nullptr, nullptr, &corners,
                                                        static_cast<int>(nav_path::max_corners))))
        return false;
    for (int i = 0; i < corners; ++i) {
        const float* v = &detour_->straight[static_cast<std::size_t>(i) * 3];
        out.corners.push_back({v[0], v[1], v[2]});
    }
    return true;
}

bool nav_mesh_data::search(vec3 from, vec3 to, std::int32_t area_mask, nav_path& out, nav_corridor* corridor) const {
    out.clear();
    // Cleared before anything can fail, so that a failed search leaves no earlier corridor to
    // follow.
    if (corridor != nullptr) corridor->clear();
    ++searches_;
    const dtQueryFilter filter = filter_for(area_mask);
    // Ends are searched within a box of the agent's reach: a few radii across, its height up and down.
    const float across = std::max(2.0f, 4 * settings_.agent_radius);
    const float extents[3] = {across, std::max(2.0f, settings_.agent_height), across};
    const dtNavMeshQuery& q = *detour_->query;
    dtPolyRef start = 0, end = 0;
    vec3 start_point, end_point;
    if (dtStatusFailed(q.findNearestPoly(floats(from), extents, &filter, &start, &start_point.x)) || start == 0 ||
        dtStatusFailed(q.findNearestPoly(floats(to), extents, &filter, &end, &end_point.x)) || end == 0)
        return false;
    int count = 0;
    const dtStatus found = q.findPath(start, end, &start_point.x, &end_point.x, &filter, detour_->polygons.data(),
                                      &count, max_path_polygons);
    if (dtStatusFailed(found) || count == 0) return false;
    // Detour also succeeds when it runs out of nodes or finds the target cut off, and then returns
    // the way to the polygon that came closest. Such a path is told apart by its last polygon and
    // the partial flag.
    const bool complete =
        detour_->polygons[static_cast<std::size_t>(count - 1)] == end && !dtStatusDetail(found, DT_PARTIAL_RESULT);
    if (!complete) {
        // The end of a partial path is the point of its last polygon nearest to the asked end.
        if (dtStatusFailed(q.closestPointOnPoly(detour_->polygons[static_cast<std::size_t>(count - 1)], &end_point.x,
                                                &end_point.x, nullptr)))
            return false;
    }
    if (!straighten(start_point, end_point, detour_->polygons.data(), count, out)) return false;
    out.status = complete ? nav_path_status::complete : nav_path_status::partial;
    // Only a path that reaches its target is kept to follow; a partial one is searched again each time.
    if (corridor != nullptr && complete) {
        // Sized to the maximum and not to count, because the merges take the vector's size as the
        // room they may grow into. A reused corridor does not allocate again.
        if (corridor->polygons.size() < static_cast<std::size_t>(max_path_polygons))
            corridor->polygons.resize(static_cast<std::size_t>(max_path_polygons));
        std::copy(detour_->polygons.begin(), detour_->polygons.begin() + count, corridor->polygons.begin());
        corridor->count = count;
        corridor->position = start_point;
        corridor->end = end_point;
        // The target as asked, not the point on the mesh, as follow_path compares it with the next
        // asked target.
        corridor->searched_target = to;
        corridor->mesh = serial_;
        corridor->area_mask = area_mask;
    }
    return true;
}

} // namespace engine
