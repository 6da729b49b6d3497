#pragma once
// Texts and log lines shared by the transport countdowns.
#include <string_view>

namespace transport_texts {

inline constexpr std::string_view time_up = "Time's Up You Are Late "; // trailing blank is part of the text
inline constexpr std::string_view after_failing = "after p failing";
inline constexpr std::string_view waiting_failing = "waiting p failing";

} // namespace transport_texts
