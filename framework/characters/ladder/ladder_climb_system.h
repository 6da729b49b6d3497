#pragma once
// Ladder climbing for the walking player. While the player pushes forward, a probe ahead (a sphere from the capsule's
// centre along the player's forward) looks for an object marked InteractiveLadder; on one it hands the controller
// the ladder locomotion, narrows the look's pitch to the climbing range (and, when asked, its yaw to a range about
// the ladder's facing) and may hide the weapon. "Jump", reaching within 0.5 m of the ladder's top, or ground under a
// climb that began in the air end it; everything is restored and no new climb starts until the probe has missed
// once. A climb that began on the ground never ends by ground again: the controller keeps its grounded flag.
//
// The yaw range is stored shifted by the whole turns (multiples of 360 degrees) nearest the look's accumulated yaw,
// so a player who has turned round before climbing keeps the view near where it was. The game writes the stored
// look sensitivity into the look every frame, so cameraSensitivity does not reach the game's player.
#include <cstdint>
#include <memory>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/math/vec2.h"
#include "engine/math/vec3.h"
#include "framework/characters/ladder/ladder_climb_locomotion.h"
#include "framework/core/values/ranged_float.h"

class InteractiveLadder;

namespace TarvikFPSRuntime {

class CameraControl;
class FPCController;
class FPInventory;
class FootstepSoundSystem;

class LadderClimbSystem : public engine::component_of<LadderClimbSystem> {
public:
    static constexpr float TopReach = 0.5f; // metres from the ladder's top point that end a climb
    static constexpr const char* JumpButton = "Jump";

    void on_create() override;
    void on_frame() override;

    virtual void StartClimb(InteractiveLadder& interactiveLadder, engine::collider& ladderCollider);
    virtual void StopClimb();
    virtual void CheckLadder();
    virtual bool IsJumpDown();
    virtual void SaveCameraSettings();
    virtual void LoadCameraSettings();
    void CheckGroundHandler();
    void CalculateHorizontalRotation(const InteractiveLadder& interactiveLadder);
    void ApplyLocomotion(InteractiveLadder& interactiveLadder, engine::collider& ladderCollider);
    void ResetLocomotion();

    bool IsClimbing() const { return isClimbing; }

    const std::shared_ptr<LadderClimbLocomotion>& GetLadderClimbLocomotion() const { return ladderClimbLocomotion; }
    void SetLadderClimbLocomotion(std::shared_ptr<LadderClimbLocomotion> v) { ladderClimbLocomotion = std::move(v); }
    float GetLadderCheckRange() const { return ladderCheckRange; }
    void SetLadderCheckRange(float v) { ladderCheckRange = v; }
    float GetLadderCheckRadius() const { return ladderCheckRadius; }
    void SetLadderCheckRadius(float v) { ladderCheckRadius = v; }
    std::int32_t GetCullingLayer() const { return cullingLayer; }
    void SetCullingLayer(std::int32_t v) { cullingLayer = v; }
    bool GetHideOnLadder() const { return hideOnLadder; }
    void SetHideOnLadder(bool v) { hideOnLadder = v; }
    bool GetGetBackOnStop() const { return getBackOnStop; }
    void SetGetBackOnStop(bool v) { getBackOnStop = v; }
    engine::vec2 GetCameraSensitivity() const { return cameraSensitivity; }
    void SetCameraSensitivity(engine::vec2 v) { cameraSensitivity = v; }
    const RangedFloat& GetClampCameraVerticalRotation() const { return clampCameraVerticalRotation; }
    void SetClampCameraVerticalRotation(RangedFloat v) { clampCameraVerticalRotation = v; }
    const RangedFloat& GetClampCameraHorizontalRotation() const { return clampCameraHorizontalRotation; }
    void SetClampCameraHorizontalRotation(RangedFloat v) { clampCameraHorizontalRotation = v; }
    bool ClampHorizontalRotation() const { return clampHorizontalRotation; }
    void ClampHorizontalRotation(bool v) { clampHorizontalRotation = v; }
    // The yaw range computed for the climb going on (after the shift to the nearest whole turns).
    const RangedFloat& GetStoredHorizontalRange() const { return storedClampCameraHorizontalRotation; }

    // Designer data, in the declared order. The locomotion is shared with copies until a copy is made its own at
    // creation.
    std::shared_ptr<LadderClimbLocomotion> ladderClimbLocomotion = std::make_shared<LadderClimbLocomotion>();
    float ladderCheckRange = 0.2f;  // metres beyond the capsule radius
    float ladderCheckRadius = 0.1f; // metres
    std::int32_t cullingLayer = -1;
    bool hideOnLadder = false;
    bool getBackOnStop = false;
    engine::vec2 cameraSensitivity{10, 10};
    RangedFloat clampCameraVerticalRotation{-10, 75, -90, 90};
    RangedFloat clampCameraHorizontalRotation{-15, 15, -90, 90};
    bool clampHorizontalRotation = false;

private:
    CameraControl* Camera() const;

    engine::handle<FPCController> controller;
    engine::handle<FPInventory> inventory;
    engine::handle<FootstepSoundSystem> footstepSoundSystem;
    bool isClimbing = false;
    bool isRecentlyClimbed = false;
    bool checkGrounded = false;
    engine::vec2 storedCameraSensitivity;
    RangedFloat storedClampCameraVerticalRotation;
    RangedFloat storedClampCameraHorizontalRotation;
    engine::vec3 storedTargetPosition;
};

} // namespace TarvikFPSRuntime
