#pragma once
// Drives the player's full-body animator from the first-person controller: "Speed" and "Direction" from the
// controller's velocity in the body's forward and right directions, each frame moved toward it by
// clamp01(velocitySmooth x frame time) (at once to zero while the controller is switched off), "IsGrounded" and
// "IsCrouching" from its states. deltaVelocity: x sideways, y forward, z eased to 0.
#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/math/vec3.h"
#include "framework/characters/controller/fp_controller.h"
#include "framework/core/values/animator_value.h"

namespace TarvikFPSRuntime {

class RemoteBody : public engine::component_of<RemoteBody> {
public:
    void on_create() override;
    void on_frame() override;

    virtual void VelocityPrcessing();
    virtual void ParametersProcessing();

    FPController* GetController() const { return controller.get(); }
    void SetController(FPController* value) { controller = value; }
    const AnimatorValue& GetSpeedParameter() const { return speedParameter; }
    void SetSpeedParameter(AnimatorValue value) { speedParameter = std::move(value); }
    const AnimatorValue& GetDirectionParameter() const { return directionParameter; }
    void SetDirectionParameter(AnimatorValue value) { directionParameter = std::move(value); }
    const AnimatorValue& GetIsGroundedParameter() const { return isGroundedParameter; }
    void SetIsGroundedParameter(AnimatorValue value) { isGroundedParameter = std::move(value); }
    const AnimatorValue& GetIsCrouchingParameter() const { return isCrouchingParameter; }
    void SetIsCrouchingParameter(AnimatorValue value) { isCrouchingParameter = std::move(value); }
    engine::vec3 GetDeltaVelocity() const { return deltaVelocity; }
    void SetDeltaVelocity(engine::vec3 value) { deltaVelocity = value; }
    float GetVelocitySmooth() const { return velocitySmooth; }
    void SetVelocitySmooth(float value) { velocitySmooth = value; }
    engine::animator* GetAnimator() const { return animator.get(); }
    void SetAnimator(engine::animator* value) { animator = value; }

    // Designer data.
    engine::handle<FPController> controller;
    AnimatorValue speedParameter{"Speed"};
    AnimatorValue directionParameter{"Direction"};
    AnimatorValue isGroundedParameter{"IsGrounded"};
    AnimatorValue isCrouchingParameter{"IsCrouching"};
    float velocitySmooth = 0.9f; // per second

private:
    engine::handle<engine::animator> animator;
    engine::vec3 deltaVelocity;
};

} // namespace TarvikFPSRuntime
