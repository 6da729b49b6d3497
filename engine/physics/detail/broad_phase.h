#pragma once
// Hashed uniform grid over colliders' bounds, kept up to date item by item. Each gridded item is listed in every
// cell its bounds touch (cells hash into a fixed number of buckets, so a bucket may also list items of other cells:
// candidates are always checked against their bounds by the caller). Items touching more than `max_cells_per_item`
// cells (ground planes, huge triggers) go to a short list every query visits.
//
// Changes cost what they touch: an item that moves within its cells stays; one that leaves them, or is new, joins
// the recent items, which have a small grid of their own (kept up to date item by item as they move: a move costs
// the cells it leaves and enters and log(count) for their bounds, not the count of recent items) until enough have
// gathered, and then the main grid is built again once (so that a burst of N insertions costs O(N) in all); a removed
// item only stops being reported. Storage is reused: nothing is allocated once the lists have grown to the scene's
// size.
#include <cstdint>
#include <span>
#include <vector>

#include "engine/physics/shape.h"

namespace engine {

class broad_phase {
public:
    static constexpr int max_cells_per_item = 64;
    static constexpr int max_ray_cells = 4096; // longer walks visit every item instead

    void set_cell_size(float metres);
    float cell_size() const { return cell_; }

    // Files an item, or files it again at new bounds (a no-op while it stays in its cells).
    void update(std::uint32_t item, const aabb& box);
    void remove(std::uint32_t item);
    bool contains(std::uint32_t item) const { return item < where_.size() && where_[item] != place::none; }
    std::size_t size() const { return members_.size(); }
    // Builds the grid again when enough recent or removed items have gathered; boxes[i] are the items' bounds.
    // Eager: whenever any have (for the grid of moving items, rebuilt at the cost of its moving items, which beats
    // visiting a recent list from every one of their queries).
    void maintain(std::span<const aabb> boxes, bool eager = false);
    void rebuild(std::span<const aabb> boxes);

    // Calls visit(item) once for each item that may overlap the box.
    template <class F>
    void query_box(const aabb& box, F&& visit);
    // Walks the cells along origin + direction * t, t in [0, max_distance], each widened by `inflate` metres; calls
    // visit(item) -> float for each item met, which returns the distance beyond which nothing is wanted any more.
    template <class F>
    void query_ray(vec3 origin, vec3 direction, float max_distance, float inflate, F&& visit);

private:
    enum class place : std::uint8_t { none, gridded, recent, oversize };
    struct cell_range {
        std::int32_t lo[3];
        std::int32_t hi[3];
        bool oversize = false;
    };
    // Items by hashed cell: bucket b lists items[start[b] .. start[b + 1]).
    struct cell_grid {
        std::uint32_t mask = 0;
        std::vector<std::uint32_t> start;
        std::vector<std::uint32_t> items; // the main grid may still list items removed or refiled since its build
        aabb extent{};                    // union of the listed items' bounds at the build
        bool any = false;
    };
    static constexpr std::uint32_t none_index = 0xffffffffu;
    // The recent items' grid, changed in place: bucket b chains its entries in recent-list order, as a build of the
    // same items would list them, so that queries meet candidates in the same order either way.
    struct live_grid {
        struct entry {
            std::uint32_t item, next, next_of_item, bucket;
        };
        std::uint32_t mask = 15;
        std::vector<std::uint32_t> head = std::vector<std::uint32_t>(16, none_index);
        std::vector<entry> entries;
        std::uint32_t free = none_index;
        std::size_t cells = 0;  // cells the linked items cover (the bucket count follows it as a build's does)
        std::size_t linked = 0; // items linked
        aabb extent{};          // union of the linked items' bounds (exact after maintain())
        bool any = false;
    };
    void link(std::uint32_t item, const aabb& box);
    void unlink(std::uint32_t item);
    void rehash_recent(std::size_t buckets);
    // The linked items' outermost bounds: one heap per face of the extent (lo x, y, z, then hi x, y, z), so that a
    // move costs log(linked) per face and maintain() reads the extent off the tops instead of summing every item.
    bool outer(int face, std::uint32_t a, std::uint32_t b) const;
    void sift(int face, std::uint32_t at);
    void bound(std::uint32_t item);   // joins the heaps, or is placed again at its new bounds
    void unbound(std::uint32_t item); // leaves them
    void clear_bounds();
    aabb bounds_extent() const;
    void build(cell_grid& into, std::span<const std::uint32_t> list, std::span<const aabb> boxes);
    template <class G, class F>
    void box_in(const G& grid, const aabb& box, F& visit);
    template <class G, class F>
    void ray_in(const G& grid, vec3 origin, vec3 direction, float& limit, float inflate, F& visit);
    std::int32_t cell_coordinate(float v) const;
    cell_range range_of(const aabb& box) const;
    bool fits(std::uint32_t item, const aabb& box) const;
    static bool same_cells(const cell_range& a, const cell_range& b); // both within the cell limit
    static std::uint32_t bucket_of(std::uint32_t mask, std::int32_t x, std::int32_t y, std::int32_t z);
    void grow(std::uint32_t item);
    void take_out(std::uint32_t item);
    void push(std::vector<std::uint32_t>& list, std::uint32_t item, place p);
    bool first_visit(std::uint32_t item);
    void new_query();
    template <class F>
    void visit_list(const std::vector<std::uint32_t>& list, F& visit);
    template <class F>
    void visit_bucket(const cell_grid& grid, std::uint32_t bucket, F& visit);
    template <class F>
    void visit_bucket(const live_grid& grid, std::uint32_t bucket, F& visit);

    float cell_ = 4.0f;
    float inverse_cell_ = 0.25f;
    cell_grid main_;
    live_grid recent_cells_;
    bool recent_built_ = true;     // recent_cells_ lists exactly recent_ as they are now, its extent exact
    bool recent_oversize_ = false; // a recent item grew past the cell limit: maintain() moves it to oversize_
    std::vector<std::uint32_t> oversize_;
    std::vector<std::uint32_t> recent_;  // filed since the last build of the main grid
    std::vector<std::uint32_t> members_; // every filed item, for the walks that visit all
    // Per item:
    std::vector<place> where_;
    std::vector<std::uint32_t> list_index_;   // in recent_ or oversize_
    std::vector<std::uint32_t> member_index_; // in members_
    std::vector<cell_range> ranges_;          // cells in the main grid while gridded, in recent_cells_ while linked
    std::vector<aabb> recent_boxes_;          // bounds while linked in recent_cells_
    std::vector<std::uint32_t> recent_first_; // first entry in recent_cells_, none_index while not linked
    std::vector<std::uint32_t> bounds_[6];    // linked items, a heap per face with the outermost first
    std::vector<std::uint32_t> bound_at_[6];  // per item: its place in bounds_[face], none_index while out
    std::vector<std::uint32_t> stamps_;
    std::uint32_t stamp_ = 0;
    std::size_t gridded_ = 0;                 // items in the built grid
    std::size_t stale_ = 0;                   // built entries of items removed or refiled since
    std::vector<std::uint64_t> scratch_;      // (bucket << 32 | item) while building
    std::vector<std::uint32_t> gridded_list_; // while building the main grid
};

// ---- templates ---------------------------------------------------------------------------------------------------

template <class F>
void broad_phase::visit_list(const std::vector<std::uint32_t>& list, F& visit) {
    for (std::size_t i = 0; i < list.size(); ++i)
        if (first_visit(list[i])) visit(list[i]);
}

template <class F>
void broad_phase::visit_bucket(const cell_grid& grid, std::uint32_t bucket, F& visit) {
    for (std::uint32_t i = grid.start[bucket]; i < grid.start[bucket + 1]; ++i) {
        const std::uint32_t item = grid.items[i];
        if (where_[item] != place::none && first_visit(item)) visit(item);
    }
}

template <class F>
void broad_phase::visit_bucket(const live_grid& grid, std::uint32_t bucket, F& visit) {
    for (std::uint32_t e = grid.head[bucket]; e != none_index; e = grid.entries[e].next) {
        const std::uint32_t item = grid.entries[e].item;
        if (where_[item] != place::none && first_visit(item)) visit(item);
    }
}

template <class G, class F>
void broad_phase::box_in(const G& grid, const aabb& box, F& visit) {
    if (!grid.any || !box.overlaps(grid.extent)) return;
    const aabb clipped{vec3::max(box.lo, grid.extent.lo), vec3::min(box.hi, grid.extent.hi)};
    const cell_range r = range_of(clipped);
    if (r.oversize) {
        visit_list(members_, visit);
        return;
    }
    for (std::int32_t x = r.lo[0]; x <= r.hi[0]; ++x)
        for (std::int32_t y = r.lo[1]; y <= r.hi[1]; ++y)
            for (std::int32_t z = r.lo[2]; z <= r.hi[2]; ++z) visit_bucket(grid, bucket_of(grid.mask, x, y, z), visit);
}

template <class F>
void broad_phase::query_box(const aabb& box, F&& visit) {
    new_query();
    visit_list(oversize_, visit);
    if (recent_built_)
        box_in(recent_cells_, box, visit);
    else
        visit_list(recent_, visit);
    box_in(main_, box, visit);
}

template <class G, class F>
void broad_phase::ray_in(const G& grid, vec3 origin, vec3 direction, float& limit, float inflate, F& visit) {
    if (!grid.any) return;
    // Clip the walk to the grid's extent (grown by the inflation).
    const aabb ext = grid.extent.expanded(inflate);
    float t0 = 0, t1 = limit;
    for (std::size_t i = 0; i < 3; ++i) {
        if (direction[i] == 0) {
            if (origin[i] < ext.lo[i] || origin[i] > ext.hi[i]) return;
            continue;
        }
        float a = (ext.lo[i] - origin[i]) / direction[i];
        float b = (ext.hi[i] - origin[i]) / direction[i];
        if (a > b) std::swap(a, b);
        t0 = a > t0 ? a : t0;
        t1 = b < t1 ? b : t1;
        if (t0 > t1) return;
    }
    const int widen = static_cast<int>(inflate * inverse_cell_) + (inflate > 0 ? 1 : 0);
    const vec3 start = origin + direction * t0;
    std::int32_t cell[3] = {cell_coordinate(start.x), cell_coordinate(start.y), cell_coordinate(start.z)};
    const vec3 end = origin + direction * t1;
    std::int32_t steps = 1;
    std::int32_t step[3];
    float t_next[3], t_delta[3];
    for (std::size_t i = 0; i < 3; ++i) {
        const std::int32_t last = cell_coordinate(end[i]);
        steps += last > cell[i] ? last - cell[i] : cell[i] - last;
        if (direction[i] > 0) {
            step[i] = 1;
            t_delta[i] = cell_ / direction[i];
            t_next[i] = t0 + ((static_cast<float>(cell[i]) + 1.0f) * cell_ - start[i]) / direction[i];
        } else if (direction[i] < 0) {
            step[i] = -1;
            t_delta[i] = -cell_ / direction[i];
            t_next[i] = t0 + (static_cast<float>(cell[i]) * cell_ - start[i]) / direction[i];
        } else {
            step[i] = 0;
            t_delta[i] = t_next[i] = limit + 1.0f + t1;
        }
    }
    if (steps > max_ray_cells || widen > 3) {
        visit_list(members_, visit);
        return;
    }
    float t_cell = t0; // where the walk entered the current cell
    for (std::int32_t n = 0; n < steps && t_cell <= limit + inflate; ++n) {
        for (std::int32_t dx = -widen; dx <= widen; ++dx)
            for (std::int32_t dy = -widen; dy <= widen; ++dy)
                for (std::int32_t dz = -widen; dz <= widen; ++dz)
                    visit_bucket(grid, bucket_of(grid.mask, cell[0] + dx, cell[1] + dy, cell[2] + dz), visit);
        std::size_t axis = t_next[0] < t_next[1] ? (t_next[0] < t_next[2] ? 0 : 2) : (t_next[1] < t_next[2] ? 1 : 2);
        t_cell = t_next[axis];
        cell[axis] += step[axis];
        t_next[axis] += t_delta[axis];
    }
}

template <class F>
void broad_phase::query_ray(vec3 origin, vec3 direction, float max_distance, float inflate, F&& visit) {
    new_query();
    float limit = max_distance;
    auto narrowing = [&](std::uint32_t item) {
        const float l = visit(item);
        limit = l < limit ? l : limit;
    };
    visit_list(oversize_, narrowing);
    if (recent_built_)
        ray_in(recent_cells_, origin, direction, limit, inflate, narrowing);
    else
        visit_list(recent_, narrowing);
    ray_in(main_, origin, direction, limit, inflate, narrowing);
}

} // namespace engine
