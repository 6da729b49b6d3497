#pragma once
// A terrain's data asset: its size in world units, its heights (see height_map.h), its splat map (alphamap: width x
// height texels along x and z, one weight per layer per texel) and its layers. Shared through std::shared_ptr: the
// terrain and its collider read one size and one set of heights, and both sit at their object's position.
// Changing the splat-map size or the layer list keeps the weights of the texels and layers that remain; new ones
// weigh 0. Weights are stored as given (not normalised).
#include <memory>
#include <string>
#include <vector>

#include "engine/math/vec3.h"
#include "engine/terrain/alphamap.h"
#include "engine/terrain/height_map.h"
#include "engine/terrain/terrain_layer.h"

namespace engine {

class terrain_data {
public:
    static constexpr int max_alphamap_size = 4096; // texels per side

    explicit terrain_data(std::string name = {}) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }
    vec3 size() const { return size_; }
    void set_size(vec3 size) { size_ = size; }

    int alphamap_width() const { return width_; }
    int alphamap_height() const { return height_; }
    // Sizes outside 0..max_alphamap_size are refused with a log line.
    void set_alphamap_size(int width, int height);

    const std::vector<terrain_layer>& layers() const { return layers_; }
    int layer_count() const { return static_cast<int>(layers_.size()); }
    void set_layers(std::vector<terrain_layer> layers);

    // Texel (x, z); outside the map reads 0, and a write there is refused with a log line.
    float weight(int x, int z, int layer) const;
    void set_weight(int x, int z, int layer, float w);
    // The weights of the block of texels [x, x + width) x [z, z + height); an empty block (and an error line)
    // when it does not lie inside the map.
    alphamap alphamaps(int x, int z, int width, int height) const;

    // Height map: resolution x resolution samples spread evenly over the size along x (columns) and z (rows),
    // each a fraction 0..1 of size.y above the terrain's position. Without samples (the default) the terrain is
    // flat at its position's height.
    static constexpr int max_heightmap_resolution = 4097;
    int heightmap_resolution() const { return heights_.resolution_x(); }
    // A resolution outside 2..max_heightmap_resolution or a sample count other than resolution squared is refused
    // with a log line. Samples are clamped to 0..1.
    void set_heights(int resolution, std::vector<float> normalised);
    // Units above the terrain's position at sample (x, z), clamped to the grid; 0 without samples.
    float height(int x, int z) const;
    // The samples themselves (the terrain collider reads them; height_map.h tells the layout).
    const height_map& heights() const { return heights_; }

private:
    bool inside(int x, int z, int layer) const {
        return x >= 0 && x < width_ && z >= 0 && z < height_ && layer >= 0 && layer < layer_count();
    }
    std::size_t index(int x, int z, int layer) const;
    void relayout(int width, int height, int layers);

    std::string name_;
    vec3 size_{1000, 600, 1000};
    height_map heights_; // square: resolution x resolution, or none
    int width_ = 0;
    int height_ = 0;
    std::vector<terrain_layer> layers_;
    std::vector<float> weights_; // [z][x][layer]
};

} // namespace engine
