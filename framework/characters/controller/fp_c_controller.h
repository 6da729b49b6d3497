/*
 * Holds a walking player's tuning values, its live movement state and its camera effects in one
 * component, and answers the FPController contract from that state. Readers outside get cached
 * fields such as currentSpeed, isGrounded and controllerState, so an answer is as fresh as the
 * frame step that last wrote the field. The void processing steps take no arguments and pass
 * results on through shared private members, which makes their order in the frame part of the
 * logic. The accessors beside them are plain reads and writes of the public designer data, so a
 * new value counts from the next time a step reads it.
 */
#pragma once
// The walking player: a first-person controller on the engine's character controller (a capsule moved by explicit
// moves). Each frame, in this order: the stored look sensitivity into the look; the look and the head bob; the
// movement controls ("Horizontal", "Vertical" on screen), the jump flag reset and the ground probe; the smoothing of
// input, speed, direction and input length (toward the previous frame's targets); direction, target speed, move
// vector and state flags; gravity with the sprint, crouch and jump handlers; the move; the sprint field-of-view
// effect; the landing edge event; the jump counter reset. The buttons "Sprint", "Light Walk" and "Jump" (and "Crouch"
// held, in the acceleration test) come through AInput; the on-screen "Crouch" control toggles crouching.
//
// Kept as the game has them: IsSprinting reads true while the vertical input is below 0.85 (a sprint-event listener
// reads the value from before the crossing); the landing dip measures the air time from the last jump; the push of
// loose bodies tests the previous move's collision flags; the state test compares speeds exactly (single
// precision, as the speed was chosen). The probe masks leave out the "Player" layer (bit 31 when there is none).
// Without its character controller the player logs once and stands still.
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/callback_list.h"
#include "engine/core/event_list.h"
#include "engine/core/handle.h"
#include "engine/math/animation_curve.h"
#include "engine/physics/character_controller.h"
#include "framework/characters/controller/acceleration_direction.h"
#include "framework/characters/controller/custom_locomotion.h"
#include "framework/characters/controller/fp_controller.h"
#include "framework/characters/effects/camera_head_bob_effect.h"
#include "framework/characters/effects/camera_landing_effect.h"
#include "framework/characters/effects/fov_animation_settings.h"
#include "framework/characters/owned_coroutine.h"

namespace TarvikFPSRuntime {

// FPController::on_create initialises cameraControl, so a further override of on_create that does
// not reach it leaves the look uninitialised. The virtual steps let a subclass replace one stage.
// The non-virtual ones, such as SprintInput and HeadBobHandler, cannot be replaced through a base
// pointer.
class FPCController : public engine::component_of<FPCController, FPController> {
public:
    enum class MovementType : std::int32_t { Walk = 0, Run = 1 };
    // The choice and the customLocomotion object are independent fields: selecting Custom neither
    // creates the object nor checks for it, and the pointer is null by default. Set the object
    // before switching over.
    enum class LocomotionType : std::int32_t { Movement = 0, Custom = 1 };
    // Controls: the on-screen axes and crouch button are read directly, the other buttons through AInput.
    static constexpr const char* HorizontalAxis = "Horizontal";
    static constexpr const char* VerticalAxis = "Vertical";
    static constexpr const char* CrouchButton = "Crouch";
    static constexpr const char* SprintButton = "Sprint";
    static constexpr const char* LightWalkButton = "Light Walk";
    static constexpr const char* JumpButton = "Jump";
    static constexpr float SprintInputThreshold = 0.85f; // raw vertical input of the sprint event
    // A capsule moving at 7.5 units per second therefore gives 0.75.
    static constexpr float PushFactor = 0.1f;            // share of the capsule's velocity given to loose bodies

    // The contract.
    engine::vec3 GetVelocity() const override;
    // Returns the unsmoothed value. smoothCurrentSpeed and finalSmoothCurrentSpeed are separate
    // fields, so this can differ from the speed at which the capsule is really moving while
    // smoothing catches up; GetVelocity is the separate query for velocity.
    float GetSpeed() const override { return currentSpeed; }
    float GetWalkSpeed() const override { return walkSpeed; }
    float GetRunSpeed() const override { return runSpeed; }
    float GetSprintSpeed() const override { return sprintSpeed; }
    // The spelling comes from the contract that this overrides. The value is a factor, 0.5 by
    // default, and not a number out of 100; GetBackwardsSpeedPercent below returns the same field.
    float GetBackwardSpeedPersent() const override { return backwardsSpeedPercent; }
    float GetSideSpeedPersent() const override { return sideSpeedPercent; }
    // A momentary flag: ResetActions clears it, so a reader that polls less often than once a
    // frame can miss a jump. OnJumpCallback in the base suits such readers better.
    bool IsJumped() const override { return isJumped; }
    // Reads its own flag and not the Sprinting bit of controllerState, so the two can disagree.
    // Ask HasState when the question is which gait the state test found.
    bool IsSprinting() const override { return Is_Sprinting; }
    // Hands out the member itself, so listeners subscribe to this controller's event directly and
    // the reference is valid only while the controller lives.
    engine::event_list<>& GetSprintEvent() override { return SprintEvent; }
    ControllerState GetState() const override { return controllerState; }
    // Tests the whole flag set for equality, while HasState looks for flags within it. With a
    // state of Walking and Crouched together, CompareState(Walking) is false and HasState(Walking)
    // is true.
    bool CompareState(ControllerState value) const override { return controllerState == value; }
    bool HasState(ControllerState value) const override { return HasAll(controllerState, value); }
    // Gives the unsmoothed input; the eased copy stays private in smoothInputVector.
    engine::vec2 GetMovementInput() const override { return inputVector; }
    float GetHorizontalInput() const override;
    float GetVerticalInput() const override;
    bool IsEnabled() const override { return enabled(); }
    void SetEnabled(bool on) override;
    bool IsGrounded() const override { return isGrounded; }
    bool IsCrouched() const override { return isCrouched; }

    // Engine steps.
    void on_create() override;
    void on_activate() override { OnEnableCallback.raise(); }
    void on_frame() override;
    void on_deactivate() override;
    void on_controller_hit(const engine::controller_hit& hit) override;

    // The void steps from here on return nothing and take nothing, so their results live in
    // members that later steps read. An override has to write the same members as the step it
    // replaces, or the later steps work with the values of an earlier frame.
    virtual void ReadInput();
    virtual void CalculateSpeed();
    virtual float CalculateMovementSpeed();
    virtual void CalculateDirection();
    virtual engine::vec3 CalculateMovementDirection(engine::vec2 smoothInput);
    virtual void CalculateMoveVector();
    virtual engine::vec3 CalculateMovementVector(engine::vec3 currentMoveVector, engine::vec3 nextMoveVector);
    virtual void CalculateControllerState();
    virtual void SmoothingInputProcessing();
    virtual void SmoothingSpeedProcessing();
    virtual void SmoothingDirectionProcessing();
    virtual void SmoothingInputMagnitudeProcessing();
    // These three tests are const, so they can be asked from any step without changing the
    // controller's own fields.
    virtual bool HasWallObstacle() const;
    virtual bool HasRoofObstacle() const;
    virtual bool CanAccelerate() const;
    virtual void HandleSprint();
    virtual void HandleJump();
    virtual void HandleCrouch();
    virtual void ApplyGravity();
    virtual void ApplyLocomotion();
    virtual void CheckGrounded();
    // Clears the jump flag and nothing else. An override that neither calls this nor clears the
    // flag leaves IsJumped true after a jump until some other code resets it.
    virtual void ResetActions() { isJumped = false; }
    // The span and the string views in it own nothing, so the names must stay alive for the length
    // of the call.
    virtual void ExcludeCullingLayers(std::span<const std::string_view> excludeLayers);
    virtual void CameraControlHandler();
    // A coroutine, so it can suspend and carry on in later frames. The parameter is taken by value
    // and copied into the coroutine's own storage; a reference could dangle after the first
    // suspension. Its bool matches the argument type of crouchCoroutineObject.
    virtual engine::routine CrouchProcessing(bool crouch);
    virtual void SprintEffectHandler();
    void SprintInput();
    bool CheckAccelerationDirection() const;
    engine::vec3 FlattenVectorOnSlopes(engine::vec3 vectorToFlatten) const;
    void Crouch(bool crouch);
    void InitializeHeadBobEffect();
    void HeadBobHandler();
    void InitializeCameraLandingEffect();
    void PlayLandingEffect(float amount);
    void GroundedCallbackHandler();
    void JumpCounterHandler();

    // Tuning accessors.
    MovementType GetMovementType() const { return movementType; }
    // The setters from here on assign without clamping or checking: a negative speed or a
    // percentage above 1 is stored as given, so the caller has to keep values in range.
    void SetMovementType(MovementType v) { movementType = v; }
    void SetWalkSpeed(float v) { walkSpeed = v; }
    void SetRunSpeed(float v) { runSpeed = v; }
    void SetSprintSpeed(float v) { sprintSpeed = v; }
    float GetCrouchSpeed() const { return crouchSpeed; }
    void SetCrouchSpeed(float v) { crouchSpeed = v; }
    float GetZoomSpeed() const { return zoomSpeed; }
    void SetZoomSpeed(float v) { zoomSpeed = v; }
    float GetCrouchZoomSpeed() const { return crouchZoomSpeed; }
    void SetCrouchZoomSpeed(float v) { crouchZoomSpeed = v; }
    float GetBackwardsSpeedPercent() const { return backwardsSpeedPercent; }
    void SetBackwardsSpeedPercent(float v) { backwardsSpeedPercent = v; }
    float GetSideSpeedPercent() const { return sideSpeedPercent; }
    void SetSideSpeedPercent(float v) { sideSpeedPercent = v; }
    float GetJumpForce() const { return jumpForce; }
    void SetJumpForce(float v) { jumpForce = v; }
    int GetJumpCount() const { return jumpCount; }
    void SetJumpCount(int v) { jumpCount = v; }
    // Reader and writer share one name and are told apart by the argument: JumpInAir() asks,
    // JumpInAir(true) sets. InAirControl, UseSprintEffect, UseHeadBobEffect, UseLandingEffect and
    // CameraControlEnabled follow the same pattern.
    bool JumpInAir() const { return jumpInAir; }
    void JumpInAir(bool v) { jumpInAir = v; }
    bool InAirControl() const { return airControl; }
    void InAirControl(bool v) { airControl = v; }
    float GetInAirControlPersent() const { return airControlPersent; }
    void SetInAirControlPersent(float v) { airControlPersent = v; }
    AccelerationDirection GetAccelerationDirection() const { return accelerationDirection; }
    void SetAccelerationDirection(AccelerationDirection v) { accelerationDirection = v; }
    float GetRunVelocityThreshold() const { return runVelocityThreshold; }
    void SetRunVelocityThreshold(float v) { runVelocityThreshold = v; }
    float GetSprintVelocityThreshold() const { return sprintVelocityThreshold; }
    void SetSprintVelocityThreshold(float v) { sprintVelocityThreshold = v; }
    // Returns a reference to the member, so a caller that keeps it sees the new keys after
    // SetAccelerationCurve. Copy the curve if a fixed snapshot is needed.
    const engine::animation_curve& GetAccelerationCurve() const { return accelerationCurve; }
    void SetAccelerationCurve(engine::animation_curve v) { accelerationCurve = std::move(v); }
    InputHandleType GetCrouchHandleType() const { return crouchActionType; }
    void SetCrouchHandleType(InputHandleType v) { crouchActionType = v; }
    float GetCrouchHeightPercent() const { return crouchHeightPercent; }
    void SetCrouchHeightPercent(float v) { crouchHeightPercent = v; }
    float GetCrouchDuration() const { return crouchDuration; }
    void SetCrouchDuration(float v) { crouchDuration = v; }
    const engine::animation_curve& GetCrouchCurve() const { return crouchCurve; }
    void SetCrouchCurve(engine::animation_curve v) { crouchCurve = std::move(v); }
    const FOVAnimationSettings& GetSprintFOVAnimation() const { return sprintFOVAnimation; }
    void SetSprintFOVAnimation(FOVAnimationSettings v) { sprintFOVAnimation = std::move(v); }
    bool UseSprintEffect() const { return useSprintEffect; }
    void UseSprintEffect(bool v) { useSprintEffect = v; }
    // The reference is mutable, so the effect can be tuned in place and keeps its running state.
    CameraHeadBobEffect& GetCameraHeadBobEffect() { return cameraHeadBobEffect; }
    // Replaces the whole effect, running state included, and does not call
    // InitializeHeadBobEffect. A replacement made after set-up has to arrive ready for use or be
    // initialised by the caller.
    void SetCameraHeadBobEffect(CameraHeadBobEffect v) { cameraHeadBobEffect = std::move(v); }
    bool UseHeadBobEffect() const { return useHeadBobEffect; }
    void UseHeadBobEffect(bool v) { useHeadBobEffect = v; }
    CameraLandingEffect& GetCameraLandingEffect() { return cameraLandingEffect; }
    // As with the head bob, the assignment does not call InitializeCameraLandingEffect and does
    // not stop a landing routine that is already running.
    void SetCameraLandingEffect(CameraLandingEffect v) { cameraLandingEffect = std::move(v); }
    bool UseLandingEffect() const { return useLandingEffect; }
    void UseLandingEffect(bool v) { useLandingEffect = v; }
    float GetGravityMultiplier() const { return gravityMultiplier; }
    void SetGravityMultiplier(float v) { gravityMultiplier = v; }
    float GetStickToGroundForce() const { return stickToGroundForce; }
    void SetStickToGroundForce(float v) { stickToGroundForce = v; }
    std::int32_t GetGroundCullingLayer() const { return groundCullingLayer; }
    void SetGroundCullingLayer(std::int32_t v) { groundCullingLayer = v; }
    float GetGroundCheckRange() const { return groundCheckRange; }
    void SetGroundCheckRange(float v) { groundCheckRange = v; }
    float GetGroundCheckRadius() const { return groundCheckRadius; }
    void SetGroundCheckRadius(float v) { groundCheckRadius = v; }
    std::int32_t GetRoofCullingLayer() const { return roofCullingLayer; }
    void SetRoofCullingLayer(std::int32_t v) { roofCullingLayer = v; }
    float GetRoofCheckRadius() const { return roofCheckRadius; }
    void SetRoofCheckRadius(float v) { roofCheckRadius = v; }
    std::int32_t GetWallCullingLayer() const { return wallCullingLayer; }
    void SetWallCullingLayer(std::int32_t v) { wallCullingLayer = v; }
    float GetWallCheckRange() const { return wallCheckRange; }
    void SetWallCheckRange(float v) { wallCheckRange = v; }
    float GetWallCheckRadius() const { return wallCheckRadius; }
    void SetWallCheckRadius(float v) { wallCheckRadius = v; }
    float GetSmoothInputSpeed() const { return smoothInputSpeed; }
    void SetSmoothInputSpeed(float v) { smoothInputSpeed = v; }
    float GetSmoothVelocitySpeed() const { return smoothVelocitySpeed; }
    void SetSmoothVelocitySpeed(float v) { smoothVelocitySpeed = v; }
    float GetSmoothFinalDirectionSpeed() const { return smoothFinalDirectionSpeed; }
    void SetSmoothFinalDirectionSpeed(float v) { smoothFinalDirectionSpeed = v; }
    float GetSmoothInputMagnitudeSpeed() const { return smoothInputMagnitudeSpeed; }
    void SetSmoothInputMagnitudeSpeed(float v) { smoothInputMagnitudeSpeed = v; }
    ControllerState GetControllerState() const { return controllerState; }
    // Overwrites the complete flag set, not one flag. CalculateControllerState works on the same
    // field during the frame, so a value set from outside may not last.
    void SetControllerState(ControllerState v) { controllerState = v; }
    // Reads none until a first move has stored its result.
    engine::collision_flags GetCollisionFlags() const { return collisionFlags; }
    LocomotionType GetLocomotionType() const { return locomotionType; }
    void SetLocomotionType(LocomotionType v) { locomotionType = v; }
    bool CameraControlEnabled() const { return cameraControlEnabled; }
    void CameraControlEnabled(bool v) { cameraControlEnabled = v; }
    // A non-owning pointer, null while no object is set. Do not keep it across
    // SetCustomLocomotion, which may release the last owner of the old object.
    CustomLocomotion* GetCustomLocomotion() const { return customLocomotion.get(); }
    void SetCustomLocomotion(std::shared_ptr<CustomLocomotion> v) { customLocomotion = std::move(v); }
    engine::character_controller* GetCharacterController() const { return characterController.get(); }
    // Changes the handle alone. The cached heights and centres for standing and crouching still
    // describe the earlier capsule, so a swap to one of another size needs those refreshed as
    // well.
    void SetCharacterController(engine::character_controller& v) { characterController = v; }

    // Designer data, in the declared order.
    MovementType movementType = MovementType::Run;
    float walkSpeed = 5.5f; // units per second
    // The default speeds are all different, and that matters because the state test compares for
    // equality: two gaits given the same number could not be told apart by speed.
    float runSpeed = 7.5f;
    float sprintSpeed = 8.5f;
    float crouchSpeed = 3.25f;
    float zoomSpeed = 4;
    float crouchZoomSpeed = 2.5f;
    // Factors on a speed: 0.5 of the run speed 7.5 is 3.75, and the sideways 0.75 makes it 5.625.
    float backwardsSpeedPercent = 0.5f;
    float sideSpeedPercent = 0.75f;
    float jumpForce = 7.5f; // upward speed of a jump
    int jumpCount = 1;
    bool jumpInAir = false;
    bool airControl = false;
    float airControlPersent = 1;
    AccelerationDirection accelerationDirection = AccelerationDirection::Forward;
    // As the value is a square, a limit of 5 units per second is entered as 25.
    float runVelocityThreshold = 0; // least squared body speed for the faster gait
    float sprintVelocityThreshold = 0;
    engine::animation_curve accelerationCurve = engine::animation_curve::ease_in_out(0, 0, 1, 1);
    InputHandleType crouchActionType = InputHandleType::Hold; // stored only: the crouch control always toggles
    float crouchHeightPercent = 0.6f;
    float crouchDuration = 0.5f; // seconds
    engine::animation_curve crouchCurve = engine::animation_curve::ease_in_out(0, 0, 1, 1);
    FOVAnimationSettings sprintFOVAnimation;
    bool useSprintEffect = false;
    CameraHeadBobEffect cameraHeadBobEffect;
    bool useHeadBobEffect = true;
    CameraLandingEffect cameraLandingEffect;
    bool useLandingEffect = true;
    float gravityMultiplier = 2.5f;
    float stickToGroundForce = 5; // downward speed held on the ground
    // As a bit mask, -1 has all 32 bits set and so names every layer. Taking out layer 3, for
    // example, clears the bit worth 8 and gives -9. The roof and wall masks start the same way.
    std::int32_t groundCullingLayer = -1;
    float groundCheckRange = 0.1f;
    float groundCheckRadius = 0.2f;
    std::int32_t roofCullingLayer = -1;
    float roofCheckRadius = 0.1f;
    std::int32_t wallCullingLayer = -1;
    float wallCheckRange = 0.1f;
    float wallCheckRadius = 0.1f; // stored only
    float smoothInputSpeed = 10;
    float smoothVelocitySpeed = 10;
    float smoothFinalDirectionSpeed = 20;
    float smoothInputMagnitudeSpeed = 5;
    ControllerState controllerState = ControllerState::Idle;
    LocomotionType locomotionType = LocomotionType::Movement;
    bool cameraControlEnabled = true;
    std::shared_ptr<CustomLocomotion> customLocomotion;
    engine::event_list<> SprintEvent;

private:
    // The normal starts as straight up, so code that reads it before a first hit sees level ground
    // and not a zero vector, which would have no usable angle.
    struct GroundHit {
        engine::vec3 point;
        engine::vec3 normal{0, 1, 0};
    };
    engine::vec3 Position() const { return transform().position(); }
    engine::vec3 CapsuleCentre() const;
    float CapsuleRadius() const;
    bool ControllerGrounded() const;

    engine::collision_flags collisionFlags = engine::collision_flags::none;
    // A handle does not own the component and can come back empty, so test the result of get()
    // before using it.
    engine::handle<engine::character_controller> characterController;
    GroundHit groundHitInfo;
    // Raw and smoothed values are kept side by side here and in the next two lines. The smoothed
    // one needs its own previous value to move on from, so writing one over the other would lose
    // the easing.
    engine::vec2 inputVector, smoothInputVector;
    engine::vec3 finalMoveDirection, smoothFinalMoveDirection, moveVector;
    float currentSpeed = 0, smoothCurrentSpeed = 0, finalSmoothCurrentSpeed = 0;
    // Zero until set-up fills them. Standing and crouched measures are stored apart from the live
    // capsule, so resizing it does not lose the size to return to.
    float defaultControllerHeight = 0, crouchControllerHeight = 0;
    engine::vec3 defaultControllerCenter, crouchControllerCenter;
    float defaultCameraHeight = 0, crouchCameraHeight = 0, crouchStandHeightDifference = 0;
    float inAirTime = 0;
    float inputVectorMagnitude = 0, smoothInputVectorMagnitude = 0;
    float finalGroundedCheckRange = 0;
    // A landing is the change from previouslyGrounded false to isGrounded true. Both start false,
    // so the first grounded probe after creation looks like a landing too.
    bool isGrounded = false, isJumped = false, isCrouched = false, previouslyGrounded = false;
    OwnedCoroutine<bool> crouchCoroutineObject;
    OwnedCoroutine<float> cameraLandingEffectCoroutineObject;
    int storedJumpCount = 0;
    bool Is_Sprinting = false;
    bool OnceCalledSprintEvent = true;
};

} // namespace TarvikFPSRuntime
