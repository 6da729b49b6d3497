/*
 * Gives the crosshair its drawing centre and one-pixel textures; the version without a colour goes
 * through the other with white.
 */
#include "framework/ui/crosshair_utility.h"

#include "engine/app/screen.h"

namespace TarvikFPSRuntime::UI {

engine::vec2 CrosshairUtility::GetScreenCenter() {
    const engine::screen& s = engine::screen::current();
    // Whole-number halves: a width of 1365 gives 682, not 682.5.
    return {static_cast<float>(s.width() / 2), static_cast<float>(s.height() / 2)};
}

std::shared_ptr<engine::texture> CrosshairUtility::CreateTexture() { return CreateTexture(engine::colour::white()); }

std::shared_ptr<engine::texture> CrosshairUtility::CreateTexture(engine::colour color) {
    auto made = std::make_shared<engine::texture>("Crosshair Texture", 1, 1, color);
    made->apply();
    return made;
}

} // namespace TarvikFPSRuntime::UI
