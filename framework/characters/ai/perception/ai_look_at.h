#pragma once
// Turns the character's head toward a look point through the animator's look-at. In each IK pass, with a head:
// the target point is brought level with the head, the point looked at turns toward it by at most one turn per
// second (6.28 rad/s; its distance follows at once), and the look-at weight moves toward 1 while looking (0
// otherwise) over lookAtHeatTime seconds rising and lookAtCoolTime falling. Look-at weights: overall the
// weight, body 0.2, head 0.5, eyes 0.7, clamp 0.5. Nothing moves the target point but SetLookAtTargetPosition.
#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/transform.h"
#include "engine/math/vec3.h"

namespace TarvikFPSRuntime::AI {

class AILookAt : public engine::component_of<AILookAt> {
public:
    static constexpr float TurnRate = 6.28f; // radians per second

    void on_create() override;
    void on_ik(int layer) override;

    engine::transform* GetHead() const { return head.get(); }
    // Both points are put in front of the new head, as at creation.
    void SetHead(engine::transform* value);
    engine::vec3 GetLookAtTargetPosition() const { return lookAtTargetPosition; }
    void SetLookAtTargetPosition(engine::vec3 value) { lookAtTargetPosition = value; }
    float GetLookAtCoolTime() const { return lookAtCoolTime; }
    void SetLookAtCoolTime(float value) { lookAtCoolTime = value; }
    float GetLookAtHeatTime() const { return lookAtHeatTime; }
    void SetLookAtHeatTime(float value) { lookAtHeatTime = value; }
    bool GetLooking() const { return looking; }
    void SetLooking(bool value) { looking = value; }
    engine::animator* GetAnimator() const { return animator.get(); }
    engine::vec3 GetLookAtPosition() const { return lookAtPosition; }
    void SetLookAtPosition(engine::vec3 value) { lookAtPosition = value; }
    float GetLookAtWeight() const { return lookAtWeight; }
    void SetLookAtWeight(float value) { lookAtWeight = value; }

    // Designer data.
    engine::handle<engine::transform> head;
    engine::vec3 lookAtTargetPosition;
    float lookAtCoolTime = 0.2f; // seconds from weight 1 to 0
    float lookAtHeatTime = 0.2f; // seconds from weight 0 to 1
    bool looking = true;

protected:
    void SetAnimator(engine::animator* value) { animator = value; }

private:
    void ResetPoints();

    engine::handle<engine::animator> animator;
    engine::vec3 lookAtPosition;
    float lookAtWeight = 0;
};

} // namespace TarvikFPSRuntime::AI
