/*
 * Compares a label's present text with the new one before storing it; integers are formatted on
 * the stack and take the same path.
 */
#include "framework/ui/hud_text.h"

#include <charconv>
#include <string>

#include "engine/ui/ui_text.h"

namespace TarvikFPSRuntime::UI {

bool HUDText::Write(engine::ui_text* label, std::string_view text) {
    if (label == nullptr || label->text() == text) return false;
    label->set_text(std::string(text));
    return true;
}

bool HUDText::Write(engine::ui_text* label, int value) {
    // Room enough for the longest 32-bit value, "-2147483648" with 11 characters.
    char digits[16];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    return Write(label, std::string_view(digits, static_cast<std::size_t>(end - digits)));
}

} // namespace TarvikFPSRuntime::UI
