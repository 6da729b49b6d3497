#pragma once
// Feet on the ground, head to a look target and hands on hand targets through the animator's IK pass, for a
// humanoid character whose velocity, animator and (optional) capsule a subclass supplies.
//
// Feet: in each IK pass, for each foot bone that is set, a line cast from the bone's position GetLegDistance() +
// 0.25 m above it to half the leg distance below it (world up), against groundLayer, ignoring triggers; on a hit
// the foot's goal goes to the hit point raised by footOffset (weight 1) and, with processFootRotation, turns to the
// ground (weight 1); without a hit the goal is left as it was. The faster the character, the shorter the cast.
// Capsule: each frame, while the character stands nearly still (horizontal speed below 0.1 m/s) and both feet hit
// the ground in the last IK pass, its height is the height it had at the first frame less the feet's height
// difference times deltaAmplifier; otherwise that full height.
// Look: with a look target, the animator's look-at point and its five weights. Hands: the hand weight eases
// toward 1 while both hand targets are set, toward 0 otherwise; each hand with a target follows it at that weight.
#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/transform.h"
#include "engine/math/quat.h"
#include "engine/math/vec3.h"
#include "engine/physics/capsule_collider.h"

namespace TarvikFPSRuntime {

class CharacterIKSystem : public engine::component {
public:
    static constexpr int DefaultGroundLayer = 1; // layer 0 only
    static constexpr float StillSpeed = 0.1f;    // m/s under which the capsule follows the feet

    void on_first_frame() override;
    void on_frame() override;
    void on_ik(int layer) override;

    virtual void FootIKProcessing();
    virtual void UpperBodyIKProcessing();
    virtual void HandsIKProcessing();
    virtual engine::vec3 GetVelocity() = 0;
    virtual engine::animator* GetAnimator() = 0;
    virtual engine::capsule_collider* GetCapsuleCollider() = 0;
    virtual void HandleColliderOffset();

    // 1 / (horizontal speed + 0.8), metres.
    float GetLegDistance();
    float GetHorizontalVelocity();
    static engine::vec3 GetFootOrigin(engine::vec3 footPosition, float legDistance);
    static engine::vec3 GetFootTarget(engine::vec3 footPosition, float legDistance);
    engine::vec3 GetFootPosition(engine::vec3 groundPoint) const {
        return groundPoint + engine::vec3::up() * footOffset;
    }
    // Level with the ground along the character's forward direction, keeping the foot's own turn about y.
    engine::quat GetFootRotation(const engine::transform& foot, engine::vec3 normal) const;
    float GetFootDelta() const;

    float GetLookWeight() const { return weight; }
    void SetLookWeight(float value) { weight = value; }
    bool ProcessFootRotation() const { return processFootRotation; }
    void ProcessFootRotation(bool value) { processFootRotation = value; }
    bool IKIsActive() const { return ikIsActive; }
    void IKIsActive(bool value) { ikIsActive = value; }
    engine::transform* GetLeftFoot() const { return leftFoot.get(); }
    void SetLeftFoot(engine::transform* value) { leftFoot = value; }
    engine::transform* GetRightFoot() const { return rightFoot.get(); }
    void SetRightFoot(engine::transform* value) { rightFoot = value; }
    int GetGroundLayer() const { return groundLayer; }
    void SetGroundLayer(int value) { groundLayer = value; }
    float GetFootOffset() const { return footOffset; }
    void SetFootOffset(float value) { footOffset = value; }
    float GetDeltaAmplifier() const { return deltaAmplifier; }
    void SetDeltaAmplifier(float value) { deltaAmplifier = value; }
    engine::transform* GetLookTarget() const { return lookTarget.get(); }
    void SetLookTarget(engine::transform* value) { lookTarget = value; }
    float GetBodyWeight() const { return bodyWeight; }
    void SetBodyWeight(float value) { bodyWeight = value; }
    float GetHeadWeight() const { return headWeight; }
    void SetHeadWeight(float value) { headWeight = value; }
    float GetEyesWeight() const { return eyesWeight; }
    void SetEyesWeight(float value) { eyesWeight = value; }
    float GetClampWeight() const { return clampWeight; }
    void SetClampWeight(float value) { clampWeight = value; }
    engine::transform* GetLeftHandTarget() const { return leftHandTarget.get(); }
    void SetLeftHandTarget(engine::transform* value) { leftHandTarget = value; }
    engine::transform* GetRightHandTarget() const { return rightHandTarget.get(); }
    void SetRightHandTarget(engine::transform* value) { rightHandTarget = value; }
    float GetHandIKSmooth() const { return handIKSmooth; }
    void SetHandIKSmooth(float value) { handIKSmooth = value; }
    float GetHandWeight() const { return handWeight; }
    float GetStoredColliderHeight() const { return storedColliderHeight; }

    // Designer data.
    bool ikIsActive = true;
    engine::handle<engine::transform> leftFoot, rightFoot;
    int groundLayer = DefaultGroundLayer;
    float footOffset = 0.125f; // metres above the ground point
    float deltaAmplifier = 1.75f;
    bool processFootRotation = false;
    engine::handle<engine::transform> lookTarget;
    float weight = 1, bodyWeight = 1, headWeight = 1, eyesWeight = 1, clampWeight = 1;
    engine::handle<engine::transform> leftHandTarget, rightHandTarget;
    float handIKSmooth = 7;

protected:
    float leftFootY = 0, rightFootY = 0; // heights of the last foot goals
    float storedColliderHeight = 0;
    float handWeight = 0;

private:
    // Places one foot's goal; true on a ground hit.
    bool PlaceFoot(engine::animator& animator, const engine::transform& foot, engine::ik_goal goal, float legDistance,
                   float& footY);

    bool leftFootHit = false, rightFootHit = false; // in the last IK pass
};

} // namespace TarvikFPSRuntime
