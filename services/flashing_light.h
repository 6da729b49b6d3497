#pragma once
// A vehicle's flashing lights (police lights). They flash while the component is switched on: switching them is
// switching the component.
#include "engine/core/component.h"

namespace services {

class flashing_light : public engine::component_of<flashing_light> {
public:
    void switch_on() { set_enabled(true); }
    void switch_off() { set_enabled(false); }
    bool is_on() const { return enabled(); }
};

} // namespace services
