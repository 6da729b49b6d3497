/*
 * Works in two ordered steps each frame: the controller's world velocity is first eased into
 * deltaVelocity, then that value and the controller's states go to the animator, so the parameters
 * show the current frame's result.
 */
#include "framework/characters/ik/remote_body.h"

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/math/scalar.h"

namespace TarvikFPSRuntime {

void RemoteBody::on_create() { animator = object().get_component<engine::animator>(); }

void RemoteBody::on_frame() {
    VelocityPrcessing();
    ParametersProcessing();
}

void RemoteBody::VelocityPrcessing() {
    const FPController* c = controller.get();
    if (c == nullptr || !c->IsEnabled()) {
        deltaVelocity = {};
        return;
    }
    const engine::vec3 v = c->GetVelocity();
    // With the default 0.9 and a 0.02 s frame t is 0.018, closing a gap of 5 by 0.09; the clamp
    // keeps a long frame from overshooting.
    const float t = engine::mathf::clamp01(velocitySmooth * engine::time().delta);
    deltaVelocity.x = engine::mathf::lerp(deltaVelocity.x, engine::vec3::dot(v, transform().right()), t);
    deltaVelocity.y = engine::mathf::lerp(deltaVelocity.y, engine::vec3::dot(v, transform().forward()), t);
    deltaVelocity.z = engine::mathf::lerp(deltaVelocity.z, 0, t);
}

void RemoteBody::ParametersProcessing() {
    engine::animator* a = animator.get();
    if (a == nullptr) return;
    const FPController* c = controller.get();
    a->set_float(speedParameter.GetNameHash(), deltaVelocity.y);
    a->set_float(directionParameter.GetNameHash(), deltaVelocity.x);
    // Without a controller both states are written as false, rather than left at their last
    // values.
    a->set_bool(isGroundedParameter.GetNameHash(), c != nullptr && c->IsGrounded());
    a->set_bool(isCrouchingParameter.GetNameHash(), c != nullptr && c->IsCrouched());
}

} // namespace TarvikFPSRuntime
