/*
 * Reads the target's already smoothed deltaVelocity and parameter names afresh each frame, but
 * asks its own controller handle for the grounded and crouching states.
 */
#include "framework/characters/ik/remote_body_duplicator.h"

#include "engine/core/scene_object.h"

namespace TarvikFPSRuntime {

void RemoteBodyDuplicator::on_create() { animator = object().get_component<engine::animator>(); }

void RemoteBodyDuplicator::on_first_frame() {
    // Taken once, replacing a controller set earlier; if the target later gets another controller,
    // SetController must be called here too.
    if (const RemoteBody* t = target.get()) controller = t->GetController();
}

void RemoteBodyDuplicator::ParametersProcessing() {
    const RemoteBody* t = target.get();
    engine::animator* a = animator.get();
    if (t == nullptr || a == nullptr) return;
    const FPController* c = controller.get();
    const engine::vec3 dv = t->GetDeltaVelocity();
    a->set_float(t->GetSpeedParameter().GetNameHash(), dv.y);
    a->set_float(t->GetDirectionParameter().GetNameHash(), dv.x);
    a->set_bool(t->GetIsGroundedParameter().GetNameHash(), c != nullptr && c->IsGrounded());
    a->set_bool(t->GetIsCrouchingParameter().GetNameHash(), c != nullptr && c->IsCrouched());
}

} // namespace TarvikFPSRuntime
