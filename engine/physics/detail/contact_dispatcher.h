#pragma once
// Delivers trigger and contact calls to the components of the objects involved: the collider's object and, when it
// differs, its body's object; every component that is not destroyed, switched on or not. Components added during a
// call first receive calls from the next transition on. Stays skip the components whose stay step is the engine's
// empty default (known once it has run), and a stay that no component takes costs no contact record.
#include <vector>

#include "engine/physics/collision.h"
#include "engine/physics/detail/contact_generation.h"
#include "engine/physics/detail/pair_tracker.h"

namespace engine {

class contact_dispatcher {
public:
    // contact: the step's points for the pair (null for triggers and exits); impulse_on_a: on the contact's first
    // shape.
    void deliver(const pair_transition& t, const manifold* contact, vec3 impulse_on_a);
    // Whether either side of a touching pair has a component that may take its stay.
    static bool stay_taken(const step_pair& p);
    // An exit towards `self`'s side only (the other side is being destroyed).
    void deliver_exit(bool trigger, collider& self, rigid_body* self_body, collider& other, rigid_body* other_body);

private:
    void trigger_side(pair_phase phase, collider& self, rigid_body* self_body, collider& other);
    void collision_side(pair_phase phase, collider& self, rigid_body* self_body, collider& other,
                        rigid_body* other_body, vec3 relative_velocity, vec3 impulse, const manifold* contact,
                        bool flip);

    std::vector<contact_point> points_;
};

} // namespace engine
