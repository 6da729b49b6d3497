#pragma once
// A texture asset: a name, a size in pixels and its pixels (colours, row by row from the bottom). Shared through
// std::shared_ptr; its identity is the asset's (surface keys compare textures by identity).
// Pixel coordinates outside the texture are clamped to its edge, for reads and writes. Writes reach the GPU copy
// only at apply(), which headless just counts. The pixels are made at the first write: until then every pixel reads
// the fill (a render target nothing draws into headless, as the sniper's scope view, costs no memory).
#include <string>
#include <vector>

#include "engine/math/colour.h"

namespace engine {

class texture {
public:
    static constexpr int max_size = 8192; // pixels per side; larger sizes are refused with a log line

    // Every pixel starts as `fill`. A size below 0 or above max_size gives 0 on that side.
    texture(std::string name, int width, int height, colour fill = colour::clear());

    const std::string& name() const { return name_; }
    void set_name(std::string name) { name_ = std::move(name); }
    int width() const { return width_; }
    int height() const { return height_; }

    // A texture of size 0 reads clear and ignores writes.
    colour pixel(int x, int y) const;
    void set_pixel(int x, int y, colour c);
    void fill(colour c);
    void apply() { ++applies_; }
    int apply_count() const { return applies_; }

private:
    std::size_t index(int x, int y) const;

    std::string name_;
    int width_;
    int height_;
    colour fill_;                // what every pixel reads while pixels_ is empty
    std::vector<colour> pixels_; // empty until the first write
    int applies_ = 0;
};

} // namespace engine
