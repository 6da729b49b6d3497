#pragma once
// A consent form loaded from the consent SDK. Showing it hands the SDK a dismissal callback, which the SDK posts
// to the main-thread queue once the player answers (or at once with an error).
#include <functional>
#include <optional>

#include "services/consent_types.h"

namespace services {

class consent_form {
public:
    using dismissed_callback = std::function<void(std::optional<consent_error>)>;

    explicit consent_form(int serial) : serial_(serial) {}

    // Shows the form through the current world's consent SDK.
    void show(dismissed_callback on_dismissed) const;
    // 1 for the first form the SDK loaded, then counting up.
    int serial() const { return serial_; }

private:
    int serial_;
};

} // namespace services
