#pragma once
// An immediate-mode colour picker at the bottom-right corner of the screen: while its picture is held, the
// colour under the pointer becomes the picked colour. It also builds a 20-pixel-wide saturation strip (grey from
// black at the bottom row). The pick reads the picture at (pointer x - left, pointer y + top - screen height),
// pointer in whole screen pixels from the bottom left; coordinates outside the picture read its nearest edge.
#include <memory>

#include "engine/core/component.h"
#include "engine/math/colour.h"

namespace engine {
class texture;
}

class ColorPicker : public engine::component_of<ColorPicker> {
public:
    static constexpr int saturation_width = 20; // pixels

    bool showPicker = false;
    engine::colour setColor;
    std::shared_ptr<engine::texture> colorPicker;
    bool clickDown = false;
    engine::colour lastSetColor;
    std::shared_ptr<engine::texture> displayPicker;
    int positionLeft = 0;
    int positionTop = 0;
    int textureWidth = 0;
    int textureHeight = 0;
    std::shared_ptr<engine::texture> saturationTexture;
    std::shared_ptr<engine::texture> styleTexture; // used by no operation

    void on_create() override;
    void on_draw() override;
};
