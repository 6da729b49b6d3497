#pragma once
// Sphere: centre in local space, radius in metres scaled by the largest axis of the object's scale (default 0.5).
#include "engine/physics/collider.h"

namespace engine {

class sphere_collider : public component_of<sphere_collider, collider> {
public:
    sphere_collider() = default;
    explicit sphere_collider(float radius, vec3 centre = {}) : centre_(centre), radius_(radius) {}

    vec3 centre() const { return centre_; }
    void set_centre(vec3 c);
    float radius() const { return radius_; }
    void set_radius(float r);

    shape_kind kind() const override { return shape_kind::sphere; }
    world_shape shape_at(const pose& p) const override;

private:
    vec3 centre_;
    float radius_ = 0.5f;
};

} // namespace engine
