#pragma once
// Switches the object of disableCamera off, then the object of enableCamera on (so one object given for both stays
// on). Missing cameras are skipped.
#include "engine/render/camera.h"
#include "framework/characters/camera/camera_switcher.h"

namespace TarvikFPSRuntime {

class StandardCameraSwitcher final : public CameraSwitcher {
public:
    void OnSwitch() override;
    std::unique_ptr<CameraSwitcher> Clone() const override { return std::make_unique<StandardCameraSwitcher>(*this); }

    engine::handle<engine::camera> disableCamera;
    engine::handle<engine::camera> enableCamera;
};

} // namespace TarvikFPSRuntime
