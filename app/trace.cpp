/*
 * Formats event lines and the numbers used in their details.
 */
#include "app/trace.h"

#include <cstdio>

namespace runner {

void trace::line(double game_time, std::string_view kind, std::string_view details) {
    char stamp[32];
    // At least nine characters wide: 12.5 becomes 12.500 behind three spaces.
    std::snprintf(stamp, sizeof stamp, "%9.3f", game_time);
    out_ << stamp << ' ' << kind << ' ' << details << '\n';
}

std::string number_text(float v) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(v));
    return text;
}

} // namespace runner
