/*
 * Turns one pair's enter, stay or exit into calls on the components of both sides. A pair with a
 * null collider is dropped; otherwise the low side is served first, then the high side. Each side
 * sees the pair from its own viewpoint, with normals, impulse and relative velocity signed to
 * match. Stays pass the same test that callers can ask for beforehand, so both agree on which ones
 * matter. points_ is scratch storage, refilled for each collision side that is built.
 */
#include "engine/physics/detail/contact_dispatcher.h"

#include "engine/core/scene_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"

namespace engine {

namespace {

// Every component of the object that is not destroyed, in order; components added meanwhile wait for the next call.
template <class F>
void each_component(scene_object& o, F&& fn) {
    // The count is fixed up front, so with three components a fourth added by the first call is
    // not visited. The live size is checked as well because a call may shrink the list, and
    // indexing afresh each round holds no iterator across fn.
    const std::size_t n = o.components().size();
    for (std::size_t i = 0; i < n && i < o.components().size(); ++i) {
        component* c = o.components()[i].get();
        if (!c->destroyed()) fn(*c);
    }
}

template <class F>
void each_receiver(collider& self, rigid_body* self_body, F&& fn) {
    scene_object& own = self.object();
    each_component(own, fn);
    // The objects are compared so that a collider and body sitting on one object do not get each
    // call twice.
    if (self_body != nullptr && &self_body->object() != &own) each_component(self_body->object(), fn);
}

// Whether any receiver of a stay may have a stay step of its own (the bit: component::stay_trigger or
// stay_collision). A stay nobody takes is not built.
bool stay_wanted(collider& self, rigid_body* self_body, std::uint8_t step) {
    const auto wants = [step](scene_object& o) {
        for (const auto& c : o.components())
            if (!c->destroyed() && !c->lacks_step(step)) return true;
        return false;
    };
    scene_object& own = self.object();
    return wants(own) || (self_body != nullptr && &self_body->object() != &own && wants(self_body->object()));
}

} // namespace

void contact_dispatcher::trigger_side(pair_phase phase, collider& self, rigid_body* self_body, collider& other) {
    if (phase == pair_phase::stay && !stay_wanted(self, self_body, component::stay_trigger)) return;
    each_receiver(self, self_body, [&](component& c) {
        switch (phase) {
        case pair_phase::enter:
            c.on_trigger_enter(other);
            break;
        case pair_phase::stay:
            // stay_wanted passes as soon as one component may take the stay, so the others still
            // have to be skipped one by one.
            if (!c.lacks_step(component::stay_trigger)) c.on_trigger_stay(other);
            break;
        case pair_phase::exit:
            c.on_trigger_exit(other);
            break;
        }
    });
}

void contact_dispatcher::collision_side(pair_phase phase, collider& self, rigid_body* self_body, collider& other,
                                        rigid_body* other_body, vec3 relative_velocity, vec3 impulse,
                                        const manifold* contact, bool flip) {
    if (phase == pair_phase::stay && !stay_wanted(self, self_body, component::stay_collision)) return;
    points_.clear();
    if (contact != nullptr)
        for (int i = 0; i < contact->count; ++i) {
            const auto& p = contact->points[static_cast<std::size_t>(i)];
            // The sign of the depth turns round here: 0.02 of overlap is delivered as -0.02, a gap
            // of 0.01 as 0.01.
            points_.push_back({p.point, flip ? -p.normal : p.normal, -p.depth, &self, &other});
        }
    collision record;
    record.collider = &other;
    record.rigid_body = other_body;
    record.transform = &other.transform();
    record.object = &other.object();
    record.this_collider = &self;
    record.relative_velocity = relative_velocity;
    record.impulse = impulse;
    record.contacts = points_;
    each_receiver(self, self_body, [&](component& c) {
        switch (phase) {
        case pair_phase::enter:
            c.on_collision_enter(record);
            break;
        case pair_phase::stay:
            if (!c.lacks_step(component::stay_collision)) c.on_collision_stay(record);
            break;
        case pair_phase::exit:
            c.on_collision_exit(record);
            break;
        }
    });
}

bool contact_dispatcher::stay_taken(const step_pair& p) {
    if (p.c_lo == nullptr || p.c_hi == nullptr) return false;
    const std::uint8_t step = p.trigger ? component::stay_trigger : component::stay_collision;
    return stay_wanted(*p.c_lo, p.b_lo, step) || stay_wanted(*p.c_hi, p.b_hi, step);
}

void contact_dispatcher::deliver(const pair_transition& t, const manifold* contact, vec3 impulse_on_a) {
    const step_pair& p = t.pair;
    if (p.c_lo == nullptr || p.c_hi == nullptr) return;
    if (p.trigger) {
        trigger_side(t.phase, *p.c_lo, p.b_lo, *p.c_hi);
        trigger_side(t.phase, *p.c_hi, p.b_hi, *p.c_lo);
        return;
    }
    // Contact normals point from the second shape to the first ("a"); each side wants them towards itself.
    const vec3 impulse_lo = p.lo_is_a ? impulse_on_a : -impulse_on_a;
    // Relative velocity is the other side's minus one's own, so the two calls get opposite values.
    // With an impulse of (0, 5, 0) on a and lo not being a, lo gets (0, -5, 0) and flipped
    // normals, while hi gets (0, 5, 0) and the normals as stored.
    collision_side(t.phase, *p.c_lo, p.b_lo, *p.c_hi, p.b_hi, p.v_hi - p.v_lo, impulse_lo, contact, !p.lo_is_a);
    collision_side(t.phase, *p.c_hi, p.b_hi, *p.c_lo, p.b_lo, p.v_lo - p.v_hi, -impulse_lo, contact, p.lo_is_a);
}

void contact_dispatcher::deliver_exit(bool trigger, collider& self, rigid_body* self_body, collider& other,
                                      rigid_body* other_body) {
    // An exit has no step data behind it: the collision record carries zero velocity, zero impulse
    // and no points.
    if (trigger)
        trigger_side(pair_phase::exit, self, self_body, other);
    else
        collision_side(pair_phase::exit, self, self_body, other, other_body, {}, {}, nullptr, false);
}

} // namespace engine
