#pragma once
// Settings shared by the two start-up splashes.
#include <string_view>

namespace consent_settings {

// The privacy policy page both splashes open.
inline constexpr std::string_view privacy_address = "https://dunmoor.games/privacy-policy";
// Build index of the first menu, loaded when a splash is done.
inline constexpr int first_menu_build_index = 1;

} // namespace consent_settings
