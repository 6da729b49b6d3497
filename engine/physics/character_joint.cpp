/*
 * Stores the settings of a joint between two bodies and the reference pose its limits are measured
 * from. Setters that make that pose stale only clear settled_; settle() then captures it again on
 * its next call and does nothing on later ones. Switching the joint on or off tells the physics
 * world and wakes both bodies.
 */
#include "engine/physics/character_joint.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/app/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"

namespace engine {

namespace {
// The bound is on the squared length, so an axis must be longer than 1e-5 to be normalized.
bool usable_axis(vec3 v) { return finite(v) && v.sqr_length() > 1e-10f; }
} // namespace

// settled_, complained_, rest_ and warm_ keep their defaults, so a copy measures its own rest pose
// and starts without the source's impulse.
character_joint::character_joint(const character_joint& other)
    : component_of<character_joint>(other), connected_(other.connected_), anchor_(other.anchor_),
      connected_anchor_(other.connected_anchor_), auto_configure_(other.auto_configure_), axis_(other.axis_),
      swing_axis_(other.swing_axis_), low_twist_(other.low_twist_), high_twist_(other.high_twist_),
      swing1_(other.swing1_), swing2_(other.swing2_) {}

void character_joint::set_connected_body(rigid_body* body) {
    connected_ = body;
    settled_ = false; // measured again from the pose at the next step
}

// Does not clear settled_; while auto_configure_ is on, the next settle() that measures overwrites
// this value.
void character_joint::set_connected_anchor(vec3 local) { connected_anchor_ = local; }

void character_joint::set_auto_configure_connected_anchor(bool on) {
    auto_configure_ = on;
    settled_ = false;
}

void character_joint::set_axis(vec3 local) { take_axis(local, axis_, "axis"); }
void character_joint::set_swing_axis(vec3 local) { take_axis(local, swing_axis_, "swing axis"); }

void character_joint::take_axis(vec3 local, vec3& field, const char* what) {
    if (!usable_axis(local)) {
        log::error(std::string("character joint ") + what + " must be finite and not zero; kept");
        return;
    }
    field = local.normalized();
    settled_ = false; // the limits' frame changed: measured again from the pose at the next step
}

vec3 character_joint::world_anchor() const { return transform().transform_point(anchor_); }

vec3 character_joint::world_connected_anchor() const {
    const rigid_body* b = connected_.get();
    return b != nullptr ? b->transform().transform_point(connected_anchor_) : connected_anchor_;
}

void character_joint::settle() {
    if (settled_) return;
    settled_ = true;
    const rigid_body* b = connected_.get();
    if (auto_configure_)
        connected_anchor_ = b != nullptr ? b->transform().inverse_transform_point(world_anchor()) : world_anchor();
    const quat other = b != nullptr ? b->transform().rotation() : quat::identity();
    // With the connected body turned 30 degrees about y and the own one 50, rest_ is 20 about y.
    rest_ = (other.inverse() * transform().rotation()).normalized();
}

void character_joint::complain(const char* why) {
    if (complained_) return;
    complained_ = true;
    log::error("character joint on '" + object().name() + "' " + why + "; it holds nothing");
}

void character_joint::wake_bodies() const {
    if (rigid_body* own = object().get_component<rigid_body>()) own->wake();
    if (rigid_body* other = connected_.get()) other->wake();
}

void character_joint::on_activate() {
    physics_world::ensure().joint_on(*this);
    wake_bodies();
}

void character_joint::on_deactivate() {
    // With no current world there is nothing to leave; the bodies are still woken.
    if (physics_world* pw = physics_world::current()) pw->joint_off(*this);
    wake_bodies(); // what the joint held now falls
}

} // namespace engine
