#pragma once
// A camera: perspective projection values and the layers it draws. Headless it draws nothing; the values are what
// the game reads and writes. It covers the whole screen (engine/app/screen.h); its aspect ratio (width / height)
// follows the screen until set, and again after reset_aspect().
// The main camera is the first camera, in the order of the cameras' creation steps, that is enabled on an active
// object tagged "MainCamera".
// A camera with a target texture draws into that texture instead of the screen: its pixel size and aspect ratio
// are the texture's.
#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/core/component.h"
#include "engine/math/vec3.h"
#include "engine/render/render_texture.h"
#include "engine/render/view_ray.h"

namespace engine {

class camera : public component_of<camera> {
public:
    static constexpr std::string_view main_camera_tag = "MainCamera";

    float field_of_view() const { return field_of_view_; } // vertical, degrees
    void set_field_of_view(float degrees) { field_of_view_ = degrees; }
    float near_clip() const { return near_clip_; }
    void set_near_clip(float distance) { near_clip_ = distance; }
    float far_clip() const { return far_clip_; }
    void set_far_clip(float distance) { far_clip_ = distance; }
    float aspect() const;
    void set_aspect(float aspect) { aspect_ = aspect; }
    void reset_aspect() { aspect_ = 0; }
    float depth() const { return depth_; } // drawing order: lower draws first
    void set_depth(float depth) { depth_ = depth; }
    std::uint32_t culling_mask() const { return culling_mask_; } // bit n: layer n is drawn
    void set_culling_mask(std::uint32_t mask) { culling_mask_ = mask; }
    bool draws_layer(int layer) const {
        return layer >= 0 && layer < 32 && (culling_mask_ & (std::uint32_t{1} << layer)) != 0;
    }
    int pixel_width() const;
    int pixel_height() const;
    const std::shared_ptr<render_texture>& target_texture() const { return target_; }
    void set_target_texture(std::shared_ptr<render_texture> target) { target_ = std::move(target); }

    // The ray through a screen point (pixels from the bottom-left corner; z is not used).
    view_ray screen_point_to_ray(vec3 screen_point) const;

    static camera* main();

    void on_create() override;

private:
    float field_of_view_ = 60;
    float near_clip_ = 0.3f;
    float far_clip_ = 1000;
    float aspect_ = 0; // 0: the screen's
    float depth_ = 0;
    std::uint32_t culling_mask_ = ~std::uint32_t{0};
    std::shared_ptr<render_texture> target_; // none: the screen
};

} // namespace engine
