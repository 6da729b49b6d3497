#pragma once
// The start-up scene (build index 0): one of the two splashes, the consent request (GDPRMessage) and the
// analytics driver (FireBasseInit, kept across loads). Both splashes load build index 1 when they are done.
//
// Object names the runner and the built-in player click:
//   privacy-notice splash: "AgreeButton", "PrivacyButton"
//   consent splash:        "TickButton", "UntickButton", "ConsentOkButton", "ConsentPrivacyButton"
#include <cstdint>
#include <string_view>

namespace engine {
class world;
}

namespace content {

enum class splash_kind : std::uint8_t {
    privacy_notice, // StartImagecontroller: accepted once ("GDPRConsentAd"), two images, clears "TryingMode"
    consent_box,    // AdsConsentFirstController: the tick box ("ConsentAd"), three images from files, 12 s wait
};

// The buttons that take the splash on to the menu.
inline constexpr std::string_view agree_button = "AgreeButton";          // privacy-notice splash
inline constexpr std::string_view tick_button = "TickButton";            // consent splash: the box
inline constexpr std::string_view consent_ok_button = "ConsentOkButton"; // ... and its confirmation

// The splash a build starts with: the start-up splash that clears "TryingMode" for the menu.
inline constexpr splash_kind start_up_splash = splash_kind::privacy_notice;

void build_splash_scene(engine::world& w, splash_kind kind);
// With start_up_splash.
void build_splash_scene(engine::world& w);

} // namespace content
