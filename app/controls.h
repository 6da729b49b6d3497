#pragma once
// The names an input script may use: the on-screen axes and buttons the games read, and the keyboard keys. Parse
// errors and --help list them. A game that reads a new on-screen control adds its name here.
#include <string>
#include <string_view>
#include <vector>

namespace runner {

const std::vector<std::string_view>& axis_names();
const std::vector<std::string_view>& button_names();
bool is_axis(std::string_view name);
bool is_button(std::string_view name);

// "a, b, c": the names joined for a message.
std::string joined(const std::vector<std::string_view>& names);
// Every key name, compacted where names run in sequence ("a..z", "digit0..digit9").
std::string key_names_text();

} // namespace runner
