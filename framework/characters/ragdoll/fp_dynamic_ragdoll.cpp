/*
 * Runs the dynamic ragdoll on a separate character model by overriding the hooks that the base
 * calls. The base's on_create asks for the model's animator and root, and each switch between
 * kinematic and physical bones also switches the model's colliders. When a blend back ends, a
 * callback brings the model home to the player.
 */
#include "framework/characters/ragdoll/fp_dynamic_ragdoll.h"

#include "engine/anim/animator.h"
#include "engine/app/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"

namespace TarvikFPSRuntime {

void FPDynamicRagdoll::on_create() {
    if (!character)
        engine::log::warning("[FPDynamicRagdoll] '" + object().name() + "' has no character model; it cannot go limp.");
    DynamicRagdoll::on_create();
    AddOnBlendCompleteCallback([this] { FixCharacterPosition(); });
}

void FPDynamicRagdoll::CopyAnimator(engine::animator*& out) {
    const engine::transform* model = character.get();
    out = model != nullptr ? model->object().get_component<engine::animator>() : nullptr;
}

void FPDynamicRagdoll::CopyRagdollTransform(engine::transform*& out) { out = character.get(); }

void FPDynamicRagdoll::BonesKinematic(bool enabled) {
    DynamicRagdoll::BonesKinematic(enabled);
    const engine::transform* model = character.get();
    if (model == nullptr) return;
    for (engine::collider* c : model->object().get_components_in_children<engine::collider>(true))
        c->set_enabled(!enabled);
    if (enabled) return;
    // Only a collider on the same object as a rigid body is made solid; triggers elsewhere on the
    // model stay triggers.
    for (const auto& handle : rigidbodies)
        if (const engine::rigid_body* body = handle.get())
            if (auto* own = body->object().get_component<engine::collider>()) own->set_trigger(false);
}

// StartAnimator turns the root from its own forward to this one; here both are the model's, so the
// model is moved but not turned.
engine::vec3 FPDynamicRagdoll::CalculateBodyDirection() {
    const engine::transform* model = character.get();
    return model != nullptr ? model->forward() : transform().forward();
}

void FPDynamicRagdoll::FixCharacterPosition() {
    // The callback also comes when the body has just gone limp; the state is Radolled then, and
    // the lying model must not be moved.
    if (!StateIs(State::Animated)) return;
    if (engine::transform* model = character.get()) model->set_position(transform().position());
}

} // namespace TarvikFPSRuntime
