/*
 * Holds shared terrain data and builds a height field shape that points to its heights without
 * copying them.
 */
#include "engine/physics/terrain_collider.h"

namespace engine {

void terrain_collider::set_data(std::shared_ptr<terrain_data> data) {
    data_ = std::move(data);
    shape_changed();
}

world_shape terrain_collider::shape_at(const pose& p) const {
    world_shape s;
    s.kind = shape_kind::height_field;
    s.field.corner = p.position;
    // Without data, heights stays null.
    if (data_) {
        s.field.size = data_->size();
        s.field.heights = &data_->heights();
    }
    return s;
}

} // namespace engine
