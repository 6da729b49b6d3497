#pragma once
// The vehicle package's global handling preset and the kind of driving controls it shows.
#include <cstdint>
#include <string_view>

namespace services {

enum class handling_preset : std::uint8_t { fun, simulator };

// The preset's name as the package shows it: "Fun" or "Simulator".
constexpr std::string_view preset_name(handling_preset p) { return p == handling_preset::fun ? "Fun" : "Simulator"; }

enum class control_type : std::uint8_t { keyboard, on_screen_mobile };

constexpr std::string_view control_type_name(control_type c) {
    return c == control_type::keyboard ? "keyboard" : "on-screen mobile";
}

} // namespace services
