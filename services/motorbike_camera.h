#pragma once
// The motorbike camera package's camera: it keeps a target transform and counts its camera switches (the
// package's change of view after a new target is given).
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/transform.h"

namespace services {

class motorbike_camera : public engine::component_of<motorbike_camera> {
public:
    // Null when none was given or it is gone.
    engine::transform* target() const { return target_.get(); }
    void set_target(engine::transform* target) { target_ = target; }

    void switch_camera() { ++switches_; }
    int camera_switches() const { return switches_; }

private:
    engine::handle<engine::transform> target_;
    int switches_ = 0;
};

} // namespace services
