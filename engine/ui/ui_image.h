#pragma once
// An image showing a sprite, tinted, optionally drawn only in part: the fill amount (0..1, clamped on set;
// 1 shows it whole) along the fill method. The image type, sprite-mesh and aspect flags are records headless.
#include <cstdint>

#include "engine/ui/sprite.h"
#include "engine/ui/ui_graphic.h"

namespace engine {

enum class image_type : std::uint8_t { simple, sliced, tiled, filled };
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
    engine::image_type type() const { return type_; }
    void set_type(engine::image_type t) { type_ = t; }
    bool use_sprite_mesh() const { return use_sprite_mesh_; }
    void set_use_sprite_mesh(bool on) { use_sprite_mesh_ = on; }
    bool preserve_aspect() const { return preserve_aspect_; }
    void set_preserve_aspect(bool on) { preserve_aspect_ = on; }

private:
    sprite_ref sprite_;
    float fill_amount_ = 1;
    engine::fill_method fill_method_ = engine::fill_method::radial_full;
    engine::image_type type_ = engine::image_type::simple;
    bool use_sprite_mesh_ = false;
    bool preserve_aspect_ = false;
};

} // namespace engine
