#pragma once
// The rigid-body player: the controller contract and the first-person look of the walking player, on a physics
// body with a capsule that is centred on the object's position. The frame step reads the controls (AInput
// "Horizontal", "Vertical", "Jump", "Crouch", "Light Walk", "Sprint"), chooses the speed, sets the state flags and
// runs the look; the physics step moves the body (set as its velocity, or added as impulses), lerps the crouch
// height and probes the ground. It climbs steps, sticks to the ground after leaving an edge, jumps (also in the
// air, up to maxJumpCount), crouches by holding or toggling, and switches three friction materials by state.
//
// Ladders: after each landing a probe looks ahead for a ladder (climbCullingLayer) every climbCheckRate seconds;
// on one, gravity goes off and the controls climb it (at climbSpeed) until "Jump", the loss of the ladder's
// touch, or a landing. The vertical mode steers toward the ladder's position plus half a metre along the world's
// +z, whatever way the ladder faces (kept as the game has it: the scenes climb ladders from their +z side).
//
// Kept as the game has them: HasObstaclesOverhead answers true when nothing is overhead; while zoomed, the state
// flags compare the speed with each gait's speed divided (not multiplied) by zoomSpeedPersent, so zoomed movement
// sets no gait flag; the landing event comes one physics step after the cast that found ground. It has no sprint:
// IsSprinting and GetSprintEvent throw NotImplementedException. With gradualAcceleration set, sprinting also needs
// the body's horizontal speed squared to reach 0.75 x runSpeed squared. Switched on again it is no longer
// kinematic. Without its rigid body or capsule it logs once and stands still.
#include <memory>

#include "engine/audio/audio_source.h"
#include "engine/core/callback_list.h"
#include "engine/core/event_list.h"
#include "engine/core/handle.h"
#include "engine/math/animation_curve.h"
#include "engine/math/vec2.h"
#include "engine/math/vec3.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/physic_material.h"
#include "engine/physics/rigid_body.h"
#include "framework/characters/controller/air_control.h"
#include "framework/characters/controller/fp_controller.h"
#include "framework/characters/controller/input_handle_type.h"
#include "framework/characters/controller/sprint_direction.h"
#include "framework/characters/owned_coroutine.h"

namespace engine {
class audio_clip;
struct ray_hit;
} // namespace engine

namespace TarvikFPSRuntime {

class FPRController : public engine::component_of<FPRController, FPController> {
public:
    enum class MovementMode : std::int32_t { AddForce = 0, Velocity = 1 };
    enum class ClimbMovement : std::int32_t { Free = 0, Vertical = 1 };

    static constexpr const char* HorizontalAxis = "Horizontal";
    static constexpr const char* VerticalAxis = "Vertical";
    static constexpr const char* JumpButton = "Jump";
    static constexpr const char* CrouchButton = "Crouch";
    static constexpr const char* LightWalkButton = "Light Walk";
    static constexpr const char* SprintButton = "Sprint";
    static constexpr const char* FrictionPhysicsName = "FrictionPhysics";
    static constexpr const char* MaxFrictionPhysicsName = "MaxFrictionPhysics";
    static constexpr const char* ZeroFrictionPhysicsName = "ZeroFrictionPhysics";
    static constexpr float GroundedDrag = 5;           // 1/s
    static constexpr float SleepSpeed = 1;             // m/s below which an idle body on the ground sleeps
    static constexpr float GradualSprintShare = 0.75f; // of runSpeed squared
    static constexpr float StepMaxSlope = 15;          // degrees: a step's top is this flat
    static constexpr float StickMaxSlope = 85;         // degrees
    static constexpr float ProbeMargin = 0.1f;         // metres beyond the radius for the step and ladder probes
    static constexpr float ClimbTouchMargin = 0.25f;   // metres beyond the radius of the ladder-touch sphere
    static constexpr float ZoomStateTolerance = 0.01f;

    static engine::animation_curve DefaultSlopeCurveModifier();

    // The contract.
    engine::vec3 GetVelocity() const override;
    float GetSpeed() const override { return speed; }
    float GetWalkSpeed() const override { return walkSpeed; }
    float GetRunSpeed() const override { return runSpeed; }
    float GetSprintSpeed() const override { return sprintSpeed; }
    float GetBackwardSpeedPersent() const override { return backwardSpeedPersent; }
    float GetSideSpeedPersent() const override { return sideSpeedPersent; }
    bool IsJumped() const override { return isJump; }
    [[noreturn]] bool IsSprinting() const override;
    [[noreturn]] engine::event_list<>& GetSprintEvent() override;
    ControllerState GetState() const override { return controllerState; }
    bool CompareState(ControllerState value) const override { return controllerState == value; }
    bool HasState(ControllerState value) const override { return HasAll(controllerState, value); }
    engine::vec2 GetMovementInput() const override { return movementInput; }
    float GetHorizontalInput() const override { return movementInput.x; }
    float GetVerticalInput() const override { return movementInput.y; }
    bool IsEnabled() const override { return enabled(); }
    void SetEnabled(bool on) override;
    bool IsGrounded() const override { return isGrounded; }
    bool IsCrouched() const override { return isCrouching; }

    // Engine steps.
    void on_create() override;
    void on_activate() override;
    void on_frame() override;
    void on_physics_step() override;
    void on_deactivate() override;

    virtual void ReadInput();
    virtual void ControlMovement();
    virtual void ControlSpeed();
    virtual bool FindedStepOffset(float& stepHeight);
    virtual void MakeStepOffset(float stepHeight);
    virtual void CameraProcessing();
    virtual void CalculateControllerState();
    virtual void BaseMovementProcessing();
    virtual void MakeJump(float force);
    virtual void CrouchProcessing();
    virtual void SwitchCrouchState();
    virtual engine::routine CheckLadder();
    virtual void StartClimb(engine::transform* ladder);
    virtual void StopClimb();
    virtual void ClimbMovementProcessing();
    virtual void PlayClimbSound();
    virtual void CreatePhysicMaterial(std::shared_ptr<engine::physic_material>& movementPhysics,
                                      std::shared_ptr<engine::physic_material>& stayPhysics,
                                      std::shared_ptr<engine::physic_material>& airPhysics);
    void GroundCheck();
    bool HasObstaclesOverhead() const;
    static bool IsSprintCondition(SprintDirection sprintDirection, float vertical, float horizontal);
    bool IsSprintGradualAcceleration() const;
    float SlopeMultiplier() const;
    void StickToGroundHelper();
    void OnGroundedCallbackHandler();

    // Tuning accessors.
    MovementMode GetMovementMode() const { return movementMode; }
    void SetMovementMode(MovementMode v) { movementMode = v; }
    void SetRunSpeed(float v) { runSpeed = v; }
    void SetWalkSpeed(float v) { walkSpeed = v; }
    void SetSprintSpeed(float v) { sprintSpeed = v; }
    void SetBackwardSpeedPersent(float v) { backwardSpeedPersent = v; }
    void SetSideSpeedPersent(float v) { sideSpeedPersent = v; }
    float GetZoomSpeedPersent() const { return zoomSpeedPersent; }
    void SetZoomSpeedPersent(float v) { zoomSpeedPersent = v; }
    SprintDirection GetSprintDirection() const { return sprintDirection; }
    void SetSprintDirection(SprintDirection v) { sprintDirection = v; }
    bool GetGradualAcceleration() const { return gradualAcceleration; }
    void SetGradualAcceleration(bool v) { gradualAcceleration = v; }
    float GetMaxStepOffsetHeight() const { return maxStepOffsetHeight; }
    void SetMaxStepOffsetHeight(float v) { maxStepOffsetHeight = v; }
    float GetStepOffsetCheckRange() const { return stepOffsetCheckRange; }
    void SetStepOffsetCheckRange(float v) { stepOffsetCheckRange = v; }
    float GetStepOffsetSmooth() const { return stepOffsetSmooth; }
    void SetStepOffsetSmooth(float v) { stepOffsetSmooth = v; }
    const engine::animation_curve& GetSlopeCurveModifier() const { return slopeCurveModifier; }
    void SetSlopeCurveModifier(engine::animation_curve v) { slopeCurveModifier = std::move(v); }
    float GetGroundCheckDistance() const { return groundCheckDistance; }
    void SetGroundCheckDistance(float v) { groundCheckDistance = v; }
    float GetStickToGroundHelperDistance() const { return stickToGroundHelperDistance; }
    void SetStickToGroundHelperDistance(float v) { stickToGroundHelperDistance = v; }
    float GetShellOffset() const { return shellOffset; }
    void SetShellOffset(float v) { shellOffset = v; }
    AirControl GetAirControl() const { return airControl; }
    void SetAirControl(AirControl v) { airControl = v; }
    bool AirControlIs(AirControl v) const { return airControl == v; }
    bool AirControlContains(AirControl v) const;
    float GetJumpForce() const { return jumpForce; }
    void SetJumpForce(float v) { jumpForce = v; }
    float GetAirControlSpeed() const { return airControlSpeed; }
    void SetAirControlSpeed(float v) { airControlSpeed = v; }
    int GetMaxJumpCount() const { return maxJumpCount; }
    void SetMaxJumpCount(int v) { maxJumpCount = v; }
    float GetMultipleJumpForce() const { return multipleJumpForce; }
    void SetMultipleJumpForce(float v) { multipleJumpForce = v; }
    InputHandleType GetCrouchHandleType() const { return crouchHandleType; }
    void SetCrouchHandleType(InputHandleType v) { crouchHandleType = v; }
    bool IsCrouchHandleType(InputHandleType v) const { return crouchHandleType == v; }
    float GetCrouchWalkSpeed() const { return crouchWalkSpeed; }
    void SetCrouchWalkSpeed(float v) { crouchWalkSpeed = v; }
    float GetCrouchSpeed() const { return crouchSpeed; }
    void SetCrouchSpeed(float v) { crouchSpeed = v; }
    float GetCrouchHeight() const { return crouchHeight; }
    void SetCrouchHeight(float v) { crouchHeight = v; }
    ClimbMovement GetClimbMovement() const { return climbMovement; }
    void SetClimbMovement(ClimbMovement v) { climbMovement = v; }
    bool IsClimbType(ClimbMovement v) const { return climbMovement == v; }
    float GetClimbSpeed() const { return climbSpeed; }
    void SetClimbSpeed(float v) { climbSpeed = v; }
    bool ClimbCameraLock() const { return climbCameraLock; }
    void ClimbCameraLock(bool v) { climbCameraLock = v; }
    float GetClimbDownThreshold() const { return downThreshold; }
    void SetClimbDownThreshold(float v) { downThreshold = v; }
    float GetClimbSoundRate() const { return climbSoundRate; }
    void SetClimbSoundRate(float v) { climbSoundRate = v; }
    const std::shared_ptr<engine::audio_clip>& GetClimbSound() const { return climbSound; }
    void SetClimbSound(std::shared_ptr<engine::audio_clip> v) { climbSound = std::move(v); }
    float GetClimbCheckRate() const { return climbCheckRate; }
    void SetClimbCheckRate(float v) { climbCheckRate = v; }
    std::int32_t GetClimbCullingLayer() const { return climbCullingLayer; }
    void SetClimbCullingLayer(std::int32_t v) { climbCullingLayer = v; }
    engine::event_list<>& OnEnableEvent() { return onEnableEvent; }
    void OnEnableEvent(engine::event_list<> v) { onEnableEvent = std::move(v); }
    engine::event_list<>& OnDisableEvent() { return onDisableEvent; }
    void OnDisableEvent(engine::event_list<> v) { onDisableEvent = std::move(v); }
    engine::event_list<>& GetOnGroundedEvent() { return onGroundedEvent; }
    void SetOnGroundedEvent(engine::event_list<> v) { onGroundedEvent = std::move(v); }
    void SetControllerState(ControllerState v) { controllerState = v; }

    // Run-time accessors.
    void IsJump(bool v) { isJump = v; }
    bool IsJumping() const { return isJumping; }
    void IsCrouching(bool v) { isCrouching = v; }
    bool IsClimbing() const { return isClimbing; }
    const std::shared_ptr<engine::physic_material>& GetFrictionPhysics() const { return frictionPhysics; }
    void SetFrictionPhysics(std::shared_ptr<engine::physic_material> v) { frictionPhysics = std::move(v); }
    const std::shared_ptr<engine::physic_material>& GetMaxFrictionPhysics() const { return maxFrictionPhysics; }
    void SetMaxFrictionPhysics(std::shared_ptr<engine::physic_material> v) { maxFrictionPhysics = std::move(v); }
    const std::shared_ptr<engine::physic_material>& GetSlippyPhysics() const { return slippyPhysics; }
    void SetSlippyPhysics(std::shared_ptr<engine::physic_material> v) { slippyPhysics = std::move(v); }
    engine::rigid_body* GetControllerRigidbody() const { return controllerRigidbody.get(); }
    void SetControllerRigidbody(engine::rigid_body& v) { controllerRigidbody = v; }
    engine::capsule_collider* GetCapsuleCollider() const { return capsuleCollider.get(); }
    void SetCapsuleCollider(engine::capsule_collider& v) { capsuleCollider = v; }
    engine::audio_source* GetAudioSource() const { return audioSource.get(); }
    void SetAudioSource(engine::audio_source& v) { audioSource = v; }
    void SetMovementInput(engine::vec2 v) { movementInput = v; }

    // Designer data, in the declared order.
    MovementMode movementMode = MovementMode::Velocity;
    float runSpeed = 5; // metres per second
    float walkSpeed = 3;
    float sprintSpeed = 7;
    float backwardSpeedPersent = 0.5f;
    float sideSpeedPersent = 0.75f;
    float zoomSpeedPersent = 0.75f;
    SprintDirection sprintDirection = SprintDirection::Forward;
    bool gradualAcceleration = true;
    float maxStepOffsetHeight = 0.5f; // metres
    float stepOffsetCheckRange = 1.5f;
    float stepOffsetSmooth = 10; // 1/s
    engine::animation_curve slopeCurveModifier = DefaultSlopeCurveModifier();
    float groundCheckDistance = 0.25f;
    float stickToGroundHelperDistance = 0.5f;
    float shellOffset = 0.1f; // share of the radius
    AirControl airControl = AirControl::Disabled;
    float jumpForce = 50; // impulse, newton seconds
    float airControlSpeed = 2;
    int maxJumpCount = 1;
    float multipleJumpForce = 50;
    InputHandleType crouchHandleType = InputHandleType::Hold;
    float crouchWalkSpeed = 2;
    float crouchSpeed = 7; // 1/s
    float crouchHeight = 1.25f;
    ClimbMovement climbMovement = ClimbMovement::Vertical;
    float climbSpeed = 2;
    bool climbCameraLock = true;
    float downThreshold = 0.2f;
    float climbSoundRate = 0.5f; // seconds
    std::shared_ptr<engine::audio_clip> climbSound;
    float climbCheckRate = 0.25f; // seconds
    std::int32_t climbCullingLayer = 0; // no layer
    engine::event_list<> onEnableEvent;
    engine::event_list<> onDisableEvent;
    engine::event_list<> onGroundedEvent;
    ControllerState controllerState = ControllerState::Idle;

private:
    engine::vec3 Position() const;
    float CapsuleHeight() const;
    float CapsuleRadius() const;
    engine::vec3 Bottom() const { return Position() - engine::vec3::up() * (CapsuleHeight() * 0.5f); }
    // The ground and stick casts: a sphere a shell smaller than the capsule, down from the centre.
    bool CastDown(float extra, engine::ray_hit& hit) const;
    void UseMaterial(const std::shared_ptr<engine::physic_material>& m);
    bool Zoomed() const { return cameraControl.IsZooming(); }

    bool isJump = false;
    bool isJumping = false;
    bool isCrouching = false;
    bool isClimbing = false;
    bool isGrounded = false;
    std::shared_ptr<engine::physic_material> frictionPhysics;
    std::shared_ptr<engine::physic_material> maxFrictionPhysics;
    std::shared_ptr<engine::physic_material> slippyPhysics;
    engine::handle<engine::rigid_body> controllerRigidbody;
    engine::handle<engine::capsule_collider> capsuleCollider;
    engine::handle<engine::audio_source> audioSource;
    engine::handle<engine::transform> cameraTransform;
    engine::handle<engine::transform> storedLadderTransform;
    float speed = 0;
    float storedControllerHeight = 0;
    double storedClimbRateTime = 0; // game time of the last climb sound
    int storedJumpCount = 0;
    bool previouslyGrounded = false;
    engine::vec2 movementInput;
    engine::vec3 storedGroundHitNormal = engine::vec3::up();
    OwnedCoroutine<> checkLadderCoroutine;
};

} // namespace TarvikFPSRuntime
