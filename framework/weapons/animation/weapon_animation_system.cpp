/*
 * Drives a weapon's local pose and feeds its controller's state to the animator. Creation records
 * the rest pose and subscribes to zoom and sprint; after that the frame step does the work.
 * Kickback and sway both rewrite defaultPosition, and the two Apply methods then copy the result
 * to the transform. AddKickback only stores a target, which later frames play out.
 */
#include "framework/weapons/animation/weapon_animation_system.h"

#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/app/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "framework/characters/controller/fp_controller.h"
#include "framework/core/utility/not_implemented_exception.h"
#include "framework/core/utility/tarvik_extension.h"

namespace TarvikFPSRuntime {

void WeaponAnimationSystem::on_create() {
    animator = object().get_component<engine::animator>();
    // The rest pose has to be read here, because the frame step overwrites the local pose from
    // then on.
    originalPosition = transform().local_position();
    originalRotation = transform().local_rotation();
    defaultPosition = originalPosition;
    defaultRotation = originalRotation;
    controller = transform().root().object().get_component<FPController>();
    FPController* c = controller.get();
    // Without a controller nothing is subscribed and the movement parameters are not written, but
    // kickback and sway still run.
    if (c == nullptr) {
        engine::log::warning("weapon animation: '" + object().name() + "' has no controller on its root");
        return;
    }
    c->GetCameraControl().GetZoomEvent().add_listener([this] { PlayZoomState(); });
    // A controller may throw instead of offering a sprint event. Catching that here lets creation
    // finish, with the zoom listener already in place.
    try {
        c->GetSprintEvent().add_listener([this] {
            engine::animator* a = animator.get();
            const FPController* fp = controller.get();
            if (a != nullptr && fp != nullptr) a->set_bool(isSprintingParameter.GetNameHash(), fp->IsSprinting());
        });
    } catch (const NotImplementedException& e) {
        engine::log::warning("weapon animation: the controller of '" + object().name() +
                             "' reports no sprint; the sprint parameter stays (" + e.what() + ")");
    }
}

void WeaponAnimationSystem::PlayZoomState() {
    engine::animator* a = animator.get();
    const FPController* c = controller.get();
    // A zoom change while the weapon object is off is skipped here; on_activate catches up if the
    // camera is still zooming when the weapon comes back.
    if (!object().active_self() || a == nullptr || c == nullptr) return;
    TarvikExtension::CrossFadeInFixedTime(*a, c->GetCameraControl().IsZooming() ? zoomInState : zoomOutState);
}

void WeaponAnimationSystem::on_activate() {
    engine::animator* a = animator.get();
    const FPController* c = controller.get();
    if (a != nullptr && c != nullptr && c->GetCameraControl().IsZooming())
        TarvikExtension::CrossFadeInFixedTime(*a, zoomInState);
}

void WeaponAnimationSystem::PlayTakeOutAnimation() {
    if (engine::animator* a = animator.get()) a->set_trigger(takeOutParameter.GetNameHash());
}

// The Apply calls come last so that the transform receives this frame's kickback and sway rather
// than the previous frame's.
void WeaponAnimationSystem::on_frame() {
    UpdateAnimatorParameters();
    KickbackHandler();
    SwaySystemHandler();
    ApplyPosition();
    ApplyRotation();
}

void WeaponAnimationSystem::UpdateAnimatorParameters() {
    engine::animator* a = animator.get();
    const FPController* c = controller.get();
    if (a == nullptr || c == nullptr) return;
    a->set_float(movementParameter.GetNameHash(), c->GetSpeed());
    a->set_bool(isGroundedParameter.GetNameHash(), c->IsGrounded());
    a->set_bool(isCrouchingParameter.GetNameHash(), c->IsCrouched());
}

FPController* WeaponAnimationSystem::GetController() const { return controller.get(); }
CameraControl* WeaponAnimationSystem::GetCameraControl() const {
    FPController* c = controller.get();
    return c != nullptr ? &c->GetCameraControl() : nullptr;
}
void WeaponAnimationSystem::SetController(FPController* value) { controller = value; }

void WeaponAnimationSystem::ApplyPosition() { transform().set_local_position(defaultPosition); }
void WeaponAnimationSystem::ApplyRotation() { transform().set_local_rotation(defaultRotation); }

void WeaponAnimationSystem::AddKickback(const KickbackProperty& property) {
    storedKickbackProperty = property;
    // The offset starts from the current pose, not the rest pose, so quick shots add up: with x at
    // 0.004 left from an earlier shot, an offset of 0.01 sets the target to 0.014.
    kickbackPosition = defaultPosition + property.GetKickbackPosition();
    kickbackRotation = defaultRotation * engine::quat::euler(property.GetKickbackRotation());
}

void WeaponAnimationSystem::KickbackHandler() {
    // Before the first shot the kickback pose holds nothing meaningful, and blending would drag
    // the weapon toward it.
    if (!storedKickbackProperty) return;
    const KickbackProperty& p = *storedKickbackProperty;
    const float dt = engine::time().delta;
    // The target sinks toward rest first, then the pose chases it. With rest x 0, target 0.01, a
    // frame of 0.02 s and speeds 15 out and 10 up, the target drops by 0.3 to 0.007 and the pose
    // moves 0.2 of the way, from 0 to 0.0014. A rotation speed of 0 leaves that rotation as it is.
    kickbackPosition = engine::vec3::lerp(kickbackPosition, originalPosition, dt * p.positionSpeedOut);
    kickbackRotation = engine::quat::slerp(kickbackRotation, originalRotation, dt * p.rotationSpeedOut);
    defaultPosition = engine::vec3::lerp(defaultPosition, kickbackPosition, dt * p.positionSpeedUp);
    defaultRotation = engine::quat::slerp(defaultRotation, kickbackRotation, dt * p.rotationSpeedUp);
}

void WeaponAnimationSystem::SwaySystemHandler() {
    // The swayed position is stored back, so the next frame's kickback continues from it.
    if (swayEnabled) defaultPosition = swaySystem.GetSwayPosition(defaultPosition, originalPosition);
}

engine::animator* WeaponAnimationSystem::GetAnimator() const { return animator.get(); }
void WeaponAnimationSystem::SetAnimator(engine::animator* value) { animator = value; }

} // namespace TarvikFPSRuntime
