#pragma once
// A sprite asset: made once by the content and shared by every image that shows it. Images hold it as a
// shared reference; two images show the same sprite when they hold the same asset. A sprite made from a texture
// shows that texture (or a part of it, in texture pixels); a sprite made by name alone has none headless.
#include <memory>
#include <string>

#include "engine/math/rect.h"
#include "engine/render/texture.h"

namespace engine {

class sprite {
public:
    explicit sprite(std::string name) : name_(std::move(name)) {}
    // The whole texture when no area is given (an empty texture leaves the area empty).
    sprite(std::string name, std::shared_ptr<engine::texture> image, rect area = {})
        : name_(std::move(name)), texture_(std::move(image)), area_(area) {
        if (texture_ != nullptr && area_.width == 0 && area_.height == 0)
            area_ = {0, 0, static_cast<float>(texture_->width()), static_cast<float>(texture_->height())};
    }
    const std::string& name() const { return name_; }
    const std::shared_ptr<engine::texture>& texture() const { return texture_; }
    rect area() const { return area_; }

private:
    std::string name_;
    std::shared_ptr<engine::texture> texture_;
    rect area_;
};

using sprite_ref = std::shared_ptr<const sprite>;

inline sprite_ref make_sprite(std::string name) { return std::make_shared<const sprite>(std::move(name)); }
// A sprite named after the texture.
inline sprite_ref make_sprite(std::shared_ptr<texture> image, rect area = {}) {
    std::string name = image != nullptr ? image->name() : std::string();
    return std::make_shared<const sprite>(std::move(name), std::move(image), area);
}

} // namespace engine
