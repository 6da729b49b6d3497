/*
 * Checks and stores a capsule's local measures and turns them, with a pose, into a world shape.
 * The conversion is a free function, so the character controller gets its capsule by the same
 * rules.
 */
#include "engine/physics/capsule_collider.h"

#include <algorithm>
#include <cmath>

#include "engine/app/log.h"

namespace engine {

void capsule_collider::set_centre(vec3 c) {
    if (!finite(c)) {
        log::error("capsule collider centre must be finite; kept");
        return;
    }
    centre_ = c;
    shape_changed();
}

void capsule_collider::set_radius(float r) {
    // Written as a negated comparison so that NaN is refused as well.
    if (!(r >= 0) || !std::isfinite(r)) {
        log::error("capsule collider radius must be 0 or more; kept");
        return;
    }
    radius_ = r;
    shape_changed();
}

void capsule_collider::set_height(float h) {
    if (!(h >= 0) || !std::isfinite(h)) {
        log::error("capsule collider height must be 0 or more; kept");
        return;
    }
    height_ = h;
    shape_changed();
}

void capsule_collider::set_direction(capsule_axis a) {
    direction_ = a;
    shape_changed();
}

world_shape capsule_collider::shape_at(const pose& p) const {
    return capsule_shape_at(p, centre_, radius_, height_, direction_);
}

world_shape capsule_shape_at(const pose& p, vec3 centre, float radius, float height, capsule_axis axis) {
    const auto along = static_cast<std::size_t>(axis);
    // A mirrored object has negative scale; only its magnitude counts for the measures.
    const vec3 scale{std::fabs(p.scale.x), std::fabs(p.scale.y), std::fabs(p.scale.z)};
    float across = 0;
    for (std::size_t i = 0; i < 3; ++i)
        if (i != along) across = std::max(across, scale[i]);
    vec3 local_axis;
    local_axis[along] = 1.0f;
    world_shape s;
    s.kind = shape_kind::capsule;
    s.centre = p.apply(centre);
    s.rotation = p.rotation;
    s.radius = radius * across;
    s.axis = (p.rotation * local_axis).normalized();
    // Half the scaled height less one end cap, never below zero. Radius 0.5 and height 2 along y
    // give 0.5 at scale 1; at scale (3, 1, 2) the radius is 1.5 and the capsule becomes a sphere.
    s.half_length = std::max(0.0f, height * scale[along] * 0.5f - s.radius);
    return s;
}

} // namespace engine
