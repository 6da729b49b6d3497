#pragma once
// Capsule: centre in local space, radius, total height end to end (metres, never less than the diameter) and the
// local axis it runs along (default radius 0.5, height 2, along y). Height scales with that axis of the object's
// scale, the radius with the larger of the other two.
#include "engine/physics/collider.h"

namespace engine {

enum class capsule_axis : std::uint8_t { x, y, z };

// The capsule of those values for a world pose (shared with the character controller's capsule).
world_shape capsule_shape_at(const pose& p, vec3 centre, float radius, float height, capsule_axis axis);

class capsule_collider : public component_of<capsule_collider, collider> {
public:
    capsule_collider() = default;
    capsule_collider(float radius, float height, capsule_axis axis = capsule_axis::y, vec3 centre = {})
        : centre_(centre), radius_(radius), height_(height), direction_(axis) {}

    vec3 centre() const { return centre_; }
    void set_centre(vec3 c);
    float radius() const { return radius_; }
    void set_radius(float r);
    float height() const { return height_; }
    void set_height(float h);
    capsule_axis direction() const { return direction_; }
    void set_direction(capsule_axis a);

    shape_kind kind() const override { return shape_kind::capsule; }
    world_shape shape_at(const pose& p) const override;

private:
    vec3 centre_;
    float radius_ = 0.5f;
    float height_ = 2.0f;
    capsule_axis direction_ = capsule_axis::y;
};

} // namespace engine
