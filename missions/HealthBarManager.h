#pragma once
// On an enemy's world-space health bar: after every frame the bar turns to lie parallel to the main camera's view
// plane (facing the way the camera faces). The camera is the level controller's, taken at the first frame; with
// none then (no player yet) it is looked for again each frame.
#include "engine/core/component.h"
#include "engine/core/handle.h"

class HealthBarManager : public engine::component_of<HealthBarManager> {
public:
    engine::handle<engine::transform> mainCameraTransform;

    void on_first_frame() override;
    void on_after_frame() override;

private:
    void find_camera();
};
