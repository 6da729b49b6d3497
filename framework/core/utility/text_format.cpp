/*
 * Turns numbers into text and fills placeholders without using the locale, so the decimal sign is
 * always a point. Pattern formatting rounds first, then trims or pads the digits as text and adds
 * the sign last.
 */
#include "framework/core/utility/text_format.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace TarvikFPSRuntime {

std::string FormatFloat(float value) {
    std::array<char, 32> buffer{};
    // With no format given, to_chars picks the shorter of plain and exponent notation, so large
    // values can read like "1e+10". It writes no terminating zero, hence the length from
    // result.ptr.
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), result.ptr);
}

std::string FormatNumber(double value, std::string_view pattern) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    const std::size_t point = pattern.find('.');
    const std::string_view whole = pattern.substr(0, point);
    const std::string_view fraction = point == std::string_view::npos ? std::string_view{} : pattern.substr(point + 1);
    const auto count = [](std::string_view part, char c) {
        return static_cast<int>(std::count(part.begin(), part.end(), c));
    };
    // For "0.0#" this gives one whole digit, one kept decimal and two decimals in all, so 2.5 is
    // written "2.5" and 2.25 "2.25".
    const int minWhole = count(whole, '0');
    const int keptDecimals = count(fraction, '0');
    const int decimals = keptDecimals + count(fraction, '#');

    // Rounded to `decimals` places, halves away from zero, in the decimal digits of the fixed form.
    std::array<char, 400> buffer{};
    const double magnitude = std::fabs(value);
    const double scale = std::pow(10.0, decimals);
    const double rounded = std::floor(magnitude * scale + 0.5) / scale;
    const auto result =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), rounded, std::chars_format::fixed, decimals);
    std::string digits(buffer.data(), result.ptr);
    std::string wholeDigits = digits.substr(0, digits.find('.'));
    // Without decimals there is no point to find, and npos + 1 wraps to 0, which would copy the
    // whole number into the fraction.
    std::string fractionDigits = decimals > 0 ? digits.substr(digits.find('.') + 1) : std::string{};
    while (static_cast<int>(fractionDigits.size()) > keptDecimals && !fractionDigits.empty() &&
           fractionDigits.back() == '0')
        fractionDigits.pop_back();
    // A pattern such as "#.##" asks for no whole digit, so 0.5 becomes ".5".
    if (wholeDigits == "0" && minWhole == 0) wholeDigits.clear();
    while (static_cast<int>(wholeDigits.size()) < minWhole) wholeDigits.insert(wholeDigits.begin(), '0');

    std::string out = rounded != 0 && value < 0 ? "-" : "";
    out += wholeDigits;
    if (!fractionDigits.empty()) out += "." + fractionDigits;
    // Zero under "#" has lost all its digits by now; it still shows as "0".
    if (out.empty() || out == "-") out += "0";
    return out;
}

std::string FormatText(std::string_view format, std::string_view argument) {
    std::string out;
    out.reserve(format.size() + argument.size());
    for (std::size_t i = 0; i < format.size();) {
        if (format.compare(i, 3, "{0}") == 0) {
            // The argument is appended without being scanned, so a "{0}" inside it stays as text.
            out += argument;
            i += 3;
        } else {
            out += format[i++];
        }
    }
    return out;
}

} // namespace TarvikFPSRuntime
