/*
 * Answers every controller query from a public field or a fixed number, with no input, physics or
 * movement behind it. The methods that add callbacks drop them and return token 0, so code waiting
 * for a move, landing, jump, enable or disable hears nothing. A test sets fields directly and
 * raises the sprint event itself.
 */
#pragma once
// A player controller whose state, speed, velocity and flags the test sets: the root of a weapon's hierarchy, the
// walker of the footstep and body tests.
#include "engine/core/callback_list.h"
#include "framework/characters/controller/fp_controller.h"

namespace framework_tests {

class StubController : public engine::component_of<StubController, TarvikFPSRuntime::FPController> {
public:
    using State = TarvikFPSRuntime::ControllerState;

    // Empty on purpose of the override: the base class's own version does not run for this stub.
    void on_create() override {}
    engine::vec3 GetVelocity() const override { return velocity; }
    Token AddOnMoveCallback(MoveCallback) override { return 0; }
    void RemoveOnMoveCallback(Token) override {}
    Token AddOnGroundedCallback(Callback) override { return 0; }
    void RemoveOnGroundedCallback(Token) override {}
    Token AddOnJumpCallback(Callback) override { return 0; }
    void RemoveOnJumpCallback(Token) override {}
    Token AddOnEnableCallback(Callback) override { return 0; }
    void RemoveOnEnableCallback(Token) override {}
    Token AddOnDisableCallback(Callback) override { return 0; }
    void RemoveOnDisableCallback(Token) override {}
    bool IsCrouched() const override { return crouched; }
    bool IsEnabled() const override { return on; }
    void SetEnabled(bool enabled) override { on = enabled; }
    bool IsGrounded() const override { return grounded; }
    engine::vec2 GetMovementInput() const override { return {}; }
    float GetHorizontalInput() const override { return 0; }
    float GetVerticalInput() const override { return 0; }
    bool IsJumped() const override { return jumped; }
    float GetSpeed() const override { return speed; }
    // The three speeds are constants and do not follow `speed`, which a test sets on its own.
    float GetWalkSpeed() const override { return 2; }
    float GetRunSpeed() const override { return 4; }
    float GetSprintSpeed() const override { return 6; }
    float GetBackwardSpeedPersent() const override { return 0.5f; }
    float GetSideSpeedPersent() const override { return 0.7f; }
    State GetState() const override { return state; }
    bool CompareState(State value) const override { return state == value; }
    // True when all bits of `value` are set: state 0110 has 0010 but not 1010. A value of zero
    // matches any state, whereas CompareState wants equality.
    bool HasState(State value) const override { return (state & value) == value; }
    bool IsSprinting() const override { return sprinting; }
    engine::event_list<>& GetSprintEvent() override { return sprintEvent; }

    State state = State::Idle;
    float speed = 0;
    bool crouched = false;
    bool sprinting = false;
    engine::vec3 velocity;
    bool on = true;
    bool grounded = true;
    bool jumped = false;
    // Independent of `sprinting`: setting that flag raises nothing here.
    engine::event_list<> sprintEvent;
};

} // namespace framework_tests
