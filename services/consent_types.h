#pragma once
// Values exchanged with the consent SDK stand-in.
#include <cstdint>
#include <string>
#include <string_view>

namespace services {

// What the SDK knows about the player's consent: unknown before an information update, required while a form
// must be shown, not_required where no consent is asked for, obtained once the player made a choice.
enum class consent_status : std::uint8_t { unknown, required, not_required, obtained };

std::string_view to_string(consent_status s);

struct consent_request_parameters {
    bool tag_for_under_age_of_consent = false;
};

struct consent_error {
    std::string message;
};

// How the player leaves a shown form: a choice either way, or closing it without one.
enum class consent_answer : std::uint8_t { accept, decline, close };

} // namespace services
