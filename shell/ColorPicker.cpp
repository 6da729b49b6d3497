/*
 * Prepares the picture and the grey strip at creation; each draw then places the picture from the
 * current screen size and samples it while it is held. Without a picture on_create stops early and
 * builds no strip.
 */
#include "shell/ColorPicker.h"

#include <cmath>

#include "engine/app/log.h"
#include "engine/app/screen.h"
#include "engine/core/scene_object.h"
#include "engine/input/input_state.h"
#include "engine/math/rect.h"
#include "engine/render/texture.h"
#include "engine/ui/gui.h"

void ColorPicker::on_create() {
    if (!colorPicker) {
        engine::log::warning("[ColorPicker] '" + object().name() + "' has no picture");
        return;
    }
    colorPicker->apply();
    displayPicker = colorPicker;
    textureWidth = colorPicker->width();
    textureHeight = colorPicker->height();
    saturationTexture = std::make_shared<engine::texture>("Saturation", saturation_width, textureHeight);
    for (int j = 0; j < textureHeight; ++j) {
        // Dividing by the height keeps the top row just short of white: with 100 rows, row 99 gets
        // 0.99.
        const float grey = static_cast<float>(j) / static_cast<float>(textureHeight);
        for (int i = 0; i < saturation_width; ++i) saturationTexture->set_pixel(i, j, {grey, grey, grey, 1});
    }
    saturationTexture->apply();
}

void ColorPicker::on_draw() {
    const engine::screen& s = engine::screen::current();
    // Recomputed on every draw, even while hidden, so the position follows a change of screen
    // size.
    positionLeft = s.width() - textureWidth;
    positionTop = s.height() - textureHeight;
    if (!showPicker || !displayPicker) return;
    const engine::rect area{static_cast<float>(positionLeft), static_cast<float>(positionTop),
                            static_cast<float>(textureWidth), static_cast<float>(textureHeight)};
    if (!engine::gui::repeat_button(area, displayPicker)) return;
    clickDown = true;
    const engine::vec2 pointer = engine::input_state::current().mouse_position();
    // With a screen 1920 wide and a picture 256 wide, the left edge is 1664, so pointer x 1700
    // reads column 36.
    const int x = static_cast<int>(pointer.x) - positionLeft;
    const int y = static_cast<int>(pointer.y) + positionTop - s.height();
    setColor = lastSetColor = displayPicker->pixel(x, y);
}
