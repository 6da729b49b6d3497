/*
 * Keeps a box's local centre and size, refusing non-finite values without calling shape_changed,
 * and turns them into a world shape for a pose.
 */
#include "engine/physics/box_collider.h"

#include <cmath>

#include "engine/app/log.h"

namespace engine {

void box_collider::set_centre(vec3 c) {
    if (!finite(c)) {
        log::error("box collider centre must be finite; kept");
        return;
    }
    centre_ = c;
    shape_changed();
}

void box_collider::set_size(vec3 s) {
    if (!finite(s)) {
        log::error("box collider size must be finite; kept");
        return;
    }
    size_ = s;
    shape_changed();
}

world_shape box_collider::shape_at(const pose& p) const {
    world_shape s;
    s.kind = shape_kind::box;
    s.centre = p.apply(centre_);
    s.rotation = p.rotation;
    const vec3 scaled = vec3::scale(size_, p.scale);
    // Negative sizes or scales still give positive extents: size 2 at scale -3 gives 3.
    s.half_extents = {std::fabs(scaled.x) * 0.5f, std::fabs(scaled.y) * 0.5f, std::fabs(scaled.z) * 0.5f};
    return s;
}

} // namespace engine
