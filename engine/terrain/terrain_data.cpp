/*
 * Stores a terrain's splat weights in one flat vector and leaves its heights to a height_map.
 * Where a weight sits depends on width_ and on the number of layers, so a change of either goes
 * through relayout, which moves the weights while the old layout is still in force; the caller
 * stores the new one afterwards. Requests that do not fit are logged and leave the data as it was,
 * while a single weight read outside the map quietly gives 0.
 */
#include "engine/terrain/terrain_data.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/app/log.h"

namespace engine {

// The layers of a texel lie side by side. With width 4 and 3 layers, texel (2, 1) layer 1 is at (1
// * 4 + 2) * 3 + 1 = 19. Nothing is checked here; callers stay in range.
std::size_t terrain_data::index(int x, int z, int layer) const {
    return (static_cast<std::size_t>(z) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)) *
               layers_.size() +
           static_cast<std::size_t>(layer);
}

// Needs sizes that are already checked and not negative. The target slot is worked out by hand
// from the new sizes because index() still answers for the old ones.
void terrain_data::relayout(int width, int height, int layers) {
    std::vector<float> next(
        static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * static_cast<std::size_t>(layers), 0.0f);
    const int keep_x = std::min(width, width_), keep_z = std::min(height, height_);
    const int keep_layers = std::min(layers, layer_count());
    for (int z = 0; z < keep_z; ++z)
        for (int x = 0; x < keep_x; ++x)
            for (int l = 0; l < keep_layers; ++l)
                next[(static_cast<std::size_t>(z) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) *
                         static_cast<std::size_t>(layers) +
                     static_cast<std::size_t>(l)] = weights_[index(x, z, l)];
    weights_ = std::move(next);
}

void terrain_data::set_alphamap_size(int width, int height) {
    if (width < 0 || height < 0 || width > max_alphamap_size || height > max_alphamap_size) {
        log::warning("terrain data '" + name_ + "': splat map size " + std::to_string(width) + " x " +
                     std::to_string(height) + " refused");
        return;
    }
    relayout(width, height, layer_count());
    width_ = width;
    height_ = height;
}

void terrain_data::set_layers(std::vector<terrain_layer> layers) {
    // Weights belong to a place in the list, not to a layer's name or texture: swapping two layers
    // leaves the weights where they were, so each layer takes over the other's. The list is
    // replaced only after this call, as index() reads its size.
    relayout(width_, height_, static_cast<int>(layers.size()));
    layers_ = std::move(layers);
}

float terrain_data::weight(int x, int z, int layer) const {
    return inside(x, z, layer) ? weights_[index(x, z, layer)] : 0;
}

void terrain_data::set_weight(int x, int z, int layer, float w) {
    if (!inside(x, z, layer)) {
        log::warning("terrain data '" + name_ + "': weight at (" + std::to_string(x) + ", " + std::to_string(z) +
                     ") layer " + std::to_string(layer) + " is outside the splat map");
        return;
    }
    weights_[index(x, z, layer)] = w;
}

alphamap terrain_data::alphamaps(int x, int z, int width, int height) const {
    if (x < 0 || z < 0 || width < 0 || height < 0 || x + width > width_ || z + height > height_) {
        log::error("terrain data '" + name_ + "': splat map block outside the map");
        return {};
    }
    alphamap out{width, height, layer_count(), {}};
    out.weights.reserve(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * layers_.size());
    // Same order as the storage (z, then x, then layer), so the block is indexed by the same
    // formula with its own width.
    for (int zz = z; zz < z + height; ++zz)
        for (int xx = x; xx < x + width; ++xx)
            for (int l = 0; l < layer_count(); ++l) out.weights.push_back(weights_[index(xx, zz, l)]);
    return out;
}

void terrain_data::set_heights(int resolution, std::vector<float> normalised) {
    // A negative resolution wraps around in unsigned arithmetic here and is refused by the test
    // below.
    const auto samples = static_cast<std::size_t>(resolution) * static_cast<std::size_t>(resolution);
    if (resolution < 2 || resolution > max_heightmap_resolution || normalised.size() != samples) {
        log::warning("terrain data '" + name_ + "': height map of resolution " + std::to_string(resolution) + " with " +
                     std::to_string(normalised.size()) + " samples refused");
        return;
    }
    // The resize comes first because set_all compares the sample count with the grid's. Both
    // limits are 4097; if only the one here were raised, a larger map would be refused by both
    // calls and the old heights would stay.
    heights_.set_resolution(resolution, resolution);
    heights_.set_all(normalised); // not-a-number reads 0, the rest is clamped to 0..1
}

// Scaled on each read, so a new size changes the heights without touching the samples: a share of
// 0.25 with size.y 600 gives 150.
float terrain_data::height(int x, int z) const { return heights_.at(x, z) * size_.y; }

} // namespace engine
