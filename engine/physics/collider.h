#pragma once
// Base of the collider components (box, sphere, capsule). A collider takes part in queries, contacts and triggers
// while it is active and enabled; its layer is its object's layer. Shapes follow the object's transform: position,
// rotation and (lossy) scale.
//
// Attached rigid body: the nearest rigid body on the collider's object or its parents; while that body is switched
// off (or there is none) the collider is static.
//
// Exits (triggers and contacts): a collider switched off (or whose object is switched off) while touching gets its
// exits after the next physics step, on both sides, like any other exit; switching off and on between two steps
// changes nothing. A collider destroyed while touching gets no calls itself; the other side, and what lives on of
// its own side (its object's other components when the collider alone is destroyed, its body's object), get the
// exit during its destruction step at the end of the frame, with the dying collider (reading destroyed()) as the
// argument. Each exit comes once.
#include <cstdint>
#include <memory>

#include "engine/core/component.h"
#include "engine/math/bounds.h"
#include "engine/physics/physic_material.h"
#include "engine/physics/physics_slot.h"
#include "engine/physics/shape.h"

namespace engine {

class rigid_body;

class collider : public component_of<collider> {
public:
    collider();
    collider(const collider& other);
    ~collider() override;

    bool is_trigger() const { return trigger_; }
    void set_trigger(bool on);

    // Shared material, null for the default values; colliders holding the same one compare by identity.
    const std::shared_ptr<physic_material>& material() const { return material_; }
    void set_material(std::shared_ptr<physic_material> m) { material_ = std::move(m); }
    // The material's values, or the defaults.
    const physic_material& material_values() const;

    int layer() const;
    // World axis-aligned bounds of the shape as placed now.
    engine::bounds bounds() const;
    rigid_body* attached_rigid_body() const;

    virtual shape_kind kind() const = 0;
    // The shape for a given world pose of the collider's object.
    virtual world_shape shape_at(const pose& p) const = 0;
    world_shape current_shape() const;
    // A collider that moves itself (a character controller): triggers pair with it as with a rigid body.
    virtual bool moves_itself() const { return false; }
    // The collider's point nearest to p (p itself inside).
    vec3 closest_point(vec3 p) const;

    // Add order of colliders over the whole run: overlap results come in this order.
    std::uint64_t creation_serial() const { return serial_; }

    void on_activate() final;
    void on_deactivate() final;
    void on_destroy() final;

protected:
    // Call after a change of the shape's values, so that queries see it at once.
    void shape_changed();

private:
    friend class physics_registry;
    std::uint64_t serial_;
    bool trigger_ = false;
    std::shared_ptr<physic_material> material_;
    physics_slot slot_;
};

} // namespace engine
