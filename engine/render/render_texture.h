#pragma once
// A texture that a camera draws into instead of the screen (a scope's view, a mirror): a texture asset of its own
// size with a depth buffer of depth_bits. Headless nothing is drawn into it; a material can show it like any other
// texture.
#include <string>

#include "engine/render/texture.h"

namespace engine {

class render_texture : public texture {
public:
    render_texture(std::string name, int width, int height, int depth_bits = 24)
        : texture(std::move(name), width, height), depth_bits_(depth_bits < 0 ? 0 : depth_bits) {}

    int depth_bits() const { return depth_bits_; }

private:
    int depth_bits_;
};

} // namespace engine
