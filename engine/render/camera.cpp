#include "engine/render/camera.h"

#include <cmath>
#include <vector>

#include "engine/app/screen.h"
#include "engine/core/handle.h"
#include "engine/core/scene_object.h"
#include "engine/math/scalar.h"

namespace engine {
namespace {

// Every camera that ran its creation step, oldest first. Handles read empty once their camera is destroyed (also
// when its world has gone), and those are dropped on the next search.
std::vector<handle<camera>>& cameras() {
    static std::vector<handle<camera>> list;
    return list;
}

} // namespace

void camera::on_create() { cameras().emplace_back(*this); }

camera* camera::main() {
    auto& list = cameras();
    std::erase_if(list, [](const handle<camera>& h) { return h.empty(); });
    for (const auto& h : list) {
        camera* c = h.get();
        if (c->active_and_enabled() && c->object().compare_tag(main_camera_tag)) return c;
    }
    return nullptr;
}

float camera::aspect() const {
    if (aspect_ > 0) return aspect_;
    return static_cast<float>(pixel_width()) / static_cast<float>(pixel_height());
}

int camera::pixel_width() const { return target_ != nullptr ? target_->width() : screen::current().width(); }
int camera::pixel_height() const { return target_ != nullptr ? target_->height() : screen::current().height(); }

view_ray camera::screen_point_to_ray(vec3 screen_point) const {
    const float nx = 2.0f * screen_point.x / static_cast<float>(pixel_width()) - 1.0f;
    const float ny = 2.0f * screen_point.y / static_cast<float>(pixel_height()) - 1.0f;
    const float t = std::tan(field_of_view_ * 0.5f * mathf::deg2rad);
    const vec3 local = vec3{nx * t * aspect(), ny * t, 1.0f};
    const engine::transform& tr = transform();
    const vec3 direction = (tr.rotation() * local).normalized();
    // The near plane lies near_clip along the forward axis, so the origin is local * near_clip.
    return {tr.position() + tr.rotation() * (local * near_clip_), direction};
}

} // namespace engine
