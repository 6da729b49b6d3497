#pragma once
// The heights of a terrain: a grid of samples, `resolution_x` along x by `resolution_z` along z, each a share
// (0..1) of the terrain's height. Sample (i, j) lies at (i / (resolution_x - 1), j / (resolution_z - 1)) of the
// terrain's size from its corner; each grid cell is two triangles split along its (i, j)-(i + 1, j + 1) diagonal.
// A map of fewer than 2 x 2 samples is flat at 0.
#include <cstddef>
#include <vector>

namespace engine {

class height_map {
public:
    static constexpr int max_resolution = 4097; // samples per side

    int resolution_x() const { return nx_; }
    int resolution_z() const { return nz_; }
    bool usable() const { return nx_ >= 2 && nz_ >= 2; }
    // Sizes outside 0..max_resolution are refused with a log line. Samples that remain keep their heights.
    void set_resolution(int x, int z);

    // Outside the grid reads the nearest sample's height (0 for an unusable map); writes there are refused with a
    // log line. Heights are clamped to 0..1.
    float at(int i, int j) const;
    void set(int i, int j, float share);
    // Row by row (z outer, x inner); the count must be resolution_x * resolution_z, else refused with a log line.
    void set_all(const std::vector<float>& shares);

    float lowest() const {
        refresh_range();
        return lowest_;
    }
    float highest() const {
        refresh_range();
        return highest_;
    }

private:
    std::size_t index(int i, int j) const {
        return static_cast<std::size_t>(j) * static_cast<std::size_t>(nx_) + static_cast<std::size_t>(i);
    }
    void refresh_range() const;

    int nx_ = 0, nz_ = 0;
    std::vector<float> heights_;
    mutable float lowest_ = 0, highest_ = 0; // shares, found again after writes
    mutable bool range_stale_ = false;
};

} // namespace engine
