#pragma once
// Values exchanged with the analytics SDK stand-in.
#include <cstdint>
#include <string>
#include <string_view>

namespace services {

// Result of the dependency check: available, or unusable for a reason.
enum class dependency_status : std::uint8_t {
    available,
    unavailable_disabled,
    unavailable_missing,
    unavailable_updating,
    unavailable_other,
};

std::string_view to_string(dependency_status s);

// The SDK's default application; one per SDK, made on first request.
struct analytics_app {
    std::string name;
};

} // namespace services
