#include "services/shared_settings.h"

#include "engine/app/statics.h"

namespace services {

namespace {
handling_preset current_preset = handling_preset::fun;
control_type current_controls = control_type::keyboard;

// Until the first write they read as at the start of a run, so they need resetting only from then on.
void written() {
    static const bool registered = (engine::statics::register_reset(&shared_settings::restore_defaults), true);
    (void)registered;
}
} // namespace

handling_preset shared_settings::preset() { return current_preset; }
void shared_settings::set_preset(handling_preset p) {
    written();
    current_preset = p;
}
control_type shared_settings::controls() { return current_controls; }
void shared_settings::set_controls(control_type c) {
    written();
    current_controls = c;
}

// These values must match the initializers above, which define the start of a run.
void shared_settings::restore_defaults() {
    current_preset = handling_preset::fun;
    current_controls = control_type::keyboard;
}

} // namespace services
