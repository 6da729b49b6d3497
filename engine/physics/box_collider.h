#pragma once
// Oriented box: centre and size in the object's local space (default size 1 x 1 x 1).
#include "engine/physics/collider.h"

namespace engine {

class box_collider : public component_of<box_collider, collider> {
public:
    box_collider() = default;
    explicit box_collider(vec3 size, vec3 centre = {}) : centre_(centre), size_(size) {}

    vec3 centre() const { return centre_; }
    void set_centre(vec3 c);
    vec3 size() const { return size_; }
    void set_size(vec3 s);

    shape_kind kind() const override { return shape_kind::box; }
    world_shape shape_at(const pose& p) const override;

private:
    vec3 centre_;
    vec3 size_{1, 1, 1};
};

} // namespace engine
