#pragma once
// A vehicle's light. It shines while the component is switched on: switching the light is switching the
// component, so either way of putting it out reads the same.
#include "engine/core/component.h"

namespace services {

class vehicle_light : public engine::component_of<vehicle_light> {
public:
    void switch_on() { set_enabled(true); }
    void switch_off() { set_enabled(false); }
    bool is_on() const { return enabled(); }
};

} // namespace services
