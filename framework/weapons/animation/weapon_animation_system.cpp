#include "framework/weapons/animation/weapon_animation_system.h"

#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "framework/core/utility/tarvik_extension.h"

namespace TarvikFPSRuntime {

void WeaponAnimationSystem::on_create() {
    animator = object().get_component<engine::animator>();
    originalPosition = transform().local_position();
    originalRotation = transform().local_rotation();
    defaultPosition = originalPosition;
    defaultRotation = originalRotation;
}

void WeaponAnimationSystem::on_activate() {}

void WeaponAnimationSystem::PlayTakeOutAnimation() {
    if (engine::animator* a = animator.get()) a->set_trigger(takeOutParameter.GetNameHash());
}

void WeaponAnimationSystem::on_frame() {
    UpdateAnimatorParameters();
    KickbackHandler();
    SwaySystemHandler();
    ApplyPosition();
    ApplyRotation();
}

void WeaponAnimationSystem::UpdateAnimatorParameters() {}

void WeaponAnimationSystem::ApplyPosition() { transform().set_local_position(defaultPosition); }
void WeaponAnimationSystem::ApplyRotation() { transform().set_local_rotation(defaultRotation); }

void WeaponAnimationSystem::AddKickback(const KickbackProperty& property) {
    storedKickbackProperty = property;
    kickbackPosition = defaultPosition + property.GetKickbackPosition();
    kickbackRotation = defaultRotation * engine::quat::euler(property.GetKickbackRotation());
}

void WeaponAnimationSystem::KickbackHandler() {
    if (!storedKickbackProperty) return;
    const KickbackProperty& p = *storedKickbackProperty;
    const float dt = engine::time().delta;
    kickbackPosition = engine::vec3::lerp(kickbackPosition, originalPosition, dt * p.positionSpeedOut);
    kickbackRotation = engine::quat::slerp(kickbackRotation, originalRotation, dt * p.rotationSpeedOut);
    defaultPosition = engine::vec3::lerp(defaultPosition, kickbackPosition, dt * p.positionSpeedUp);
    defaultRotation = engine::quat::slerp(defaultRotation, kickbackRotation, dt * p.rotationSpeedUp);
}

void WeaponAnimationSystem::SwaySystemHandler() {
    if (swayEnabled) defaultPosition = swaySystem.GetSwayPosition(defaultPosition, originalPosition);
}

engine::animator* WeaponAnimationSystem::GetAnimator() const { return animator.get(); }
void WeaponAnimationSystem::SetAnimator(engine::animator* value) { animator = value; }

} // namespace TarvikFPSRuntime
