/*
 * Finds the controller and animator that the base class's IK passes draw on.
 */
#include "framework/characters/ik/remote_body_ik.h"

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"

namespace TarvikFPSRuntime {

void RemoteBodyIK::on_create() {
    // Searched on the root object alone, whereas the animator must sit on this object.
    controller = transform().root().object().get_component<FPController>();
    animator = object().get_component<engine::animator>();
}

engine::vec3 RemoteBodyIK::GetVelocity() {
    const FPController* c = controller.get();
    // Zero velocity counts as standing still, which gives the longest foot cast.
    return c != nullptr ? c->GetVelocity() : engine::vec3{};
}

} // namespace TarvikFPSRuntime
