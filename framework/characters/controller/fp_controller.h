#pragma once
// The first-person controller base: a movement controller that carries the first-person look, and the five code
// events of the contract, which the concrete controllers raise. Its creation step initialises the look with the
// controller, before the concrete controller's own set-up.
#include "engine/core/callback_list.h"
#include "framework/characters/camera/camera_control.h"
#include "framework/characters/controller/controller_base.h"

namespace TarvikFPSRuntime {

class FPController : public ControllerBase {
public:
    void on_create() override { cameraControl.Initialize(*this); }

    CameraControl& GetCameraControl() { return cameraControl; }
    const CameraControl& GetCameraControl() const { return cameraControl; }
    void SetCameraControl(CameraControl value) { cameraControl = std::move(value); }

    Token AddOnMoveCallback(MoveCallback c) override { return OnMoveCallback.add(std::move(c)); }
    void RemoveOnMoveCallback(Token t) override { OnMoveCallback.remove(t); }
    Token AddOnGroundedCallback(Callback c) override { return OnGroundedCallback.add(std::move(c)); }
    void RemoveOnGroundedCallback(Token t) override { OnGroundedCallback.remove(t); }
    Token AddOnJumpCallback(Callback c) override { return OnJumpCallback.add(std::move(c)); }
    void RemoveOnJumpCallback(Token t) override { OnJumpCallback.remove(t); }
    Token AddOnEnableCallback(Callback c) override { return OnEnableCallback.add(std::move(c)); }
    void RemoveOnEnableCallback(Token t) override { OnEnableCallback.remove(t); }
    Token AddOnDisableCallback(Callback c) override { return OnDisableCallback.add(std::move(c)); }
    void RemoveOnDisableCallback(Token t) override { OnDisableCallback.remove(t); }

    CameraControl cameraControl;

protected:
    engine::callback_list<engine::vec3> OnMoveCallback;
    engine::callback_list<> OnGroundedCallback;
    engine::callback_list<> OnJumpCallback;
    engine::callback_list<> OnEnableCallback;
    engine::callback_list<> OnDisableCallback;
};

} // namespace TarvikFPSRuntime
