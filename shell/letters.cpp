/*
 * Turns letter indexes into byte offsets by scanning from the start, so views are cut only where a
 * letter begins.
 */
#include "shell/letters.h"

namespace letters {
namespace {

// In 0xC3 0xA9 the first byte masks to 0xC0 and starts a letter; the second masks to 0x80 and
// continues it.
bool continues(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// Byte offset of letter i, or the text's size beyond the end.
std::size_t offset(std::string_view text, std::size_t i) {
    std::size_t seen = 0;
    for (std::size_t b = 0; b < text.size(); ++b) {
        if (continues(text[b])) continue;
        if (seen == i) return b;
        ++seen;
    }
    return text.size();
}

} // namespace

std::size_t count(std::string_view text) {
    std::size_t n = 0;
    for (char c : text) n += continues(c) ? 0 : 1;
    return n;
}

std::string_view first(std::string_view text, std::size_t n) { return text.substr(0, offset(text, n)); }

std::string_view at(std::string_view text, std::size_t i) {
    const std::size_t from = offset(text, i);
    // Beyond the end both offsets equal the size, giving an empty view.
    return text.substr(from, offset(text, i + 1) - from);
}

} // namespace letters
