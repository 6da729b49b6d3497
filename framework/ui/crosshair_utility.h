#pragma once
// Screen-drawing helpers of the crosshair.
#include <memory>

#include "engine/math/colour.h"
#include "engine/math/vec2.h"
#include "engine/render/texture.h"

namespace TarvikFPSRuntime::UI {

class CrosshairUtility {
public:
    CrosshairUtility() = delete;

    // (screen width / 2, screen height / 2), each halved as a whole number of pixels.
    static engine::vec2 GetScreenCenter();
    // A new 1 x 1 texture, white or of the colour.
    static std::shared_ptr<engine::texture> CreateTexture();
    static std::shared_ptr<engine::texture> CreateTexture(engine::colour color);
};

} // namespace TarvikFPSRuntime::UI
