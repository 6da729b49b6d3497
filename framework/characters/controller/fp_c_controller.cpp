/*
 * Moves a walking first-person player with an engine character controller. Each frame turns the
 * stick axes into a smoothed direction and speed and combines them in moveVector, a velocity kept
 * between frames; gravity, crouch and jump then act before a single capsule move. Ground is judged
 * in two ways: isGrounded comes from a sphere cast and serves slopes, jumps, states and landings,
 * while the capsule's own contact chooses between ground and air motion. A CustomLocomotion can
 * replace the direction, speed and vector steps. Crouching and the landing dip run as routines
 * over several frames, on handles that on_create makes.
 */
#include "framework/characters/controller/fp_c_controller.h"

#include <array>

#include "engine/app/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/math/scalar.h"
#include "engine/physics/physics_queries.h"
#include "engine/physics/rigid_body.h"
#include "framework/core/game_hooks.h"
#include "framework/core/input/a_input.h"
#include "framework/core/utility/tarvik_extension.h"
#include "framework/core/values/layer_names.h"
#include "services/touch_controls.h"

namespace TarvikFPSRuntime {

namespace {
constexpr std::array<std::string_view, 1> PlayerLayer{"Player"};
constexpr float IdleAirControlRate = 0.01f; // steering rate while airborne without input
constexpr float InstantCrouchSpeed = 100;   // transitions per second when the crouch duration is 0 or less

const services::touch_controls& Touch() { return services::touch_controls::current(); }
bool IsZero(engine::vec2 v) { return v.sqr_length() < engine::vec2::equality_sqr_threshold; }
} // namespace

engine::vec3 FPCController::GetVelocity() const {
    const engine::character_controller* cc = characterController.get();
    return cc != nullptr ? cc->velocity() : engine::vec3{};
}

// The live axes as the input facade gives them (the touch controls on Android, the key mapping elsewhere); the
// movement itself reads the touch controls.
float FPCController::GetHorizontalInput() const { return AInput::GetAxis(HorizontalAxis); }
float FPCController::GetVerticalInput() const { return AInput::GetAxis(VerticalAxis); }

void FPCController::SetEnabled(bool on) {
    set_enabled(on);
    engine::character_controller* cc = characterController.get();
    if (cc != nullptr) cc->set_enabled(on);
    if (!on) return;
    // Switched on again, it starts at rest: a speed kept from before it was off (a fall cut short by the ragdoll or
    // by death) would move it at once and read as its velocity until its next move.
    moveVector = {};
    if (cc != nullptr) cc->move({});
}

engine::vec3 FPCController::CapsuleCentre() const {
    const engine::character_controller* cc = characterController.get();
    return cc != nullptr ? cc->centre() : engine::vec3{};
}

float FPCController::CapsuleRadius() const {
    const engine::character_controller* cc = characterController.get();
    return cc != nullptr ? cc->radius() : 0.0f;
}

bool FPCController::ControllerGrounded() const {
    const engine::character_controller* cc = characterController.get();
    return cc != nullptr && cc->is_grounded();
}

void FPCController::on_create() {
    // Starts as if the drop below the threshold had already been announced, so a stick at rest
    // raises no sprint event on the first frame.
    OnceCalledSprintEvent = true;
    FPController::on_create();
    engine::character_controller* cc = object().get_component<engine::character_controller>();
    if (cc == nullptr) {
        engine::log::error("[FPCController] '" + object().name() + "' has no character controller; it stands still.");
    } else {
        characterController = *cc;
        // Puts the bottom of the capsule one skin width above the object's origin: height 1.8 and
        // skin 0.08 give a centre at 0.98. The defaults are read after this, so standing up
        // returns to this centre.
        cc->set_centre({0, cc->height() * 0.5f + cc->skin_width(), 0});
        defaultControllerCenter = cc->centre();
        defaultControllerHeight = cc->height();
        crouchControllerHeight = cc->height() * crouchHeightPercent;
        // With crouchHeightPercent 0.5 that capsule crouches to height 0.9 and centre 0.53. Its
        // bottom stays at 0.08, so the head comes down and the feet keep their place.
        crouchControllerCenter = engine::vec3::up() * (cc->height() * crouchHeightPercent * 0.5f + cc->skin_width());
        crouchStandHeightDifference = defaultControllerHeight - crouchControllerHeight;
    }
    const engine::transform* pivot = cameraControl.GetPivotTransform();
    defaultCameraHeight = pivot != nullptr ? pivot->local_position().y : 0.0f;
    // The camera drops by as much as the capsule shrinks, 0.9 in that example, which keeps its
    // distance from the capsule's top.
    crouchCameraHeight = defaultCameraHeight - crouchStandHeightDifference;
    crouchCoroutineObject.Make(*this);
    // The ground cast starts at the capsule centre, so the centre's height is added to let
    // groundCheckRange count from the origin. This must come after set_centre: centre 0.98 and
    // range 0.1 give 1.08.
    finalGroundedCheckRange = groundCheckRange + CapsuleCentre().y;
    isCrouched = false;
    // Both flags begin true, so a player created on the ground raises no landing callback.
    previouslyGrounded = true;
    isGrounded = true;
    InitializeHeadBobEffect();
    InitializeCameraLandingEffect();
    // The probes start inside or close to the player's own capsule; without this, colliders on the
    // Player layer could pass for ground, roof or wall.
    ExcludeCullingLayers(PlayerLayer);
}

void FPCController::InitializeHeadBobEffect() {
    if (engine::transform* pivot = cameraControl.GetPivotTransform())
        cameraHeadBobEffect.Initialize(*pivot, backwardsSpeedPercent, sideSpeedPercent);
}

void FPCController::InitializeCameraLandingEffect() {
    if (engine::transform* pivot = cameraControl.GetPivotTransform()) cameraLandingEffect.Initialize(*pivot);
    cameraLandingEffectCoroutineObject.Make(*this);
    // A jump stamps the time and a landing passes on the seconds since the latest stamp: a jump at
    // 10.0 and a landing at 10.8 play the dip with 0.8.
    OnJumpCallback.add([this] { inAirTime = static_cast<float>(engine::time().time); });
    OnGroundedCallback.add([this] {
        if (useLandingEffect) PlayLandingEffect(static_cast<float>(engine::time().time) - inAirTime);
    });
}

void FPCController::ExcludeCullingLayers(std::span<const std::string_view> excludeLayers) {
    for (std::string_view name : excludeLayers) {
        const int layer = LayerNames::NameToLayer(name);
        groundCullingLayer = TarvikExtension::ExcludeLayer(groundCullingLayer, layer);
        roofCullingLayer = TarvikExtension::ExcludeLayer(roofCullingLayer, layer);
        wallCullingLayer = TarvikExtension::ExcludeLayer(wallCullingLayer, layer);
    }
}

void FPCController::on_deactivate() {
    OnDisableCallback.raise();
    // The dip's handle refuses new dips while it reads busy; a run the engine ended must not leave it so.
    cameraLandingEffectCoroutineObject.Stop();
}

// The order of steps matters. The camera comes first, so head bob works with the input, state and
// ground result of the previous frame. The smoothing steps run before CalculateDirection and
// CalculateSpeed and therefore chase the direction and speed chosen one frame earlier.
// CalculateSpeed must precede the state and sprint effect, which compare currentSpeed with the
// configured speeds, and gravity must precede ApplyLocomotion, which uses moveVector as it then
// stands.
void FPCController::on_frame() {
    const float sensitivity = GameHook::LookSensitivity();
    cameraControl.sensitivity = {sensitivity, sensitivity};
    if (cameraControlEnabled) CameraControlHandler();
    ReadInput();
    ResetActions();
    CheckGrounded();
    SmoothingInputProcessing();
    SmoothingSpeedProcessing();
    SmoothingDirectionProcessing();
    SmoothingInputMagnitudeProcessing();
    CalculateDirection();
    CalculateSpeed();
    CalculateMoveVector();
    CalculateControllerState();
    ApplyGravity();
    ApplyLocomotion();
    SprintEffectHandler();
    GroundedCallbackHandler();
    JumpCounterHandler();
}

void FPCController::CameraControlHandler() {
    cameraControl.Update();
    if (useHeadBobEffect) HeadBobHandler();
}

void FPCController::ReadInput() {
    inputVector = {Touch().axis(HorizontalAxis), Touch().axis(VerticalAxis)};
    SprintInput();
}

// Raises SprintEvent once per crossing of the threshold, in either direction;
// OnceCalledSprintEvent remembers which side was announced last. ReadInput calls this at once
// because the comparison needs the raw axis, before SmoothingInputProcessing normalises
// inputVector.
void FPCController::SprintInput() {
    bool flag;
    if (inputVector.y >= SprintInputThreshold) {
        if (OnceCalledSprintEvent) {
            OnceCalledSprintEvent = false;
            SprintEvent.invoke();
        }
        flag = false;
    } else {
        if (!OnceCalledSprintEvent) {
            OnceCalledSprintEvent = true;
            SprintEvent.invoke();
        }
        flag = true;
    }
    Is_Sprinting = flag;
}

void FPCController::CheckGrounded() {
    // A custom movement that wants no ground check leaves isGrounded and groundHitInfo at their
    // last values.
    if (locomotionType == LocomotionType::Custom && !(customLocomotion && customLocomotion->CheckGround())) return;
    engine::ray_hit hit;
    isGrounded = engine::physics::sphere_cast(Position() + CapsuleCentre(), groundCheckRadius, engine::vec3::down(),
                                              hit, finalGroundedCheckRange, {.layer_mask = groundCullingLayer});
    if (isGrounded) groundHitInfo = {hit.point, hit.normal};
}

void FPCController::SmoothingInputProcessing() {
    // Normalising discards how far the stick is pushed: (0, 0.5) becomes (0, 1), so a half push
    // walks at full speed and diagonals are no faster. Later steps this frame read the normalised
    // vector.
    inputVector = inputVector.normalized();
    // Covers a share of the remaining gap each frame: a rate of 10 at 0.02 s closes 20 percent.
    // The clamp keeps a long frame from passing the target.
    smoothInputVector = engine::vec2::lerp(smoothInputVector, inputVector,
                                           engine::mathf::clamp01(engine::time().delta * smoothInputSpeed));
}

void FPCController::SmoothingSpeedProcessing() {
    smoothCurrentSpeed =
        engine::mathf::lerp(smoothCurrentSpeed, currentSpeed, engine::time().delta * smoothVelocitySpeed);
    if (AInput::GetButton(SprintButton) && CanAccelerate()) {
        const float target = movementType == MovementType::Walk ? runSpeed : sprintSpeed;
        const float t = engine::mathf::inverse_lerp(currentSpeed, target, smoothCurrentSpeed);
        finalSmoothCurrentSpeed = currentSpeed + accelerationCurve.evaluate(t) * (target - currentSpeed);
    } else {
        finalSmoothCurrentSpeed = smoothCurrentSpeed;
    }
}

void FPCController::SmoothingDirectionProcessing() {
    smoothFinalMoveDirection =
        engine::vec3::lerp(smoothFinalMoveDirection, finalMoveDirection,
                           engine::mathf::clamp01(engine::time().delta * smoothFinalDirectionSpeed));
}

void FPCController::SmoothingInputMagnitudeProcessing() {
    inputVectorMagnitude = inputVector.length();
    smoothInputVectorMagnitude = engine::mathf::lerp(smoothInputVectorMagnitude, inputVectorMagnitude,
                                                     engine::time().delta * smoothInputMagnitudeSpeed);
}

void FPCController::CalculateDirection() {
    if (locomotionType == LocomotionType::Movement)
        finalMoveDirection = CalculateMovementDirection(smoothInputVector);
    else
        finalMoveDirection =
            customLocomotion ? customLocomotion->CalculateDirection(smoothInputVector) : engine::vec3{};
}

engine::vec3 FPCController::CalculateMovementDirection(engine::vec2 smoothInput) {
    const engine::transform& t = transform();
    return FlattenVectorOnSlopes(t.forward() * smoothInput.y + t.right() * smoothInput.x);
}

// The projected vector is not stretched back to its old length, so slopes slow the player: a unit
// vector straight up a 30 degree slope comes out about 0.87 long. In the air the stored normal is
// stale and is not used.
engine::vec3 FPCController::FlattenVectorOnSlopes(engine::vec3 vectorToFlatten) const {
    return isGrounded ? engine::vec3::project_on_plane(vectorToFlatten, groundHitInfo.normal) : vectorToFlatten;
}

void FPCController::CalculateSpeed() {
    // Stores an exact 0, because CalculateControllerState tells rest from motion by an equality
    // test.
    if (IsZero(inputVector))
        currentSpeed = 0;
    else if (locomotionType == LocomotionType::Movement)
        currentSpeed = CalculateMovementSpeed();
    else
        currentSpeed = customLocomotion ? customLocomotion->CalculateSpeed() : 0.0f;
}

float FPCController::CalculateMovementSpeed() {
    const bool sprint = AInput::GetButton(SprintButton) && CanAccelerate();
    float speed;
    if (movementType == MovementType::Walk) {
        speed = sprint ? runSpeed : walkSpeed;
    } else {
        speed = AInput::GetButton(LightWalkButton) ? walkSpeed : runSpeed;
        if (sprint) speed = sprintSpeed;
    }
    const bool zooming = cameraControl.IsZooming();
    // Later lines override earlier ones: crouching beats any gait, zooming beats crouching, and
    // the two together have a speed of their own.
    if (isCrouched) speed = crouchSpeed;
    if (zooming) speed = zoomSpeed;
    if (zooming && isCrouched) speed = crouchZoomSpeed;
    // The backward factor also covers backward diagonals, while the side factor needs pure
    // strafing, so the two never multiply together. A speed of 6 with a backward factor of 0.5
    // gives 3.
    if (inputVector.y < 0) speed *= backwardsSpeedPercent;
    if (inputVector.x != 0 && inputVector.y == 0) speed *= sideSpeedPercent;
    return speed;
}

bool FPCController::CanAccelerate() const {
    const float threshold = movementType == MovementType::Walk ? runVelocityThreshold : sprintVelocityThreshold;
    // The threshold is compared with the squared speed, so a value of 4 asks for 2 metres per
    // second. With a threshold above zero the player must already be moving before the faster gait
    // is granted.
    if (GetVelocity().sqr_length() < threshold) return false;
    if (AInput::GetButton(CrouchButton) || cameraControl.IsZooming()) return false;
    return CheckAccelerationDirection();
}

bool FPCController::CheckAccelerationDirection() const {
    const float x = inputVector.x, y = inputVector.y;
    // Switches on the number because the enum values combine as flags: 3 is forward with side, 5
    // forward with backward, 6 side with backward. The cases 3 and 6 accept diagonals; 1, 2, 4 and
    // 5 need input along one axis.
    switch (static_cast<std::int32_t>(accelerationDirection)) {
    case 0:
        return false;
    case 1:
        return y > 0 && x == 0;
    case 2:
        return x != 0 && y == 0;
    case 3:
        return y > 0;
    case 4:
        return y < 0 && x == 0;
    case 5:
        return y != 0 && x == 0;
    case 6:
        return y < 0;
    case -1:
        return true;
    default:
        return false;
    }
}

void FPCController::CalculateMoveVector() {
    // Direction, speed and input size are each smoothed on their own, so after the stick is
    // released the product fades out instead of stopping dead.
    const engine::vec3 next = smoothFinalMoveDirection * finalSmoothCurrentSpeed * smoothInputVectorMagnitude;
    if (locomotionType == LocomotionType::Movement)
        moveVector = CalculateMovementVector(moveVector, next);
    else
        moveVector = customLocomotion ? customLocomotion->CalculateMoveVector(moveVector, next) : engine::vec3{};
}

engine::vec3 FPCController::CalculateMovementVector(engine::vec3 currentMoveVector, engine::vec3 nextMoveVector) {
    if (ControllerGrounded()) return {nextMoveVector.x, currentMoveVector.y + nextMoveVector.y, nextMoveVector.z};
    // Without air control the player keeps the velocity it left the ground with, and only gravity
    // and jumps change it.
    if (!airControl) return currentMoveVector;
    const float rate = IsZero(inputVector) ? IdleAirControlRate : airControlPersent;
    // A rate of 0.5 at 0.02 s moves the horizontal velocity 1 percent towards the wanted one. With
    // no input the far smaller idle rate applies, so releasing the stick in the air barely brakes.
    const float t = engine::mathf::clamp01(rate * engine::time().delta);
    return {engine::mathf::lerp(currentMoveVector.x, nextMoveVector.x, t), currentMoveVector.y,
            engine::mathf::lerp(currentMoveVector.z, nextMoveVector.z, t)};
}

void FPCController::CalculateControllerState() {
    using S = ControllerState;
    if (currentSpeed == 0) {
        // Plain assignment drops the gait flags of the previous frame; the Crouched, Jumped and
        // Zooming flags are set again at the end.
        controllerState = isGrounded ? S::Idle : S::InAir;
    } else if (!isGrounded) {
        controllerState = S::InAir;
    } else {
        // The products are recomputed in single precision as CalculateMovementSpeed chose them.
        auto chosen = [this](float speed) {
            // The test knows only the number, so gaits configured with equal speeds are flagged
            // together, and a crouch speed that matches none of them leaves all three gait flags
            // clear.
            return currentSpeed == speed || currentSpeed == speed * backwardsSpeedPercent ||
                   currentSpeed == speed * sideSpeedPercent;
        };
        S s = controllerState & ~(S::Idle | S::InAir);
        s = WithFlag(s, S::Walking, chosen(walkSpeed));
        s = WithFlag(s, S::Running, chosen(runSpeed));
        const bool sprinting = (currentSpeed == sprintSpeed && CanAccelerate()) ||
                               currentSpeed == sprintSpeed * backwardsSpeedPercent ||
                               currentSpeed == sprintSpeed * sideSpeedPercent;
        controllerState = WithFlag(s, S::Sprinting, sprinting);
    }
    controllerState = WithFlag(controllerState, S::Crouched, isCrouched);
    controllerState = WithFlag(controllerState, S::Jumped, isJumped);
    controllerState = WithFlag(controllerState, S::Zooming, cameraControl.IsZooming());
}

void FPCController::ApplyGravity() {
    if (locomotionType == LocomotionType::Custom && !(customLocomotion && customLocomotion->UseGravity())) return;
    if (ControllerGrounded()) {
        // Replaces the vertical speed instead of adding to it, so nothing builds up while
        // standing, and the steady downward push holds the capsule on the ground.
        moveVector.y = -stickToGroundForce;
        HandleSprint();
        HandleCrouch();
    } else if (HasRoofObstacle()) {
        // Under a ceiling the rise is cut short: an upward speed of 6 with a stick force of 10
        // becomes -4 in one frame.
        moveVector.y -= stickToGroundForce;
    } else {
        // Adds acceleration times time to a velocity; ApplyLocomotion multiplies by the frame time
        // again to get a distance. Gravity of 9.81 with a multiplier of 2 adds about 0.39 downward
        // in 0.02 s.
        moveVector += engine::physics::gravity() * gravityMultiplier * engine::time().delta;
    }
    // Must come last: the stick force above would overwrite the jump's upward speed.
    HandleJump();
}

void FPCController::HandleSprint() {
    if (AInput::GetButtonDown(SprintButton)) Crouch(false);
}

void FPCController::HandleCrouch() {
    if (!Touch().button_down(CrouchButton)) return;
    // The roof test applies only to standing up; going down into a crouch is not held back by a
    // ceiling.
    if (isCrouched && HasRoofObstacle()) return;
    isCrouched = !isCrouched;
    Crouch(isCrouched);
}

void FPCController::HandleJump() {
    if (!(jumpInAir || isGrounded) || storedJumpCount >= jumpCount || !AInput::GetButtonDown(JumpButton) || isCrouched)
        return;
    moveVector.y = jumpForce;
    isJumped = true;
    ++storedJumpCount;
    OnJumpCallback.raise();
}

// Tests where the top of the standing capsule would be, whether or not the player is crouched, so
// it also answers whether there is room to stand up.
bool FPCController::HasRoofObstacle() const {
    return engine::physics::check_sphere(
        Position() + engine::vec3::up() * defaultControllerHeight, roofCheckRadius,
        {.layer_mask = roofCullingLayer, .triggers = engine::trigger_interaction::ignore});
}

bool FPCController::HasWallObstacle() const {
    // The ray leaves from the capsule's centre, so the radius is added to make wallCheckRange
    // count from its surface.
    return engine::physics::ray_cast(Position() + CapsuleCentre(), finalMoveDirection, wallCheckRange + CapsuleRadius(),
                                     {.layer_mask = wallCullingLayer, .triggers = engine::trigger_interaction::ignore});
}

void FPCController::ApplyLocomotion() {
    engine::character_controller* cc = characterController.get();
    if (cc == nullptr) return;
    collisionFlags = cc->move(moveVector * engine::time().delta);
    OnMoveCallback.raise(cc->velocity());
}

void FPCController::SprintEffectHandler() {
    if (!cameraControlEnabled || !useSprintEffect) return;
    // Widens the view only if the full sprint speed was already chosen in the frame of the press;
    // a sprint reduced by a backward or side factor below 1 does not match. Release restores the
    // default view whatever the speed.
    if (AInput::GetButtonDown(SprintButton) && currentSpeed == sprintSpeed)
        cameraControl.ChangeFieldOfView(sprintFOVAnimation, true);
    else if (AInput::GetButtonUp(SprintButton))
        cameraControl.ChangeFieldOfView(cameraControl.defaultFOVSettings, true);
}

void FPCController::GroundedCallbackHandler() {
    // Raised only on the change from air to ground. The previous value is stored afterwards, since
    // storing it first would hide the change.
    if (!previouslyGrounded && isGrounded) OnGroundedCallback.raise();
    previouslyGrounded = isGrounded;
}

void FPCController::JumpCounterHandler() {
    if (isGrounded && storedJumpCount > 0) storedJumpCount = 0;
}

void FPCController::Crouch(bool crouch) {
    if (!crouchCoroutineObject.Made()) return;
    crouchCoroutineObject->Start([this](bool c) { return CrouchProcessing(c); }, crouch, true);
}

engine::routine FPCController::CrouchProcessing(bool crouch) {
    isCrouched = crouch;
    float time = 0;
    // Progress runs from 0 to 1: a duration of 0.25 gives 4 per second, or 0.08 in a 0.02 s frame,
    // which takes 13 steps. The fixed speed avoids dividing by zero and finishes in one step on
    // frames of 0.01 s or longer.
    const float speed = crouchDuration > 0 ? 1.0f / crouchDuration : InstantCrouchSpeed;
    const float targetHeight = isCrouched ? crouchControllerHeight : defaultControllerHeight;
    const engine::vec3 targetCentre = isCrouched ? crouchControllerCenter : defaultControllerCenter;
    const float targetCameraHeight = isCrouched ? crouchCameraHeight : defaultCameraHeight;
    const engine::transform* pivotAtStart = cameraControl.GetPivotTransform();
    const engine::vec3 remembered = pivotAtStart != nullptr ? pivotAtStart->local_position() : engine::vec3{};
    while (time < 1) {
        time += engine::time().delta * speed;
        const float a = crouchCurve.evaluate(time);
        if (engine::character_controller* cc = characterController.get()) {
            // Height and centre blend from their present values at each step, while the camera
            // blends from its height at the start. The target is met exactly once the curve gives
            // 1, so the curve should end there.
            cc->set_height(engine::mathf::lerp(cc->height(), targetHeight, a));
            cc->set_centre(engine::vec3::lerp(cc->centre(), targetCentre, engine::mathf::clamp01(a)));
        }
        if (engine::transform* pivot = cameraControl.GetPivotTransform())
            pivot->set_local_position(
                {remembered.x, engine::mathf::lerp(remembered.y, targetCameraHeight, a), remembered.z});
        co_await engine::next_frame{};
    }
}

void FPCController::HeadBobHandler() {
    // The landing dip and the head bob move the same pivot, so the bob waits until the dip has
    // finished. It also rests in the air and when walking against a wall.
    if (!isGrounded || HasWallObstacle() || cameraLandingEffectCoroutineObject.IsProcessing()) return;
    cameraHeadBobEffect.SetCameraHeight(isCrouched ? crouchCameraHeight : defaultCameraHeight);
    cameraHeadBobEffect.ScrollHeadBob(inputVector, controllerState);
}

void FPCController::PlayLandingEffect(float amount) {
    if (!cameraLandingEffectCoroutineObject.Made()) return;
    cameraLandingEffectCoroutineObject->Start([this](float a) { return cameraLandingEffect.PlayEffect(a); }, amount,
                                              false);
}

void FPCController::on_controller_hit(const engine::controller_hit& hit) {
    // When the last move touched only what was beneath it, nothing is pushed, so the player does
    // not shove a body it merely stands on.
    if (collisionFlags == engine::collision_flags::below || hit.rigid_body == nullptr) return;
    // Physics impulses do not move kinematic bodies, so they are left out.
    if (hit.rigid_body->is_kinematic()) return;
    hit.rigid_body->add_impulse_at_position(GetVelocity() * PushFactor, hit.point);
}

} // namespace TarvikFPSRuntime
