#pragma once
// An image showing a sprite, tinted, optionally drawn only in part: the fill amount (0..1, clamped on set;
// 1 shows it whole) along the fill method.
#include <cstdint>

#include "engine/ui/sprite.h"
#include "engine/ui/ui_graphic.h"

namespace engine {

enum class fill_method : std::uint8_t { horizontal, vertical, radial_quarter, radial_half, radial_full };

class ui_image : public component_of<ui_image, ui_graphic> {
public:
    ui_image() = default;
    explicit ui_image(sprite_ref s) : sprite_(std::move(s)) {}

    const sprite_ref& sprite() const { return sprite_; }
    void set_sprite(sprite_ref s) { sprite_ = std::move(s); }

    float fill_amount() const { return fill_amount_; }
    // Clamped to 0..1; a value that is not a number leaves the fill as it was.
    void set_fill_amount(float amount);
    engine::fill_method fill_method() const { return fill_method_; }
    void set_fill_method(engine::fill_method m) { fill_method_ = m; }

private:
    sprite_ref sprite_;
    float fill_amount_ = 1;
    engine::fill_method fill_method_ = engine::fill_method::radial_full;
};

} // namespace engine
