#pragma once
// The view of a weapon in the player's hands. The component owns the weapon object's local pose: every frame it
// writes the animator's movement parameters, runs the kickback and the sway, and sets the pose. A shot's kickback
// drives the weapon toward an offset pose that itself sinks back to the rest pose recorded at creation; the sway
// follows the look input. The inventory reads the take-in and take-out times and plays the take-out.
#include <optional>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/math/quat.h"
#include "engine/math/vec3.h"
#include "framework/core/values/animator_state.h"
#include "framework/core/values/animator_value.h"
#include "framework/weapons/animation/i_weapon_animation_system.h"
#include "framework/weapons/animation/kickback_property.h"
#include "framework/weapons/animation/weapon_sway_system.h"

namespace engine {
class animator;
}

namespace TarvikFPSRuntime {

class CameraControl;
class FPController;

class WeaponAnimationSystem : public engine::component_of<WeaponAnimationSystem>, public IWeaponAnimationSystem {
public:
    float GetTakeInTime() const override { return takeInTime; }
    float GetTakeOutTime() const override { return takeOutTime; }
    void PlayTakeOutAnimation() override;

    void on_create() override;
    void on_activate() override;
    void on_frame() override;
    virtual void ApplyPosition();
    virtual void ApplyRotation();
    virtual void UpdateAnimatorParameters();
    virtual void AddKickback(const KickbackProperty& property);
    virtual void KickbackHandler();
    virtual void SwaySystemHandler();

    engine::vec3 GetOriginalPosition() const { return originalPosition; }
    void SetOriginalPosition(engine::vec3 value) { originalPosition = value; }
    engine::quat GetOriginalRotation() const { return originalRotation; }
    void SetOriginalRotation(engine::quat value) { originalRotation = value; }
    void SetTakeInTime(float value) { takeInTime = value; }
    void SetTakeOutTime(float value) { takeOutTime = value; }
    const AnimatorValue& GetSpeedParameter() const { return movementParameter; }
    void SetSpeedParameter(AnimatorValue value) { movementParameter = std::move(value); }
    const AnimatorValue& GetIsGroundedParameter() const { return isGroundedParameter; }
    void SetIsGroundedParameter(AnimatorValue value) { isGroundedParameter = std::move(value); }
    const AnimatorValue& GetIsCrouchingParameter() const { return isCrouchingParameter; }
    void SetIsCrouchingParameter(AnimatorValue value) { isCrouchingParameter = std::move(value); }
    const AnimatorValue& GetTakeOutParameter() const { return takeOutParameter; }
    void SetTakeOutParameter(AnimatorValue value) { takeOutParameter = std::move(value); }
    float GetSpeedBlendTime() const { return speedBlendTime; }
    void SetSpeedBlendTime(float value) { speedBlendTime = value; }
    const WeaponSwaySystem& GetWeaponSwaySystem() const { return swaySystem; }
    void SetWeaponSwaySystem(WeaponSwaySystem value) { swaySystem = value; }
    engine::animator* GetAnimator() const;
    void SetAnimator(engine::animator* value);
    FPController* GetController() const;
    // The controller's camera control, or null without a controller.
    CameraControl* GetCameraControl() const;
    void SetController(FPController* value);
    bool UseWeaponSwaySystem() const { return swayEnabled; }
    void UseWeaponSwaySystem(bool value) { swayEnabled = value; }
    engine::vec3 GetDefaultPosition() const { return defaultPosition; }
    engine::quat GetDefaultRotation() const { return defaultRotation; }

    float takeInTime = 1;  // seconds
    float takeOutTime = 1; // seconds
    AnimatorValue movementParameter = "Movement";
    AnimatorValue isGroundedParameter = "IsGrounded";
    AnimatorValue isCrouchingParameter = "IsCrouching";
    AnimatorValue isSprintingParameter = "IsSprinting";
    AnimatorValue takeOutParameter = "TakeOut";
    AnimatorState zoomInState = "Zoom In";
    AnimatorState zoomOutState = "Zoom Out";
    float speedBlendTime = 9; // read by no step
    WeaponSwaySystem swaySystem;
    bool swayEnabled = true;

protected:
    // The zoom state when the camera zooms, while the weapon object is on.
    void PlayZoomState();

    engine::handle<engine::animator> animator;
    engine::handle<FPController> controller; // on the weapon's root; its camera control is the camera
    engine::vec3 originalPosition;
    engine::quat originalRotation;
    engine::vec3 defaultPosition;
    engine::quat defaultRotation;
    std::optional<KickbackProperty> storedKickbackProperty; // none until the first shot
    engine::vec3 kickbackPosition;
    engine::quat kickbackRotation;
};

} // namespace TarvikFPSRuntime
