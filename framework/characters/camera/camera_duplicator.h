#pragma once
// Copies another camera's field of view into its own camera every frame (a weapon-layer camera that follows the
// main camera's zoom). Without either camera it does nothing.
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class camera;
}

namespace TarvikFPSRuntime {

class CameraDuplicator : public engine::component_of<CameraDuplicator> {
public:
    void on_create() override;
    void on_frame() override;

    engine::camera* GetTargetCamera() const { return targetCamera.get(); }
    void SetTargetCamera(engine::camera* value) { targetCamera = value; }

    engine::handle<engine::camera> targetCamera;

private:
    engine::handle<engine::camera> cameraComponent;
};

} // namespace TarvikFPSRuntime
