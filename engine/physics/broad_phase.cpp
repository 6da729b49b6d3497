/*
 * Files boxes into a uniform grid whose cells are hashed to buckets. A rebuild turns usable,
 * finite boxes into cell ranges and lays the items out in one flat array sorted by bucket; boxes
 * over too many cells go to a separate list. Between rebuilds, still_fits tells whether a changed
 * box may keep its filing. A query stamp shared by new_query and first_visit lets a walk over
 * buckets take an item once.
 */
#include "engine/physics/broad_phase.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr float coordinate_limit = 1e7f; // cells beyond this are clamped (and hash together)
}

void broad_phase::set_cell_size(float metres) {
    // The negated comparison also turns away NaN. Ranges already filed keep the old cell size
    // until the next rebuild.
    if (!(metres > 0.01f) || !std::isfinite(metres)) return;
    cell_ = metres;
    inverse_cell_ = 1.0f / metres;
}

std::int32_t broad_phase::cell_coordinate(float v) const {
    // Floor, not truncation, keeps cells equal in width across zero: with cells of 2, -3 falls in
    // cell -2.
    float c = std::floor(v * inverse_cell_);
    // NaN fails this test too and lands on the lower limit, so the cast below stays within the
    // integer's range.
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
    r.filed = true;
    return r;
}

std::uint32_t broad_phase::bucket_of(std::int32_t x, std::int32_t y, std::int32_t z) const {
    // Unsigned products wrap, so negative coordinates hash without signed overflow.
    const std::uint32_t h = (static_cast<std::uint32_t>(x) * 73856093u) ^ (static_cast<std::uint32_t>(y) * 19349663u) ^
                            (static_cast<std::uint32_t>(z) * 83492791u);
    return (h ^ (h >> 16)) & bucket_mask_;
}

void broad_phase::new_query() {
    // A new stamp outdates all earlier visits without clearing them. At wrap-around the old stamps
    // are zeroed and counting restarts at 1, since 0 means never visited.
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

void broad_phase::rebuild(std::span<const aabb> boxes, std::span<const std::uint8_t> usable) {
    const std::size_t n = boxes.size();
    ranges_.assign(n, cell_range{});
    stamps_.resize(n, 0u);
    oversize_.clear();
    filed_.clear();
    any_gridded_ = false;
    std::size_t entries = 0;
    for (std::size_t i = 0; i < n; ++i) {
        if (usable[i] == 0 || !boxes[i].finite()) continue;
        cell_range r = range_of(boxes[i]);
        ranges_[i] = r;
        filed_.push_back(static_cast<std::uint32_t>(i));
        if (r.oversize) {
            oversize_.push_back(static_cast<std::uint32_t>(i));
            continue;
        }
        entries += static_cast<std::size_t>(r.hi[0] - r.lo[0] + 1) * static_cast<std::size_t>(r.hi[1] - r.lo[1] + 1) *
                   static_cast<std::size_t>(r.hi[2] - r.lo[2] + 1);
        // Only gridded boxes widen the extent; oversize ones have already been passed over.
        extent_ = any_gridded_ ? extent_.merged(boxes[i]) : boxes[i];
        any_gridded_ = true;
    }
    // A power of two, so that buckets - 1 works as a bit mask, and at least twice the entries: 40
    // entries give 128 buckets.
    std::size_t buckets = 64;
    while (buckets < entries * 2) buckets *= 2;
    bucket_mask_ = static_cast<std::uint32_t>(buckets - 1);
    scratch_.clear();
    for (std::size_t i = 0; i < n; ++i) {
        const cell_range& r = ranges_[i];
        if (!r.filed || r.oversize) continue;
        for (std::int32_t x = r.lo[0]; x <= r.hi[0]; ++x)
            for (std::int32_t y = r.lo[1]; y <= r.hi[1]; ++y)
                for (std::int32_t z = r.lo[2]; z <= r.hi[2]; ++z)
                    scratch_.push_back(static_cast<std::uint64_t>(bucket_of(x, y, z)) << 32 | i);
    }
    // Counting sort by bucket keeps items in index order within a bucket.
    bucket_start_.assign(buckets + 1, 0u);
    // Counting one place ahead makes the running sum give starts: counts 2, 0, 3 become 0, 2, 2,
    // 5.
    for (std::uint64_t e : scratch_) ++bucket_start_[static_cast<std::size_t>(e >> 32) + 1];
    for (std::size_t b = 0; b < buckets; ++b) bucket_start_[b + 1] += bucket_start_[b];
    items_.resize(scratch_.size());
    // bucket_start_ doubles as the write cursor, then is shifted back.
    for (std::uint64_t e : scratch_) {
        const auto b = static_cast<std::size_t>(e >> 32);
        items_[bucket_start_[b]++] = static_cast<std::uint32_t>(e & 0xffffffffu);
    }
    // After the writes each cursor stands at its bucket's end, which is the next bucket's start.
    for (std::size_t b = buckets; b > 0; --b) bucket_start_[b] = bucket_start_[b - 1];
    bucket_start_[0] = 0;
}

bool broad_phase::still_fits(std::uint32_t item, const aabb& box) const {
    if (item >= ranges_.size() || !box.finite()) return false;
    const cell_range& old = ranges_[item];
    if (!old.filed) return false;
    const cell_range now = range_of(box);
    // Oversize items lie in no cell, so they fit for as long as they stay oversize.
    if (old.oversize) return now.oversize;
    if (now.oversize) return false;
    for (std::size_t i = 0; i < 3; ++i)
        if (now.lo[i] != old.lo[i] || now.hi[i] != old.hi[i]) return false;
    // Inside the same cells; the grid's extent must still hold it for the clipped walks.
    return box.lo.x >= extent_.lo.x && box.lo.y >= extent_.lo.y && box.lo.z >= extent_.lo.z &&
           box.hi.x <= extent_.hi.x && box.hi.y <= extent_.hi.y && box.hi.z <= extent_.hi.z;
}

} // namespace engine
