/*
 * Runs a two-state climb. While off the ladder, forward input and a sphere cast look for one, and
 * StartClimb swaps in the climbing locomotion and camera limits; while on it, each frame tests for
 * the end, and StopClimb puts the walking setup back. checkGrounded and isRecentlyClimbed keep a
 * climb from ending where it began and from restarting at once.
 */
#include "framework/characters/ladder/ladder_climb_system.h"

#include <cmath>

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/math/quat.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_queries.h"
#include "framework/characters/controller/fp_c_controller.h"
#include "framework/characters/footsteps/footstep_sound_system.h"
#include "framework/characters/ladder/InteractiveLadder.h"
#include "framework/core/input/a_input.h"
#include "framework/weapons/inventory/fp_inventory.h"

namespace TarvikFPSRuntime {

CameraControl* LadderClimbSystem::Camera() const {
    // Fetched anew for each use and null without a controller, so callers test it before touching
    // the camera.
    FPCController* c = controller.get();
    return c != nullptr ? &c->GetCameraControl() : nullptr;
}

void LadderClimbSystem::on_create() {
    controller = object().get_component<FPCController>();
    inventory = object().get_component<FPInventory>();
    footstepSoundSystem = object().get_component<FootstepSoundSystem>();
    // A copy of the player (instantiation) shares its template's locomotion until it makes its own here.
    ladderClimbLocomotion = ladderClimbLocomotion ? std::make_shared<LadderClimbLocomotion>(*ladderClimbLocomotion)
                                                  : std::make_shared<LadderClimbLocomotion>();
    // Comes after the copy, so that this player's own instance is the one initialized with its
    // controller.
    if (FPCController* c = controller.get()) ladderClimbLocomotion->Initialize(*c);
}

void LadderClimbSystem::on_frame() {
    // One branch runs per frame, so a climb begun here is first tested for its end on the next
    // frame. The horizontal limit is applied again on each climbing frame that does not end the
    // climb.
    if (!isClimbing)
        CheckLadder();
    else if (IsJumpDown())
        StopClimb();
    else if (clampHorizontalRotation)
        if (CameraControl* camera = Camera()) camera->ClampHorizontalRotation(storedClampCameraHorizontalRotation);
    CheckGroundHandler();
}

void LadderClimbSystem::CheckGroundHandler() {
    const FPCController* c = controller.get();
    // A climb normally begins with the player standing on the ground. Ground contact may end it
    // only after the player has left the ground once; otherwise it would stop on the next frame.
    if (isClimbing && !checkGrounded && c != nullptr && !c->IsGrounded()) checkGrounded = true;
}

void LadderClimbSystem::CheckLadder() {
    FPCController* c = controller.get();
    // Returning here also leaves isRecentlyClimbed alone: it is cleared only when the player
    // pushes forward and the cast finds nothing.
    if (c == nullptr || !(c->GetVerticalInput() > 0)) return;
    const engine::character_controller* capsule = c->GetCharacterController();
    const engine::vec3 centre = capsule != nullptr ? capsule->centre() : engine::vec3{};
    const float radius = capsule != nullptr ? capsule->radius() : 0.0f;
    engine::ray_hit hit;
    // The cast starts at the capsule's centre, so the radius is added to measure the range from
    // its surface: a range of 0.5 with a radius of 0.3 casts 0.8 m.
    const bool found = engine::physics::sphere_cast(
        transform().position() + centre, ladderCheckRadius, transform().forward(), hit, ladderCheckRange + radius,
        {.layer_mask = cullingLayer, .triggers = engine::trigger_interaction::ignore});
    if (!found) {
        isRecentlyClimbed = false;
        return;
    }
    InteractiveLadder* ladder = hit.transform != nullptr ? hit.transform->object().get_component<InteractiveLadder>()
                                                         : nullptr;
    // The ladder component must be on the very object that was hit. After a climb, the flag blocks
    // a new one while the cast keeps hitting something.
    if (ladder != nullptr && !isRecentlyClimbed && hit.collider != nullptr) StartClimb(*ladder, *hit.collider);
}

void LadderClimbSystem::StartClimb(InteractiveLadder& interactiveLadder, engine::collider& ladderCollider) {
    if (hideOnLadder)
        if (FPInventory* i = inventory.get()) i->HideWeapon();
    if (FootstepSoundSystem* f = footstepSoundSystem.get()) f->IgnoreNextLand();
    // Must precede ApplyLocomotion, which overwrites these camera values; saved later, the
    // climbing limits would be restored as the walking ones.
    SaveCameraSettings();
    CalculateHorizontalRotation(interactiveLadder);
    ApplyLocomotion(interactiveLadder, ladderCollider);
    // Read after ApplyLocomotion has handed over the new collider, as it would otherwise give the
    // previous ladder's top. It stays fixed for the whole climb.
    storedTargetPosition = ladderClimbLocomotion->GetTargetPosition();
    isClimbing = true;
    checkGrounded = false;
}

bool LadderClimbSystem::IsJumpDown() {
    if (!isClimbing || AInput::GetButtonDown(JumpButton)) return true;
    const FPCController* c = controller.get();
    const engine::character_controller* capsule = c != nullptr ? c->GetCharacterController() : nullptr;
    if (checkGrounded && capsule != nullptr && capsule->is_grounded()) return true;
    // A full 3D distance from the controller's position, so being level with the top but too far
    // to the side does not end the climb.
    return c != nullptr && (c->transform().position() - storedTargetPosition).length() < TopReach;
}

void LadderClimbSystem::StopClimb() {
    if (getBackOnStop)
        if (FPInventory* i = inventory.get()) i->ActivateHiddenWeapon();
    // Restores what SaveCameraSettings stored, so StopClimb relies on a StartClimb before it.
    LoadCameraSettings();
    ResetLocomotion();
    isClimbing = false;
    isRecentlyClimbed = true;
}

void LadderClimbSystem::SaveCameraSettings() {
    if (const CameraControl* camera = Camera()) {
        storedCameraSensitivity = camera->GetSensitivity();
        storedClampCameraVerticalRotation = camera->GetVerticalRotationLimits();
    }
}

void LadderClimbSystem::LoadCameraSettings() {
    if (CameraControl* camera = Camera()) {
        camera->SetSensitivity(storedCameraSensitivity);
        camera->SetVerticalRotationLimits(storedClampCameraVerticalRotation);
    }
}

void LadderClimbSystem::CalculateHorizontalRotation(const InteractiveLadder& interactiveLadder) {
    const engine::transform& ladder = interactiveLadder.transform();
    const engine::quat facing =
        engine::quat::look_rotation(-ladder.forward()) * engine::quat::euler(interactiveLadder.rotationOffset);
    float yaw = facing.euler_angles().y;
    // The look's yaw is accumulated, not wrapped: the range goes to the whole turns nearest it.
    if (const CameraControl* camera = Camera())
        yaw += 360.0f * std::round((camera->GetDesiredVector().x - yaw) / 360.0f);
    storedClampCameraHorizontalRotation = clampCameraHorizontalRotation;
    storedClampCameraHorizontalRotation.min = yaw + clampCameraHorizontalRotation.min;
    storedClampCameraHorizontalRotation.max = yaw + clampCameraHorizontalRotation.max;
}

void LadderClimbSystem::ApplyLocomotion(InteractiveLadder& interactiveLadder, engine::collider& ladderCollider) {
    FPCController* c = controller.get();
    if (c == nullptr) return;
    c->SetLocomotionType(FPCController::LocomotionType::Custom);
    ladderClimbLocomotion->SetLadder(&interactiveLadder, &ladderCollider);
    // The controller shares this instance, so a ladder set on it takes effect without handing it
    // over again.
    c->SetCustomLocomotion(ladderClimbLocomotion);
    CameraControl& camera = c->GetCameraControl();
    camera.SetVerticalRotationLimits(clampCameraVerticalRotation);
    camera.SetSensitivity(cameraSensitivity);
}

void LadderClimbSystem::ResetLocomotion() {
    FPCController* c = controller.get();
    if (c == nullptr) return;
    c->SetLocomotionType(FPCController::LocomotionType::Movement);
    // Drops just the controller's share; this component keeps the locomotion for the next climb.
    c->SetCustomLocomotion(nullptr);
}

} // namespace TarvikFPSRuntime
