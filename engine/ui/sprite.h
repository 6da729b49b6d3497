#pragma once
// A sprite asset: made once by the content and shared by every image that shows it. Images hold it as a
// shared reference; two images show the same sprite when they hold the same asset.
#include <memory>
#include <string>

namespace engine {

class sprite {
public:
    explicit sprite(std::string name) : name_(std::move(name)) {}
    const std::string& name() const { return name_; }

private:
    std::string name_;
};

using sprite_ref = std::shared_ptr<const sprite>;

inline sprite_ref make_sprite(std::string name) { return std::make_shared<const sprite>(std::move(name)); }

} // namespace engine
