/*
 * Forwards a form to the current world's consent SDK, moving the callback along.
 */
#include "services/consent_form.h"

#include <utility>

#include "services/consent_sdk.h"

namespace services {

void consent_form::show(dismissed_callback on_dismissed) const {
    consent_sdk::current().show_form(*this, std::move(on_dismissed));
}

} // namespace services
