#pragma once
// Switches the object of disableCamera off, then the object of enableCamera on (so one object given for both stays
// on). Missing cameras are skipped.
#include "engine/core/transform.h"
#include "framework/characters/camera/camera_switcher.h"

namespace TarvikFPSRuntime {

class StandardCameraSwitcher final : public CameraSwitcher {
public:
    void OnSwitch() override;
    std::unique_ptr<CameraSwitcher> Clone() const override { return std::make_unique<StandardCameraSwitcher>(*this); }

    engine::transform* GetEnableCamera() const { return enableCamera.get(); }
    void SetEnableCamera(engine::transform* value) { enableCamera = value; }
    engine::transform* GetDisableCamera() const { return disableCamera.get(); }
    void SetDisableCamera(engine::transform* value) { disableCamera = value; }

    engine::handle<engine::transform> enableCamera;
    engine::handle<engine::transform> disableCamera;
};

} // namespace TarvikFPSRuntime
