/*
 * Keeps the preset and controls choice in file-level variables, so callers share one pair of
 * values that no scene or world owns.
 */
#include "services/shared_settings.h"

namespace services {

namespace {
handling_preset current_preset = handling_preset::fun;
control_type current_controls = control_type::keyboard;
} // namespace

handling_preset shared_settings::preset() { return current_preset; }
void shared_settings::set_preset(handling_preset p) { current_preset = p; }
control_type shared_settings::controls() { return current_controls; }
void shared_settings::set_controls(control_type c) { current_controls = c; }

// These values must match the initializers above, which define the start of a run.
void shared_settings::restore_defaults() {
    current_preset = handling_preset::fun;
    current_controls = control_type::keyboard;
}

} // namespace services
