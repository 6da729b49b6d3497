#pragma once
// Numbers and texts as the framework's texts show them.
//   FormatFloat: the shortest form that reads back to the same float ("2", "0.5").
//   FormatNumber: a number pattern of '0' (a digit always written) and '#' (a digit written when it counts) with at
//   most one '.': "0.00" writes two decimals ("4.98", "12.00", "0.05"), "0" a whole number. Halves round away from
//   zero; a value that rounds to zero has no sign; not-a-number writes "NaN" and infinities "Infinity"/"-Infinity".
//   FormatText: the format with every "{0}" replaced by the argument.
#include <string>
#include <string_view>

namespace TarvikFPSRuntime {

std::string FormatFloat(float value);
std::string FormatNumber(double value, std::string_view pattern);
std::string FormatText(std::string_view format, std::string_view argument);

} // namespace TarvikFPSRuntime
