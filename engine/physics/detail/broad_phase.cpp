#include "engine/physics/detail/broad_phase.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr float coordinate_limit = 1e7f; // cells beyond this are clamped (and hash together)
constexpr std::uint32_t no_index = 0xffffffffu;
// Recent and removed items gathered before the main grid is built again: a few always, a share of a large grid (so
// that a burst of insertions costs O(1) each; the recent items have their own small grid meanwhile).
constexpr std::size_t gather_floor = 32;

// Buckets for a grid of this many cell entries: sparse, so that few items of other cells share one.
std::size_t buckets_for(std::size_t entries) {
    std::size_t buckets = 16;
    while (buckets < entries * 8) buckets *= 2;
    return buckets;
}

template <class R>
std::size_t cells_in(const R& r) {
    return static_cast<std::size_t>(r.hi[0] - r.lo[0] + 1) * static_cast<std::size_t>(r.hi[1] - r.lo[1] + 1) *
           static_cast<std::size_t>(r.hi[2] - r.lo[2] + 1);
}
} // namespace

void broad_phase::set_cell_size(float metres) {
    if (!(metres > 0.01f) || !std::isfinite(metres)) return;
    cell_ = metres;
    inverse_cell_ = 1.0f / metres;
}

std::int32_t broad_phase::cell_coordinate(float v) const {
    float c = std::floor(v * inverse_cell_);
    if (!(c >= -coordinate_limit)) c = -coordinate_limit;
    if (!(c <= coordinate_limit)) c = coordinate_limit;
    return static_cast<std::int32_t>(c);
}

broad_phase::cell_range broad_phase::range_of(const aabb& box) const {
    cell_range r;
    std::int64_t cells = 1;
    for (std::size_t i = 0; i < 3; ++i) {
        r.lo[i] = cell_coordinate(box.lo[i]);
        r.hi[i] = cell_coordinate(box.hi[i]);
        cells *= static_cast<std::int64_t>(r.hi[i]) - r.lo[i] + 1;
    }
    r.oversize = cells > max_cells_per_item;
    return r;
}

std::uint32_t broad_phase::bucket_of(std::uint32_t mask, std::int32_t x, std::int32_t y, std::int32_t z) {
    const std::uint32_t h = (static_cast<std::uint32_t>(x) * 73856093u) ^ (static_cast<std::uint32_t>(y) * 19349663u) ^
                            (static_cast<std::uint32_t>(z) * 83492791u);
    return (h ^ (h >> 16)) & mask;
}

void broad_phase::new_query() {
    if (++stamp_ == 0) {
        std::fill(stamps_.begin(), stamps_.end(), 0u);
        stamp_ = 1;
    }
}

bool broad_phase::first_visit(std::uint32_t item) {
    if (stamps_[item] == stamp_) return false;
    stamps_[item] = stamp_;
    return true;
}

void broad_phase::grow(std::uint32_t item) {
    if (item < where_.size()) return;
    const std::size_t n = static_cast<std::size_t>(item) + 1;
    where_.resize(n, place::none);
    list_index_.resize(n, no_index);
    member_index_.resize(n, no_index);
    ranges_.resize(n);
    recent_boxes_.resize(n);
    recent_first_.resize(n, no_index);
    for (auto& at : bound_at_) at.resize(n, no_index);
    stamps_.resize(n, 0u);
}

void broad_phase::push(std::vector<std::uint32_t>& list, std::uint32_t item, place p) {
    list_index_[item] = static_cast<std::uint32_t>(list.size());
    list.push_back(item);
    where_[item] = p;
    if (p == place::recent) recent_built_ = false;
}

// Out of its list (recent or oversize) or out of the built grid; stays a member.
void broad_phase::take_out(std::uint32_t item) {
    const place p = where_[item];
    if (p == place::recent || p == place::oversize) {
        std::vector<std::uint32_t>& list = p == place::recent ? recent_ : oversize_;
        if (p == place::recent && recent_first_[item] != no_index) unlink(item);
        const std::uint32_t at = list_index_[item];
        list[at] = list.back();
        list_index_[list[at]] = at;
        list.pop_back();
        list_index_[item] = no_index;
        if (p == place::recent) {
            recent_built_ = false;
            // The last item took its place in the list: its entries move to keep the buckets in list order.
            const std::uint32_t moved = at < list.size() ? list[at] : no_index;
            if (moved != no_index && recent_first_[moved] != no_index) {
                unlink(moved);
                link(moved, recent_boxes_[moved]);
            }
        }
    } else if (p == place::gridded) {
        --gridded_;
        ++stale_;
    }
    where_[item] = place::none;
}

bool broad_phase::same_cells(const cell_range& a, const cell_range& b) {
    if (a.oversize || b.oversize) return false;
    for (std::size_t i = 0; i < 3; ++i)
        if (a.lo[i] != b.lo[i] || a.hi[i] != b.hi[i]) return false;
    return true;
}

bool broad_phase::fits(std::uint32_t item, const aabb& box) const {
    const cell_range now = range_of(box);
    if (where_[item] == place::oversize) return now.oversize;
    if (where_[item] != place::gridded || now.oversize) return false;
    if (!same_cells(now, ranges_[item])) return false;
    // Inside the same cells; the grid's extent must still hold it for the clipped walks.
    const aabb& ext = main_.extent;
    return box.lo.x >= ext.lo.x && box.lo.y >= ext.lo.y && box.lo.z >= ext.lo.z && box.hi.x <= ext.hi.x &&
           box.hi.y <= ext.hi.y && box.hi.z <= ext.hi.z;
}

void broad_phase::update(std::uint32_t item, const aabb& box) {
    grow(item);
    if (!box.finite()) {
        remove(item);
        return;
    }
    if (where_[item] != place::none) {
        if (where_[item] == place::recent) {
            recent_built_ = false;
            if (recent_first_[item] != no_index) {
                // Still in the same cells: its entries stay as they are, in the same place of their buckets' lists
                // (walking a crowded bucket to relink it cost as much as the crowd).
                if (same_cells(range_of(box), ranges_[item])) {
                    recent_boxes_[item] = box;
                    bound(item);
                    recent_cells_.extent = recent_cells_.extent.merged(box);
                    return;
                }
                unlink(item);
            }
            link(item, box);
            return;
        }
        if (fits(item, box)) return;
        take_out(item);
    } else {
        member_index_[item] = static_cast<std::uint32_t>(members_.size());
        members_.push_back(item);
    }
    if (range_of(box).oversize) {
        push(oversize_, item, place::oversize);
    } else {
        push(recent_, item, place::recent);
        link(item, box);
    }
}

bool broad_phase::outer(int face, std::uint32_t a, std::uint32_t b) const {
    const aabb& x = recent_boxes_[a];
    const aabb& y = recent_boxes_[b];
    const auto f = static_cast<std::size_t>(face % 3);
    return face < 3 ? x.lo[f] < y.lo[f] : x.hi[f] > y.hi[f];
}

// Moves the entry at `at` up or down until its face's heap is in order again.
void broad_phase::sift(int face, std::uint32_t at) {
    std::vector<std::uint32_t>& h = bounds_[face];
    std::vector<std::uint32_t>& where = bound_at_[face];
    const std::uint32_t item = h[at];
    while (at > 0) {
        const std::uint32_t up = (at - 1) / 2;
        if (!outer(face, item, h[up])) break;
        h[at] = h[up];
        where[h[at]] = at;
        at = up;
    }
    const auto n = static_cast<std::uint32_t>(h.size());
    for (;;) {
        std::uint32_t child = 2 * at + 1;
        if (child >= n) break;
        if (child + 1 < n && outer(face, h[child + 1], h[child])) ++child;
        if (!outer(face, h[child], item)) break;
        h[at] = h[child];
        where[h[at]] = at;
        at = child;
    }
    h[at] = item;
    where[item] = at;
}

void broad_phase::bound(std::uint32_t item) {
    for (int f = 0; f < 6; ++f) {
        if (bound_at_[f][item] == no_index) {
            bound_at_[f][item] = static_cast<std::uint32_t>(bounds_[f].size());
            bounds_[f].push_back(item);
        }
        sift(f, bound_at_[f][item]);
    }
}

void broad_phase::unbound(std::uint32_t item) {
    for (int f = 0; f < 6; ++f) {
        const std::uint32_t at = bound_at_[f][item];
        if (at == no_index) continue;
        bound_at_[f][item] = no_index;
        const std::uint32_t last = bounds_[f].back();
        bounds_[f].pop_back();
        if (last == item) continue;
        bounds_[f][at] = last;
        sift(f, at);
    }
}

void broad_phase::clear_bounds() {
    for (int f = 0; f < 6; ++f) {
        for (std::uint32_t item : bounds_[f]) bound_at_[f][item] = no_index;
        bounds_[f].clear();
    }
}

aabb broad_phase::bounds_extent() const {
    aabb e;
    for (std::size_t f = 0; f < 3; ++f) {
        e.lo[f] = recent_boxes_[bounds_[f].front()].lo[f];
        e.hi[f] = recent_boxes_[bounds_[f + 3].front()].hi[f];
    }
    return e;
}

// Lists a recent item in the cells its bounds touch (one entry per bucket), each bucket kept in list order.
void broad_phase::link(std::uint32_t item, const aabb& box) {
    const cell_range r = range_of(box);
    if (r.oversize) { // moved to the oversize list at maintain()
        recent_oversize_ = true;
        return;
    }
    live_grid& g = recent_cells_;
    // More cells than buckets: spread them first, so that a burst of links (every body of a large field moving at
    // once) walks short buckets. maintain() sets the count a build would use before any query.
    if (g.cells + cells_in(r) > g.head.size()) rehash_recent(buckets_for(g.cells + cells_in(r)));
    ranges_[item] = r;
    recent_boxes_[item] = box;
    bound(item);
    g.extent = g.linked == 0 ? box : g.extent.merged(box);
    ++g.linked;
    g.cells += cells_in(r);
    const std::uint32_t rank = list_index_[item];
    std::uint32_t last_of_item = no_index;
    for (std::int32_t x = r.lo[0]; x <= r.hi[0]; ++x)
        for (std::int32_t y = r.lo[1]; y <= r.hi[1]; ++y)
            for (std::int32_t z = r.lo[2]; z <= r.hi[2]; ++z) {
                const std::uint32_t b = bucket_of(g.mask, x, y, z);
                std::uint32_t before = no_index, at = g.head[b];
                while (at != no_index && list_index_[g.entries[at].item] < rank) {
                    before = at;
                    at = g.entries[at].next;
                }
                if (at != no_index && g.entries[at].item == item) continue; // two of its cells share the bucket
                std::uint32_t e = g.free;
                if (e != no_index) {
                    g.free = g.entries[e].next;
                } else {
                    e = static_cast<std::uint32_t>(g.entries.size());
                    g.entries.push_back({});
                }
                g.entries[e] = {item, at, no_index, b};
                (before == no_index ? g.head[b] : g.entries[before].next) = e;
                if (last_of_item == no_index)
                    recent_first_[item] = e;
                else
                    g.entries[last_of_item].next_of_item = e;
                last_of_item = e;
            }
}

void broad_phase::unlink(std::uint32_t item) {
    live_grid& g = recent_cells_;
    for (std::uint32_t e = recent_first_[item]; e != no_index;) {
        const std::uint32_t b = g.entries[e].bucket;
        std::uint32_t before = no_index, at = g.head[b];
        while (at != e) {
            before = at;
            at = g.entries[at].next;
        }
        (before == no_index ? g.head[b] : g.entries[before].next) = g.entries[e].next;
        const std::uint32_t next = g.entries[e].next_of_item;
        g.entries[e].next = g.free;
        g.free = e;
        e = next;
    }
    recent_first_[item] = no_index;
    unbound(item);
    --g.linked;
    g.cells -= cells_in(ranges_[item]);
}

// Lists every linked recent item again over `buckets` buckets (storage reused).
void broad_phase::rehash_recent(std::size_t buckets) {
    live_grid& g = recent_cells_;
    g.mask = static_cast<std::uint32_t>(buckets - 1);
    g.head.assign(buckets, no_index);
    g.entries.clear();
    g.free = no_index;
    g.cells = 0;
    g.linked = 0;
    for (std::uint32_t item : recent_) {
        if (recent_first_[item] == no_index) continue;
        recent_first_[item] = no_index;
        link(item, recent_boxes_[item]);
    }
}

void broad_phase::remove(std::uint32_t item) {
    if (!contains(item)) return;
    take_out(item);
    const std::uint32_t at = member_index_[item];
    members_[at] = members_.back();
    member_index_[members_[at]] = at;
    members_.pop_back();
    member_index_[item] = no_index;
}

void broad_phase::maintain(std::span<const aabb> boxes, bool eager) {
    if (eager ? !recent_.empty() || stale_ > gridded_ / 4
              : recent_.size() > gather_floor + gridded_ / 4 || stale_ > gather_floor + gridded_ / 4) {
        rebuild(boxes);
        return;
    }
    if (recent_built_) return;
    // Recent items that grew past the cell limit go to the oversize list; the others stay in their small grid.
    if (recent_oversize_)
        for (std::size_t i = recent_.size(); i-- > 0;) {
            const std::uint32_t item = recent_[i];
            if (!range_of(boxes[item]).oversize) continue;
            take_out(item);
            push(oversize_, item, place::oversize);
        }
    recent_oversize_ = false;
    live_grid& g = recent_cells_;
    if (buckets_for(g.cells) != g.head.size()) rehash_recent(buckets_for(g.cells));
    if (g.linked > 0) g.extent = bounds_extent();
    g.any = g.linked > 0;
    recent_built_ = true;
}

void broad_phase::build(cell_grid& into, std::span<const std::uint32_t> list, std::span<const aabb> boxes) {
    into.any = false;
    std::size_t entries = 0;
    for (std::uint32_t item : list) {
        const aabb& b = boxes[item];
        const cell_range r = range_of(b);
        entries += cells_in(r);
        into.extent = into.any ? into.extent.merged(b) : b;
        into.any = true;
    }
    const std::size_t buckets = buckets_for(entries);
    into.mask = static_cast<std::uint32_t>(buckets - 1);
    scratch_.clear();
    for (std::uint32_t item : list) {
        const cell_range r = range_of(boxes[item]);
        for (std::int32_t x = r.lo[0]; x <= r.hi[0]; ++x)
            for (std::int32_t y = r.lo[1]; y <= r.hi[1]; ++y)
                for (std::int32_t z = r.lo[2]; z <= r.hi[2]; ++z)
                    scratch_.push_back(static_cast<std::uint64_t>(bucket_of(into.mask, x, y, z)) << 32 | item);
    }
    // Counting sort by bucket keeps items in list order within a bucket.
    into.start.assign(buckets + 1, 0u);
    for (std::uint64_t e : scratch_) ++into.start[static_cast<std::size_t>(e >> 32) + 1];
    for (std::size_t b = 0; b < buckets; ++b) into.start[b + 1] += into.start[b];
    into.items.resize(scratch_.size());
    // start doubles as the write cursor, then is shifted back.
    for (std::uint64_t e : scratch_) {
        const auto b = static_cast<std::size_t>(e >> 32);
        into.items[into.start[b]++] = static_cast<std::uint32_t>(e & 0xffffffffu);
    }
    for (std::size_t b = buckets; b > 0; --b) into.start[b] = into.start[b - 1];
    into.start[0] = 0;
}

void broad_phase::rebuild(std::span<const aabb> boxes) {
    // Every member that is not oversize goes into the main grid, in index order within a bucket.
    std::sort(members_.begin(), members_.end());
    for (std::uint32_t i = 0; i < members_.size(); ++i) member_index_[members_[i]] = i;
    for (std::uint32_t item : recent_) {
        list_index_[item] = no_index;
        recent_first_[item] = no_index;
    }
    recent_.clear();
    clear_bounds();
    live_grid& g = recent_cells_;
    // Empty again: back to the fewest buckets (the storage stays), so that the next rebuild clears only those.
    g.mask = 15;
    g.head.assign(16, no_index);
    g.entries.clear();
    g.free = no_index;
    g.cells = 0;
    g.linked = 0;
    g.any = false;
    recent_built_ = true;
    recent_oversize_ = false;
    gridded_ = 0;
    stale_ = 0;
    gridded_list_.clear();
    for (std::uint32_t item : members_) {
        if (where_[item] == place::oversize) continue;
        const cell_range r = range_of(boxes[item]);
        if (r.oversize) { // grew past the limit while it waited
            push(oversize_, item, place::oversize);
            continue;
        }
        ranges_[item] = r;
        where_[item] = place::gridded;
        ++gridded_;
        gridded_list_.push_back(item);
    }
    build(main_, gridded_list_, boxes);
}

} // namespace engine
