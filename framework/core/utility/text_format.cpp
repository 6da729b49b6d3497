/*
 * Writes a float as its shortest round-trip text, whatever the locale; to_chars adds no
 * terminator, so result.ptr marks the end.
 */
#include "framework/core/utility/text_format.h"

#include <array>
#include <charconv>

namespace TarvikFPSRuntime {

std::string FormatFloat(float value) {
    std::array<char, 32> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), result.ptr);
}

} // namespace TarvikFPSRuntime
