/*
 * Sets up a player object whose frame update does nothing but advance the camera control. LookRig
 * builds the hierarchy of body, pivot and camera, hands the two transforms to the controller and
 * then switches the object on. Tests turn the view through look() and read the result from the
 * pivot and camera. The controller's answers about movement are constants, so that no walking
 * logic can affect the look.
 */
#pragma once
// A body with a camera pivot and a camera, driven by a controller that only runs the look: enough to test the
// camera pieces without the walking player.
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "framework/characters/controller/fp_controller.h"

namespace framework_tests {

// Stands still on the ground in the Idle state for good. The Add functions drop their callback and
// return token 0, so a listener registered here is never called and there is nothing to remove.
class LookOnlyController : public engine::component_of<LookOnlyController, TarvikFPSRuntime::FPController> {
public:
    using State = TarvikFPSRuntime::ControllerState;
    void on_frame() override { cameraControl.Update(); }
    engine::vec3 GetVelocity() const override { return {}; }
    float GetSpeed() const override { return 0; }
    float GetWalkSpeed() const override { return 0; }
    float GetRunSpeed() const override { return 0; }
    float GetSprintSpeed() const override { return 0; }
    float GetBackwardSpeedPersent() const override { return 0; }
    float GetSideSpeedPersent() const override { return 0; }
    bool IsJumped() const override { return false; }
    bool IsSprinting() const override { return false; }
    // Nothing in this class raises the event; a test that needs it must invoke the public member
    // itself.
    engine::event_list<>& GetSprintEvent() override { return sprint; }
    State GetState() const override { return State::Idle; }
    bool CompareState(State v) const override { return v == State::Idle; }
    // Asks whether Idle contains every bit of v, so a combined value such as Idle with Zooming
    // fails although Idle is part of it.
    bool HasState(State v) const override { return TarvikFPSRuntime::HasAll(State::Idle, v); }
    engine::vec2 GetMovementInput() const override { return {}; }
    float GetHorizontalInput() const override { return horizontal; }
    float GetVerticalInput() const override { return 0; }
    bool IsEnabled() const override { return enabled(); }
    // Forwards to the component's own switch, so IsEnabled() agrees with it whichever way it was
    // changed.
    void SetEnabled(bool on) override { set_enabled(on); }
    bool IsGrounded() const override { return true; }
    bool IsCrouched() const override { return false; }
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
    // The one input a test can vary; it is what GetHorizontalInput() returns.
    float horizontal = 0;
    engine::event_list<> sprint;
};

// Holds plain pointers to objects created in the world, so a rig must not be used after that world
// is gone.
struct LookRig {
    explicit LookRig(engine::world& w, engine::quat cameraStart = engine::quat::identity()) {
        engine::scene_object& o = w.create_object("Player");
        // Inactive while it is put together, so the controller goes live only after the camera
        // control has both of its transforms.
        o.set_active(false);
        body = &o;
        pivot = &w.create_object("CameraPivot", &o);
        pivot->transform().set_local_position({0, 1.6f, 0});
        engine::scene_object& cam = w.create_object("PlayerCamera", pivot);
        // Applied before activation, so the look finds the camera already turned when it starts.
        cam.transform().set_local_rotation(cameraStart);
        camera = &cam.add_component<engine::camera>();
        camera->set_field_of_view(75);
        controller = &o.add_component<LookOnlyController>();
        controller->cameraControl.instanceTransform = cam.transform();
        controller->cameraControl.pivotTransform = pivot->transform();
        o.set_active(true);
    }
    TarvikFPSRuntime::CameraControl& look() { return controller->cameraControl; }
    engine::scene_object* body;
    engine::scene_object* pivot;
    engine::camera* camera;
    LookOnlyController* controller;
};

} // namespace framework_tests
