#pragma once
// Writes into the HUD's text labels. A label is written only when its text would change, so the HUD's every-frame
// writes of values that stay the same build no text and allocate nothing. Numbers are decimal, with a minus sign
// when negative.
#include <string_view>

namespace engine {
class ui_text;
}

namespace TarvikFPSRuntime::UI {

class HUDText {
public:
    HUDText() = delete;

    // True when the label changed; a missing label is skipped (false).
    static bool Write(engine::ui_text* label, std::string_view text);
    static bool Write(engine::ui_text* label, int value);
};

} // namespace TarvikFPSRuntime::UI
