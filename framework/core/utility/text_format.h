#pragma once
// Numbers as the framework's texts show them: the shortest form that reads back to the same float ("2", "0.5").
#include <string>

namespace TarvikFPSRuntime {

std::string FormatFloat(float value);

} // namespace TarvikFPSRuntime
