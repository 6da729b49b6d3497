#pragma once
#include <cstdint>
#include <string_view>

namespace engine {

// Where the app runs. The game tests for android in many places; phones are the default.
enum class platform : std::uint8_t { android, ios, editor, desktop };

std::string_view to_string(platform p);

} // namespace engine
