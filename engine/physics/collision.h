#pragma once
// The record a contact call receives. It describes the contact from the receiver's side: `collider` is the other
// collider, normals point from the other collider towards the receiver's, relative_velocity is the other's velocity
// minus the receiver's (a ball landing on the ground at 5 m/s reads +5 up). The pointers and the contact list are
// valid during the call only.
#include <span>

#include "engine/math/vec3.h"

namespace engine {

class collider;
class rigid_body;
class scene_object;
class transform;

struct contact_point {
    vec3 point;
    vec3 normal;          // unit, from the other collider towards this one
    float separation = 0; // metres; negative while the two overlap
    engine::collider* this_collider = nullptr;
    engine::collider* other_collider = nullptr;
};

struct collision {
    engine::collider* collider = nullptr;     // the other collider
    engine::rigid_body* rigid_body = nullptr; // the other's attached body, null when it is static
    engine::transform* transform = nullptr;   // the other collider's transform
    engine::scene_object* object = nullptr;   // the other collider's object
    engine::collider* this_collider = nullptr;
    vec3 relative_velocity;                  // m/s, sampled before the contact was resolved in this step
    vec3 impulse;                            // N s the solver applied to the receiver's side in this step
    std::span<const contact_point> contacts; // empty for an exit
};

} // namespace engine
