#pragma once
// The first-person controller base: a movement controller that carries the first-person look. Its creation step
// initialises the look with the controller, before the concrete controller's own set-up.
#include "framework/characters/camera/camera_control.h"
#include "framework/characters/controller/controller_base.h"

namespace TarvikFPSRuntime {

class FPController : public ControllerBase {
public:
    void on_create() override { cameraControl.Initialize(*this); }

    CameraControl& GetCameraControl() { return cameraControl; }
    const CameraControl& GetCameraControl() const { return cameraControl; }
    void SetCameraControl(CameraControl value) { cameraControl = std::move(value); }

    CameraControl cameraControl;
};

} // namespace TarvikFPSRuntime
