#pragma once
// Scrolls the main texture of one of its mesh renderer's own materials by a fixed step per frame (not per
// second: the speed follows the frame rate). A material index outside the renderer's list is logged and nothing
// scrolls.
#include <memory>

#include "engine/core/component.h"

namespace engine {
class material;
}

class AnimateMaterial : public engine::component_of<AnimateMaterial> {
public:
    std::shared_ptr<engine::material> mat;
    int materialIndex = 0;
    float xSpeed = 0.2f; // texture units per frame
    float ySpeed = 0.2f;
    float xOffset = 0;
    float yOffset = 0;

    void on_first_frame() override;
    void on_frame() override;
};
