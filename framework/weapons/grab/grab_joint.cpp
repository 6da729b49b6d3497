/*
 * Holds a rigid body at a point on a grabbing transform by steering its velocity instead of
 * attaching it. ConnectBody changes the body's physics settings and starts a routine that corrects
 * velocity and rotation once per physics step. Too great a distance or too hard a collision leads
 * to Break, which restores the settings and then tells the listeners.
 */
#include "framework/weapons/grab/grab_joint.h"

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/math/quat.h"
#include "engine/math/scalar.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigid_body.h"

namespace TarvikFPSRuntime {

void GrabJoint::on_create() {
    objectRigidbody = object().get_component<engine::rigid_body>();
    grabCoroutine.Make(*this);
}

void GrabJoint::ConnectBody(engine::transform* body) {
    ApplyGrabSettings();
    if (grabCoroutine.Made())
        grabCoroutine->Start([this](engine::handle<engine::transform> b) { return SavingConnection(std::move(b)); },
                             engine::handle<engine::transform>(body));
}

void GrabJoint::DisconnectBody() {
    // The routine stops first; otherwise a later step could set a velocity again on the released
    // body.
    grabCoroutine.Stop();
    ApplyDefaultSettings();
}

void GrabJoint::ApplyGrabSettings() {
    engine::rigid_body* body = objectRigidbody.get();
    if (body == nullptr) return;
    body->set_use_gravity(false);
    body->set_freeze_rotation(freezeRotaion);
}

void GrabJoint::ApplyDefaultSettings() {
    engine::rigid_body* body = objectRigidbody.get();
    if (body == nullptr) return;
    // Clears the speed left over from chasing the anchor, so the body drops instead of flying on.
    body->set_velocity({});
    body->set_use_gravity(true);
    body->set_freeze_rotation(false);
}

void GrabJoint::Break() {
    ApplyDefaultSettings();
    OnBreakCallback.raise();
}

engine::routine GrabJoint::SavingConnection(engine::handle<engine::transform> body) {
    while (true) {
        // The holder can be destroyed between two steps, so its handle is read anew on each pass.
        const engine::transform* attach = body.get();
        if (attach == nullptr) co_return;
        if (engine::rigid_body* own = objectRigidbody.get()) {
            // Speed grows with the gap: with smooth at 10, a gap of 0.2 gives a speed of 2,
            // falling as the body closes in.
            own->set_velocity((attach->transform_point(anchor) - own->position()) * smooth);
            const engine::quat target = attach->rotation() * engine::quat::euler(customRotation);
            own->set_rotation(
                engine::quat::lerp(own->rotation(), target, engine::mathf::clamp01(smooth * engine::time().delta)));
        }
        // Distance is measured to the holder's root, not to the anchor, so breakDistance must
        // exceed the normal carrying distance.
        const engine::vec3 root = body->root().position();
        if (engine::vec3::distance(transform().position(), root) >= breakDistance) {
            Break();
            co_return;
        }
        co_await engine::next_physics_step{};
    }
}

void GrabJoint::on_collision_enter(const engine::collision& contact) {
    if (contact.relative_velocity.length() >= breakVelocity) Break();
}

} // namespace TarvikFPSRuntime
