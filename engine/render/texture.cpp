/*
 * Holds the pixels of a texture lazily: both sides are checked at construction, and storage is
 * allocated by the first set_pixel, with reads answered from fill_ until then.
 */
#include "engine/render/texture.h"

#include <algorithm>
#include <string>

#include "engine/app/log.h"

namespace engine {
namespace {

int checked_side(int side, const std::string& name) {
    if (side >= 0 && side <= texture::max_size) return side;
    log::warning("texture '" + name + "': side " + std::to_string(side) + " refused (0.." +
                 std::to_string(texture::max_size) + ")");
    return 0;
}

} // namespace

// The checks read name_, not the moved-from parameter, so name_ must stay declared before width_
// and height_.
texture::texture(std::string name, int width, int height, colour fill)
    : name_(std::move(name)), width_(checked_side(width, name_)), height_(checked_side(height, name_)), fill_(fill) {}

// Needs both sides above 0, which the callers check first. In a 4 by 3 texture, (9, 1) clamps to
// (3, 1) and gives 1 * 4 + 3 = 7.
std::size_t texture::index(int x, int y) const {
    x = std::clamp(x, 0, width_ - 1);
    y = std::clamp(y, 0, height_ - 1);
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x);
}

colour texture::pixel(int x, int y) const {
    if (width_ == 0 || height_ == 0) return colour::clear();
    return pixels_.empty() ? fill_ : pixels_[index(x, y)];
}

void texture::set_pixel(int x, int y, colour c) {
    if (width_ == 0 || height_ == 0) return;
    if (pixels_.empty()) pixels_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), fill_);
    pixels_[index(x, y)] = c;
}

void texture::fill(colour c) {
    fill_ = c;
    std::fill(pixels_.begin(), pixels_.end(), c);
}

} // namespace engine
