/*
 * Moves a first-person player by giving velocity or impulses to a rigid body with a capsule. The
 * frame step reads input and settles speed, state flags and look; the physics step applies them,
 * resizes the capsule for crouching and probes the ground last, so movement works with the ground
 * result of the step before. Key presses cross from frame to physics through flags such as isJump.
 * Landing raises the grounded callbacks, which reset the jump count, end a climb and start a
 * ladder probe that can switch the physics step from walking to climbing.
 */
#include "framework/characters/controller/fp_r_controller.h"

#include <cmath>
#include <limits>

#include "engine/app/log.h"
#include "engine/audio/audio_source.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/math/quat.h"
#include "engine/math/scalar.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/physics_queries.h"
#include "engine/physics/rigid_body.h"
#include "framework/core/input/a_input.h"
#include "framework/core/utility/a_math.h"
#include "framework/core/utility/not_implemented_exception.h"
#include "framework/core/values/lnc.h"

namespace TarvikFPSRuntime {

namespace {
// Trigger volumes are ignored, so a probe cannot mistake an invisible zone for ground, a step or a
// ladder.
constexpr engine::query_filter SolidOnly(std::int32_t mask) {
    return {.layer_mask = mask, .triggers = engine::trigger_interaction::ignore};
}
constexpr std::int32_t AllLayers = -1;
// The limit is the smallest normal float, so in practice this filters out zero and denormal values
// and lets the slightest real input through.
bool NonZero(float v) { return std::fabs(v) > std::numeric_limits<float>::min(); }
} // namespace

// Keys the speed factor by slope angle in degrees: full speed on the flat, about half at 45 and
// none at 90. The angle between two vectors is never negative, so the key at -90 lies outside what
// SlopeMultiplier asks for.
engine::animation_curve FPRController::DefaultSlopeCurveModifier() {
    return engine::animation_curve{{-90, 1, 0, 0}, {0, 1, 0, 0}, {90, 0, 0, 0}};
}

// Throws instead of answering, as does GetSprintEvent. Code that holds some FPController and may
// meet this type should use HasState with the Sprinting flag.
bool FPRController::IsSprinting() const {
    throw NotImplementedException("FPRController has no sprint: IsSprinting");
}

engine::event_list<>& FPRController::GetSprintEvent() {
    throw NotImplementedException("FPRController has no sprint: GetSprintEvent");
}

engine::vec3 FPRController::GetVelocity() const {
    const engine::rigid_body* rb = controllerRigidbody.get();
    return rb != nullptr ? rb->velocity() : engine::vec3{};
}

engine::vec3 FPRController::Position() const { return transform().position(); }

float FPRController::CapsuleHeight() const {
    const engine::capsule_collider* c = capsuleCollider.get();
    return c != nullptr ? c->height() : 0.0f;
}

float FPRController::CapsuleRadius() const {
    const engine::capsule_collider* c = capsuleCollider.get();
    return c != nullptr ? c->radius() : 0.0f;
}

// Tests that all bits of v are present, so a combined value needs each of its parts. A v of 0 is
// contained in any setting.
bool FPRController::AirControlContains(AirControl v) const {
    return (static_cast<std::int32_t>(airControl) & static_cast<std::int32_t>(v)) == static_cast<std::int32_t>(v);
}

// The collider, collision detection and physics response go with the component. Making the body
// kinematic while off keeps gravity from pulling it through the floor once its collider is gone.
void FPRController::SetEnabled(bool on) {
    set_enabled(on);
    if (engine::capsule_collider* c = capsuleCollider.get()) c->set_enabled(on);
    if (engine::rigid_body* rb = controllerRigidbody.get()) {
        rb->set_detect_collisions(on);
        rb->set_kinematic(!on);
    }
}

void FPRController::on_create() {
    // Has to come first: it initialises cameraControl, from which the camera transform is taken
    // below.
    FPController::on_create();
    engine::rigid_body* rb = object().get_component<engine::rigid_body>();
    engine::capsule_collider* capsule = object().get_component<engine::capsule_collider>();
    if (rb == nullptr || capsule == nullptr)
        engine::log::error("[FPRController] '" + object().name() + "' needs a rigid body and a capsule; it stands still.");
    if (rb != nullptr) controllerRigidbody = *rb;
    if (capsule != nullptr) capsuleCollider = *capsule;
    if (engine::audio_source* a = object().get_component<engine::audio_source>()) audioSource = *a;
    if (engine::transform* camera = cameraControl.GetInstanceTransform()) cameraTransform = *camera;
    CreatePhysicMaterial(frictionPhysics, maxFrictionPhysics, slippyPhysics);
    checkLadderCoroutine.Make(*this);
    // The standing height that CrouchProcessing returns to. It must be read after the capsule
    // handle is set, since CapsuleHeight gives 0 without one, and before any crouch has changed
    // the capsule.
    storedControllerHeight = CapsuleHeight();
    // The ladder probe starts from a landing and from nowhere else in this code, so a player who
    // leaves a ladder in mid-air has to touch ground before another can be caught.
    OnGroundedCallback.add([this] {
        if (checkLadderCoroutine.Made()) checkLadderCoroutine->Start([this] { return CheckLadder(); });
    });
    OnGroundedCallback.add([this] {
        if (isClimbing) StopClimb();
    });
    OnGroundedCallback.add([this] { storedJumpCount = 0; });
    OnEnableCallback.add([this] { onEnableEvent.invoke(); });
    OnDisableCallback.add([this] { onDisableEvent.invoke(); });
    OnGroundedCallback.add([this] { onGroundedEvent.invoke(); });
}

void FPRController::CreatePhysicMaterial(std::shared_ptr<engine::physic_material>& movementPhysics,
                                         std::shared_ptr<engine::physic_material>& stayPhysics,
                                         std::shared_ptr<engine::physic_material>& airPhysics) {
    auto make = [](const char* name, float friction, engine::material_combine combine) {
        auto m = engine::physic_material::make(name);
        m->static_friction = m->dynamic_friction = friction;
        m->friction_combine = combine;
        return m;
    };
    // With multiply, the ground takes part in the result: 0.25 against a surface of 0.6 gives
    // 0.15. The standing material takes the larger friction, so at least 1, which holds a still
    // player on a slope. The air material multiplies by 0, so walls do not catch a falling player.
    movementPhysics = make(FrictionPhysicsName, 0.25f, engine::material_combine::multiply);
    stayPhysics = make(MaxFrictionPhysicsName, 1, engine::material_combine::maximum);
    airPhysics = make(ZeroFrictionPhysicsName, 0, engine::material_combine::multiply);
    airPhysics->bounce_combine = engine::material_combine::average;
}

void FPRController::on_activate() { OnEnableCallback.raise(); }

void FPRController::on_deactivate() {
    OnDisableCallback.raise();
    // The engine ends the probe's run with the object; its handle must not stay busy and refuse the next landing.
    checkLadderCoroutine.Stop();
}

void FPRController::on_frame() {
    // ControlSpeed needs the fresh input, and the state flags are derived from the speed it sets,
    // so these steps cannot change places without lagging a frame.
    ReadInput();
    ControlSpeed();
    CalculateControllerState();
    CameraProcessing();
}

void FPRController::on_physics_step() {
    ControlMovement();
    CrouchProcessing();
    GroundCheck();
}

void FPRController::ReadInput() {
    movementInput = {AInput::GetAxis(HorizontalAxis), AInput::GetAxis(VerticalAxis)};
    // The press is stored until a physics step uses it, since a frame may pass without one and the
    // press would be lost. The callback reports the press; whether the body really jumps is
    // decided in BaseMovementProcessing.
    if (!isJump && !isCrouching && AInput::GetButtonDown(JumpButton)) {
        isJump = true;
        OnJumpCallback.raise();
    }
    // In Trigger mode one press on the ground switches the crouch and the release means nothing,
    // hence the early return. The other mode reacts to both press and release.
    if (crouchHandleType == InputHandleType::Trigger) {
        if (isGrounded && AInput::GetButtonDown(CrouchButton)) SwitchCrouchState();
        return;
    }
    if (AInput::GetButtonDown(CrouchButton) || AInput::GetButtonUp(CrouchButton))
        SwitchCrouchState();
    else if (isCrouching && HasObstaclesOverhead() && !AInput::GetButton(CrouchButton))
        SwitchCrouchState();
}

bool FPRController::HasObstaclesOverhead() const {
    const float reach = CapsuleHeight() * 0.5f + (storedControllerHeight - crouchHeight);
    return !engine::physics::ray_cast(Position(), engine::vec3::up(), reach, SolidOnly(LNC::IgnorePlayer()));
}

void FPRController::SwitchCrouchState() {
    if (isCrouching)
        isCrouching = !HasObstaclesOverhead();
    else
        isCrouching = true;
}

void FPRController::ControlSpeed() {
    const bool noInput = movementInput.x == 0 && movementInput.y == 0;
    // The order of the tests is the priority: crouching beats light walk, which beats sprint.
    // Without input or ground the speed is 0, which also makes GroundCheck choose the
    // high-friction material.
    if (noInput || !isGrounded)
        speed = 0;
    else if (isCrouching)
        speed = crouchWalkSpeed;
    else if (AInput::GetButton(LightWalkButton))
        speed = walkSpeed;
    else if (AInput::GetButton(SprintButton))
        speed = IsSprintCondition(sprintDirection, movementInput.y, movementInput.x) && IsSprintGradualAcceleration()
                    ? sprintSpeed
                    : runSpeed;
    else
        speed = runSpeed;
    // The factors multiply together. With a run speed of 8 and both backward and zoom factors at
    // 0.5, zoomed backward running gives 8 * 0.5 * 0.5 = 2. The sideways factor needs a forward
    // input of exactly 0, so diagonals forward keep full speed.
    if (isGrounded) {
        if (movementInput.y < 0)
            speed *= backwardSpeedPersent;
        else if (movementInput.y == 0 && movementInput.x != 0)
            speed *= sideSpeedPersent;
        if (Zoomed()) speed *= zoomSpeedPersent;
    } else if (AirControlContains(AirControl::Input)) {
        speed = airControlSpeed;
    }
}

// Takes the vertical input before the horizontal one, the reverse of x and y in movementInput.
// With 1 forward and 0.5 sideways, case 1 refuses because it wants straight ahead, while case 3
// accepts. A value without a case allows no sprint.
bool FPRController::IsSprintCondition(SprintDirection sprintDirection_, float vertical, float horizontal) {
    switch (static_cast<std::int32_t>(sprintDirection_)) {
    case 1:
        return vertical > 0 && horizontal == 0;
    case 2:
        return vertical == 0 && horizontal != 0;
    case 3:
        return vertical > 0;
    case 4:
        return vertical < 0 && horizontal == 0;
    case 5:
        return vertical != 0 && horizontal == 0;
    case 6:
        return vertical < 0;
    case -1:
        return true;
    default:
        return false;
    }
}

bool FPRController::IsSprintGradualAcceleration() const {
    if (!gradualAcceleration) return true;
    const engine::vec3 v = GetVelocity();
    // Compares squares to avoid a root and leaves out the vertical part, so falling does not count
    // as a run-up. The share applies to the square: 0.81, for example, would ask for 90 percent of
    // the run speed.
    return v.x * v.x + v.z * v.z >= GradualSprintShare * runSpeed * runSpeed;
}

void FPRController::CalculateControllerState() {
    using S = ControllerState;
    if (speed == 0) {
        // Replaces the whole set, which drops gait flags left from the last frame. The flags
        // written after the branch are put back in both cases.
        controllerState = S::Idle;
    } else {
        controllerState = controllerState & ~S::Idle;
        const bool zoomed = Zoomed();
        auto matches = [this, zoomed](float gait) {
            return speed == gait || (zoomed && AMath::Approximately(speed, gait / zoomSpeedPersent, ZoomStateTolerance));
        };
        controllerState = WithFlag(controllerState, S::Walking, matches(walkSpeed));
        controllerState = WithFlag(controllerState, S::Running, matches(runSpeed));
        controllerState = WithFlag(controllerState, S::Sprinting, matches(sprintSpeed));
    }
    controllerState = WithFlag(controllerState, S::InAir, !isGrounded);
    controllerState = WithFlag(controllerState, S::Zooming, Zoomed());
    controllerState = WithFlag(controllerState, S::Jumped, isJump);
    controllerState = WithFlag(controllerState, S::Crouched, isCrouching);
}

void FPRController::CameraProcessing() {
    if (isClimbing && climbCameraLock) return;
    // The yaw is taken before the look update and compared after it, so the velocity turns by just
    // what the look turned the body and momentum follows the view. A step from 359 to 1 degrees
    // reads as -358, which is the same rotation as +2.
    const float yaw = transform().euler_angles().y;
    cameraControl.Update();
    // The look has already been updated here, so without air camera control the player can still
    // look around while the flight path stays as it was.
    if (!isGrounded && !AirControlContains(AirControl::Camera)) return;
    engine::rigid_body* rb = controllerRigidbody.get();
    if (rb == nullptr) return;
    const float turned = transform().euler_angles().y - yaw;
    if (turned != 0) rb->set_velocity(engine::quat::angle_axis(turned, engine::vec3::up()) * rb->velocity());
}

void FPRController::ControlMovement() {
    if (isClimbing)
        ClimbMovementProcessing();
    else
        BaseMovementProcessing();
}

void FPRController::BaseMovementProcessing() {
    engine::rigid_body* rb = controllerRigidbody.get();
    if (rb == nullptr) return;
    const float h = movementInput.x, v = movementInput.y;
    // The grounded flag and the slope normal come from the probe at the end of the previous
    // physics step; in the air the normal is straight up.
    if ((NonZero(h) || NonZero(v)) && (isGrounded || AirControlContains(AirControl::Input))) {
        const engine::transform* camera = cameraTransform.get();
        const engine::vec3 right = camera != nullptr ? camera->right() : transform().right();
        // Normalising removes the strength of the input, so half a stick push asks for the same
        // speed as a full one. Projecting on the ground plane makes the player move along a slope
        // and not into it.
        const engine::vec3 desired =
            engine::vec3::project_on_plane(transform().forward() * v + right * h, storedGroundHitNormal).normalized();
        // Pushes only a body slower than the wanted speed, which stops impulses from adding up
        // without limit. The whole velocity counts, so a fast fall also blocks steering in the
        // air.
        if (rb->velocity().sqr_length() < speed * speed) {
            const float factor = SlopeMultiplier();
            float stepHeight = 0;
            if (isGrounded && !isJumping && FindedStepOffset(stepHeight)) MakeStepOffset(stepHeight);
            const engine::vec3 move = desired * speed * factor;
            if (movementMode == MovementMode::Velocity)
                rb->set_velocity(move);
            else
                rb->add_impulse(move);
            OnMoveCallback.raise(rb->velocity());
        }
    }
    if (isGrounded) {
        // Must come before MakeJump, which sets drag to 0; in the other order the ground drag
        // would brake the take-off.
        rb->set_drag(GroundedDrag);
        if (isJump) MakeJump(jumpForce);
        // Putting a nearly still body to sleep stops it creeping on slopes. A jump in progress is
        // left out, because the body may still be slow in the step in which it leaves the ground.
        if (!isJumping && h == 0 && v == 0 && rb->speed() < SleepSpeed) rb->sleep();
    } else {
        // With a maximum of 2, a jump from the ground brings the count to 1, one air jump brings
        // it to 2 and the next is refused. Walking off an edge starts from 0, so both jumps remain
        // for the air.
        if (isJump && storedJumpCount < maxJumpCount) MakeJump(multipleJumpForce);
        rb->set_drag(0);
        // True for the one step after the ground probe first fails, such as at the top of a ramp.
        // A jump also leaves the ground and must not be bent back to it.
        if (previouslyGrounded && !isJumping) StickToGroundHelper();
    }
    // Cleared whether or not a jump took place, so a refused press does not fire later on landing.
    isJump = false;
}

void FPRController::MakeJump(float force) {
    engine::rigid_body* rb = controllerRigidbody.get();
    if (rb == nullptr) return;
    rb->set_drag(0);
    // An impulse, so the take-off speed is the force divided by the body's mass, added to any
    // vertical speed it already has.
    rb->add_impulse(engine::vec3::up() * force);
    isJumping = true;
    ++storedJumpCount;
}

float FPRController::SlopeMultiplier() const {
    return slopeCurveModifier.evaluate(engine::vec3::angle(storedGroundHitNormal, engine::vec3::up()));
}

bool FPRController::FindedStepOffset(float& stepHeight) {
    stepHeight = 0;
    const engine::transform& t = transform();
    const float h = movementInput.x, v = movementInput.y;
    engine::vec3 direction;
    if (v > 0) direction += t.forward();
    if (v < 0) direction -= t.forward();
    if (h > 0) direction += t.right();
    if (h < 0) direction -= t.right();
    const engine::vec3 bottom = Bottom();
    // Looks down from the greatest step height, just outside the capsule on the side of the input.
    // Opposite axes cannot cancel since one input has one sign, but a diagonal is the sum of two
    // unit vectors, so its probe lies about 1.41 times as far out.
    const engine::vec3 origin =
        bottom + engine::vec3::up() * maxStepOffsetHeight + direction * (CapsuleRadius() + ProbeMargin);
    engine::ray_hit hit;
    if (engine::physics::ray_cast(origin, engine::vec3::down(), hit, stepOffsetCheckRange,
                                  SolidOnly(LNC::IgnorePlayer()))) {
        const float slope = engine::vec3::angle(hit.normal, engine::vec3::up());
        if (slope >= 0 && slope <= StepMaxSlope) stepHeight = hit.point.y - bottom.y;
    }
    return stepHeight != 0;
}

void FPRController::MakeStepOffset(float stepHeight) {
    engine::rigid_body* rb = controllerRigidbody.get();
    if (rb == nullptr) return;
    // Lifts by a share of the step per physics step, so the climb is spread out: a step of 0.3
    // with a smoothing of 10 and a delta of 0.02 rises 0.06. The clamp keeps a long delta from
    // lifting past the step.
    const float lift = stepHeight * engine::mathf::clamp01(stepOffsetSmooth * engine::time().delta);
    rb->set_position(rb->position() + engine::vec3::up() * lift);
}

// Sweeps a sphere slightly thinner than the capsule, so walls touching its side are not taken for
// ground. Half the height less the radius brings the sphere to the capsule's lower end; extra is
// how far below that it goes on looking.
bool FPRController::CastDown(float extra, engine::ray_hit& hit) const {
    const float radius = CapsuleRadius();
    return engine::physics::sphere_cast(Position(), radius * (1 - shellOffset), engine::vec3::down(), hit,
                                        CapsuleHeight() * 0.5f - radius + extra, SolidOnly(AllLayers));
}

void FPRController::StickToGroundHelper() {
    engine::rigid_body* rb = controllerRigidbody.get();
    engine::ray_hit hit;
    if (rb == nullptr || !CastDown(stickToGroundHelperDistance, hit)) return;
    // Removes the part of the velocity that points away from the surface, so the body follows the
    // ground and does not fly off a crest. Steeper surfaces are left to gravity.
    if (engine::vec3::angle(hit.normal, engine::vec3::up()) < StickMaxSlope)
        rb->set_velocity(engine::vec3::project_on_plane(rb->velocity(), hit.normal));
}

void FPRController::UseMaterial(const std::shared_ptr<engine::physic_material>& m) {
    engine::capsule_collider* c = capsuleCollider.get();
    // Assigns only on a change, as this runs in each physics step.
    if (c != nullptr && c->material() != m) c->set_material(m);
}

void FPRController::OnGroundedCallbackHandler() { OnGroundedCallback.raise(); }

void FPRController::GroundCheck() {
    const auto& onGround = speed != 0 ? frictionPhysics : maxFrictionPhysics;
    // Still compares the two earlier probes, because the new one is taken further down. The
    // landing callbacks therefore run one physics step after the probe that found the ground.
    if (previouslyGrounded) {
        UseMaterial(isGrounded ? onGround : slippyPhysics);
    } else if (isGrounded) {
        OnGroundedCallbackHandler();
        UseMaterial(onGround);
    } else {
        UseMaterial(slippyPhysics);
    }
    previouslyGrounded = isGrounded;
    engine::ray_hit hit;
    isGrounded = CastDown(groundCheckDistance, hit);
    storedGroundHitNormal = isGrounded ? hit.normal : engine::vec3::up();
    // Needs the change from air to ground. Straight after a take-off the probe may still touch the
    // floor, and clearing the flag on mere contact would end the jump at once.
    if (!previouslyGrounded && isGrounded && isJumping) isJumping = false;
}

void FPRController::CrouchProcessing() {
    engine::capsule_collider* c = capsuleCollider.get();
    engine::rigid_body* rb = controllerRigidbody.get();
    if (c == nullptr || rb == nullptr) return;
    const float before = c->height();
    const float target = isCrouching ? crouchHeight : storedControllerHeight;
    // Covers a share of the remaining height in each step, so it starts fast and slows near the
    // target. Without this repeated call the change would stop part way.
    const float after = engine::mathf::lerp(before, target, crouchSpeed * engine::time().delta);
    if (after == before) return;
    c->set_height(after);
    // A capsule shrinks at both ends, so the body shifts by half the change to keep its foot in
    // place. From 2.0 to 1.8 it moves down 0.1; growing back moves it up and keeps the foot out of
    // the floor.
    rb->set_position(rb->position() + engine::vec3::up() * ((after - before) * 0.5f));
}

engine::routine FPRController::CheckLadder() {
    const float range = CapsuleRadius() + ProbeMargin;
    while (true) {
        co_await engine::wait_seconds{climbCheckRate};
        if (const engine::transform* last = storedLadderTransform.get()) {
            // The last ladder is remembered after a climb ends and blocks the probe while the
            // player is still near it, which prevents an immediate new grip on the ladder just
            // left.
            if ((last->position() - Position()).length() <= range) continue;
            storedLadderTransform = {};
        }
        engine::ray_hit hit;
        if (engine::physics::ray_cast(Position(), transform().forward(), hit, range, SolidOnly(climbCullingLayer))) {
            StartClimb(hit.transform);
            co_return;
        }
    }
}

void FPRController::StartClimb(engine::transform* ladder) {
    if (ladder == nullptr) return;
    isClimbing = true;
    // Climbing sets the velocity itself, and gravity would add a steady slide downward. StopClimb
    // turns it back on, so each way off a ladder has to go through it.
    if (engine::rigid_body* rb = controllerRigidbody.get()) rb->set_use_gravity(false);
    storedLadderTransform = *ladder;
    checkLadderCoroutine.Stop();
}

void FPRController::StopClimb() {
    isClimbing = false;
    if (engine::rigid_body* rb = controllerRigidbody.get()) rb->set_use_gravity(true);
}

void FPRController::ClimbMovementProcessing() {
    engine::rigid_body* rb = controllerRigidbody.get();
    if (rb == nullptr) return;
    const engine::transform& t = transform();
    const engine::transform* camera = cameraTransform.get();
    const engine::vec3 cameraForward = camera != nullptr ? camera->forward() : t.forward();
    const float h = movementInput.x, v = movementInput.y;
    engine::vec3 velocity;
    if (climbMovement == ClimbMovement::Free) {
        // With the camera locked, input moves the player up, down and sideways in the body's own
        // plane. Otherwise forward input follows the view, and the clamp turns backward input into
        // 0, so it does not move the player backward.
        const engine::vec3 direction = climbCameraLock ? t.up() * v + t.right() * h
                                                       : cameraForward * engine::mathf::clamp01(v) + t.right() * h;
        velocity = direction * climbSpeed;
    } else if (climbMovement == ClimbMovement::Vertical) {
        if (const engine::transform* ladder = storedLadderTransform.get()) {
            const engine::vec3 goal = ladder->position() + engine::vec3::forward() * 0.5f;
            const engine::vec3 at = rb->position();
            // Moves the body toward the ladder's line by a share of the remaining distance, 0.2 at
            // a delta of 0.02, and leaves the height to the velocity below.
            const float a = engine::mathf::clamp01(engine::time().delta * 10);
            rb->set_position({engine::mathf::lerp(at.x, goal.x, a), at.y, engine::mathf::lerp(at.z, goal.z, a)});
        }
        // With a free camera the view picks the direction: forward input climbs while the view is
        // above downThreshold and descends when it is lower, and backward input descends either
        // way. With a threshold of -0.4, looking down at -0.8 with v at 1 gives -1.
        const float factor = climbCameraLock ? v : std::fabs(v) * (cameraForward.y > downThreshold && v > 0 ? 1.0f : -1.0f);
        velocity = {0, factor * climbSpeed, 0};
    }
    const engine::vec3 lowerCentre = Bottom() + engine::vec3::up() * CapsuleRadius();
    // A jump press or no climbable surface around the capsule's lower end lets go of the ladder.
    // The press is not cleared here, so the next step's BaseMovementProcessing still sees it and
    // may turn it into a jump.
    if (isJump || !engine::physics::check_sphere(lowerCentre, CapsuleRadius() + ClimbTouchMargin,
                                                 SolidOnly(climbCullingLayer))) {
        StopClimb();
        velocity = {};
    }
    rb->set_velocity(velocity);
    PlayClimbSound();
}

void FPRController::PlayClimbSound() {
    const float h = movementInput.x, v = movementInput.y;
    // Sideways input makes a sound only in Free mode, because the Vertical mode ignores it and the
    // player would not be moving.
    if (!(v != 0 || (h != 0 && climbMovement == ClimbMovement::Free))) return;
    const double now = engine::time().time;
    if (now - storedClimbRateTime < climbSoundRate) return;
    engine::audio_source* source = audioSource.get();
    if (source != nullptr && climbSound) source->play_one_shot(climbSound);
    // Stored even when there is no source or clip, so the interval runs the same with and without
    // sound.
    storedClimbRateTime = now;
}

} // namespace TarvikFPSRuntime
