/*
 * Turns remaining seconds into the countdown text and a level index into a checked table position.
 */
#include "missions/countdown_text.h"

#include <cmath>

namespace countdown_text {

namespace {
constexpr int slots = 10;
}

std::string format(float remaining) {
    const int minutes = static_cast<int>(std::fabs(remaining / 60.0f));
    // The cast drops the fraction, so -0.4 still reads "00:00".
    const int seconds = static_cast<int>(remaining) % 60;
    std::string text = "0" + std::to_string(minutes) + ":";
    if (seconds < 10) text += "0";
    text += std::to_string(seconds);
    return text;
}

int slot(int level_index, std::size_t table_size) {
    const int s = level_index % slots;
    // The sign is tested first, as a negative value cast to size_t would become huge.
    if (s < 0 || static_cast<std::size_t>(s) >= table_size) return -1;
    return s;
}

} // namespace countdown_text
