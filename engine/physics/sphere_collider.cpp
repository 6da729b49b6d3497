/*
 * Checks and stores a sphere's centre and radius, calls shape_changed() after an accepted change,
 * and builds the world shape for a pose.
 */
#include "engine/physics/sphere_collider.h"

#include <algorithm>
#include <cmath>

#include "engine/app/log.h"

namespace engine {

void sphere_collider::set_centre(vec3 c) {
    if (!finite(c)) {
        log::error("sphere collider centre must be finite; kept");
        return;
    }
    centre_ = c;
    shape_changed();
}

void sphere_collider::set_radius(float r) {
    // Written as a negated test so that NaN is refused too.
    if (!(r >= 0) || !std::isfinite(r)) {
        log::error("sphere collider radius must be 0 or more; kept");
        return;
    }
    radius_ = r;
    shape_changed();
}

world_shape sphere_collider::shape_at(const pose& p) const {
    world_shape s;
    s.kind = shape_kind::sphere;
    s.centre = p.apply(centre_);
    s.rotation = p.rotation;
    // Absolute values keep a mirrored scale from giving a negative radius: 0.5 under (-2, 1, 1)
    // becomes 1.
    s.radius = radius_ * std::max({std::fabs(p.scale.x), std::fabs(p.scale.y), std::fabs(p.scale.z)});
    return s;
}

} // namespace engine
