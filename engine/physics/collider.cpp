/*
 * Ties a collider to the physics world and answers questions about its shape as placed now. Bounds
 * and nearest points both go through current_shape(), which builds the shape from the transform on
 * each call. Activation, deactivation, destruction and shape changes are passed on to the world,
 * the last only while slot_ is filed.
 */
#include "engine/physics/collider.h"

#include "engine/core/scene_object.h"
#include "engine/physics/detail/height_field_shape.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"

namespace engine {

namespace {
std::uint64_t next_collider_serial = 1;
}

collider::collider() : serial_(next_collider_serial++) {}

// A copy takes a serial of its own and a default slot_, so it does not share its source's filing.
collider::collider(const collider& other)
    : component_of<collider>(other), serial_(next_collider_serial++), trigger_(other.trigger_),
      material_(other.material_) {}

collider::~collider() = default;

void collider::set_trigger(bool on) {
    if (trigger_ == on) return;
    trigger_ = on;
    shape_changed();
}

const physic_material& collider::material_values() const {
    return material_ ? *material_ : physic_material::fallback();
}

int collider::layer() const { return object().layer(); }

engine::bounds collider::bounds() const { return current_shape().bounds().to_bounds(); }

rigid_body* collider::attached_rigid_body() const {
    // Only the body found here counts: when it is switched off the result is null, even if another
    // sits further up.
    rigid_body* b = object().get_component_in_parent<rigid_body>(true);
    return b != nullptr && b->active_and_enabled() ? b : nullptr;
}

world_shape collider::current_shape() const {
    const engine::transform& t = transform();
    return shape_at({t.position(), t.rotation(), t.lossy_scale()});
}

vec3 collider::closest_point(vec3 p) const {
    const world_shape s = current_shape();
    switch (s.kind) {
    case shape_kind::box:
        return closest_on_box(s, p);
    case shape_kind::sphere:
    case shape_kind::capsule: {
        const vec3 core =
            s.kind == shape_kind::sphere ? s.centre : closest_on_segment(p, s.segment_start(), s.segment_end());
        const vec3 d = p - core;
        // With radius 0.5 and p 2 m from the core, the result lies 0.5 m along d; p on the core
        // returns early, so a zero d is never normalized.
        return d.sqr_length() <= s.radius * s.radius ? p : core + d.normalized() * s.radius;
    }
    case shape_kind::height_field:
        return height_field_closest_point(s, p);
    }
    return p;
}

void collider::on_activate() { physics_world::ensure().collider_on(*this); }

void collider::on_deactivate() {
    if (physics_world* pw = physics_world::current()) pw->collider_off(*this);
}

void collider::on_destroy() {
    if (physics_world* pw = physics_world::current()) pw->collider_destroyed(*this);
}

void collider::shape_changed() {
    if (!slot_.filed()) return;
    if (physics_world* pw = physics_world::current()) pw->collider_changed(*this);
}

} // namespace engine
