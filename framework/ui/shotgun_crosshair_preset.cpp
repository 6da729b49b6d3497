/*
 * Draws one element centred on the screen, whose size is read at each draw.
 */
#include "framework/ui/shotgun_crosshair_preset.h"

#include "engine/app/screen.h"

namespace TarvikFPSRuntime::UI {

void ShotgunCrosshairPreset::OnElementsGUI(float s) {
    const engine::screen& screen = engine::screen::current();
    const float W = static_cast<float>(screen.width());
    const float H = static_cast<float>(screen.height());
    // Each edge moves by half the spread: width 40 and spread 10 give 50, with the left edge at
    // 935 on a 1920 screen.
    const float width = element.width + s;
    const float height = element.height + s;
    DrawElement(element, {(W - width) / 2, (H - height) / 2, width, height});
}

} // namespace TarvikFPSRuntime::UI
