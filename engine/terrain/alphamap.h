#pragma once
// A block of splat-map weights read from terrain data, indexed [z][x][layer] (z rows of x texels of `layers`
// weights), as one flat array.
#include <cassert>
#include <cstddef>
#include <vector>

namespace engine {

struct alphamap {
    int width = 0;  // texels along x
    int height = 0; // texels along z
    int layers = 0;
    std::vector<float> weights;

    float at(int z, int x, int layer) const {
        assert(z >= 0 && z < height && x >= 0 && x < width && layer >= 0 && layer < layers);
        return weights[(static_cast<std::size_t>(z) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) *
                           static_cast<std::size_t>(layers) +
                       static_cast<std::size_t>(layer)];
    }
    bool empty() const { return weights.empty(); }
};

} // namespace engine
