#pragma once
// The motorbike rider's animation: it reports the rider's fall to on_fall, once per fall. The rider is down from
// the report until get_up() (or until the bike is switched on again); a fall reported while down is the same fall
// and reports nothing. The report goes out in the call that detects the fall, on the main thread.
#include "engine/core/callback_list.h"
#include "engine/core/component.h"

namespace services {

class rider_animation : public engine::component_of<rider_animation> {
public:
    // The rider falls (the package's fall detection; tests and the runner script it). Ignored, with a log line,
    // while the bike is switched off.
    void report_fall();
    void get_up() { down_ = false; }
    bool rider_down() const { return down_; }

    void on_activate() override { down_ = false; }

    engine::callback_list<> on_fall;

private:
    bool down_ = false;
};

} // namespace services
