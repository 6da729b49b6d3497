#pragma once
// Moves a character by its navigation agent through the animator. The agent no longer places the transform
// itself. Every frame the agent's planned step (its next position less the character's, in the character's
// right and forward axes) is smoothed over about 0.15 s into smoothDeltaPosition, whose rate per second is
// `velocity`; the animator's "Speed" takes its forward part and "Direction" its sideways part. In the animator's
// root-motion step, while the core runs, the agent stands defaultOffset above its ground point and the character
// goes to the agent's next position; while the core is off, the animation's root motion moves the character and
// the agent follows it.
#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/math/vec2.h"
#include "engine/nav/nav_agent.h"
#include "framework/core/values/animator_value.h"

namespace TarvikFPSRuntime::AI {

class AICore;

class AIAnimatorAgent : public engine::component_of<AIAnimatorAgent> {
public:
    void on_create() override;
    void on_frame() override;
    void on_root_motion() override;

    virtual void ParametersProcessing();
    virtual void VelocityProcessing();

    // Sets the animator's crouching flag.
    void Crouching(bool value);

    const AnimatorValue& GetSpeedParameter() const { return speedParameter; }
    void SetSpeedParameter(AnimatorValue value) { speedParameter = std::move(value); }
    const AnimatorValue& GetDirectionParameter() const { return directionParameter; }
    void SetDirectionParameter(AnimatorValue value) { directionParameter = std::move(value); }
    const AnimatorValue& GetCrouchingParameter() const { return crouchingParameter; }
    void SetCrouchingParameter(AnimatorValue value) { crouchingParameter = std::move(value); }
    float GetDefaultOffset() const { return defaultOffset; }
    void SetDefaultOffset(float value) { defaultOffset = value; }
    engine::animator* GetAnimator() const { return animator.get(); }
    engine::nav_agent* GetNavMeshAgent() const { return navMeshAgent.get(); }
    AICore* GetController() const;
    engine::vec2 GetSmoothDeltaPosition() const { return smoothDeltaPosition; }
    engine::vec2 GetVelocity() const { return velocity; }

    // Designer data.
    AnimatorValue speedParameter{"Speed"};
    AnimatorValue directionParameter{"Direction"};
    AnimatorValue crouchingParameter{"IsCrouching"};
    float defaultOffset = -0.16f; // metres of the character above the agent's ground point

protected:
    void SetAnimator(engine::animator* value) { animator = value; }
    void SetNavMeshAgent(engine::nav_agent* value) { navMeshAgent = value; }
    void SetController(AICore* value);
    void SetSmoothDeltaPosition(engine::vec2 value) { smoothDeltaPosition = value; }
    void SetVelocity(engine::vec2 value) { velocity = value; }

private:
    engine::handle<engine::animator> animator;
    engine::handle<engine::nav_agent> navMeshAgent;
    engine::handle<AICore> core;
    engine::vec2 smoothDeltaPosition; // metres: x sideways, y forward
    engine::vec2 velocity;            // metres per second
};

} // namespace TarvikFPSRuntime::AI
