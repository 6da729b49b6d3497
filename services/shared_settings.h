#pragma once
// The vehicle package's shared settings: global for the whole run, so they survive scene loads (and worlds).
// Start of a run: handling preset "Fun", keyboard controls; every run context restores them (engine/app/statics.h).
#include "services/handling_preset.h"

namespace services {

class shared_settings {
public:
    static handling_preset preset();
    static void set_preset(handling_preset p);
    static control_type controls();
    static void set_controls(control_type c);

    // Back to the start-of-run values (a new run in the same process: tests).
    static void restore_defaults();
};

} // namespace services
