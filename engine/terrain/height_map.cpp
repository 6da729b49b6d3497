/*
 * Keeps the height samples row by row in one vector, along with their lowest and highest value.
 * Writes pass through share_of, so what is stored is finite and within 0..1. An accepted write or
 * resize only marks the range stale; the next lowest() or highest() call scans the samples once,
 * however many writes came before.
 */
#include "engine/terrain/height_map.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/app/log.h"

namespace engine {

namespace {
// The finite test comes first because std::clamp hands a not-a-number back unchanged. It also
// sends +infinity to 0, not 1.
float share_of(float h) { return std::isfinite(h) ? std::clamp(h, 0.0f, 1.0f) : 0.0f; }
} // namespace

void height_map::set_resolution(int x, int z) {
    if (x < 0 || z < 0 || x > max_resolution || z > max_resolution) {
        log::warning("height map size " + std::to_string(x) + " x " + std::to_string(z) + " refused");
        return;
    }
    std::vector<float> next(static_cast<std::size_t>(x) * static_cast<std::size_t>(z), 0.0f);
    for (int j = 0; j < std::min(z, nz_); ++j)
        for (int i = 0; i < std::min(x, nx_); ++i)
            next[static_cast<std::size_t>(j) * static_cast<std::size_t>(x) + static_cast<std::size_t>(i)] =
                heights_[index(i, j)];
    // index() multiplies by nx_, so the old width must stay in place until the copy is done. Going
    // from 3 to 2 columns, sample (0, 1) moves from slot 3 to slot 2.
    heights_ = std::move(next);
    nx_ = x;
    nz_ = z;
    range_stale_ = true;
}

float height_map::at(int i, int j) const {
    // On an empty grid the clamps below would get an upper bound of -1, under their lower bound,
    // which std::clamp does not allow.
    if (nx_ == 0 || nz_ == 0) return 0;
    return heights_[index(std::clamp(i, 0, nx_ - 1), std::clamp(j, 0, nz_ - 1))];
}

void height_map::set(int i, int j, float share) {
    if (i < 0 || j < 0 || i >= nx_ || j >= nz_) {
        log::warning("height (" + std::to_string(i) + ", " + std::to_string(j) + ") is outside the height map");
        return;
    }
    heights_[index(i, j)] = share_of(share);
    range_stale_ = true;
}

void height_map::set_all(const std::vector<float>& shares) {
    if (shares.size() != heights_.size()) {
        log::warning("height map: " + std::to_string(shares.size()) + " heights for " +
                     std::to_string(heights_.size()) + " samples refused");
        return;
    }
    for (std::size_t k = 0; k < shares.size(); ++k) heights_[k] = share_of(shares[k]);
    range_stale_ = true;
}

void height_map::refresh_range() const {
    if (!range_stale_) return;
    range_stale_ = false;
    if (heights_.empty()) {
        lowest_ = highest_ = 0;
        return;
    }
    const auto [lo, hi] = std::minmax_element(heights_.begin(), heights_.end());
    lowest_ = *lo;
    highest_ = *hi;
}

} // namespace engine
