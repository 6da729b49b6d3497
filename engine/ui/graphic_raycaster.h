#pragma once
// Lets pointer presses reach a canvas's graphics (record: headless presses go by object name, see
// event_system.h).
#include <cstdint>

#include "engine/core/component.h"

namespace engine {

enum class blocking_objects : std::uint8_t { none, two_d, three_d, all };

class graphic_raycaster : public component_of<graphic_raycaster> {
public:
    bool ignore_reversed_graphics() const { return ignore_reversed_; }
    void set_ignore_reversed_graphics(bool on) { ignore_reversed_ = on; }
    engine::blocking_objects blocking_objects() const { return blocking_; }
    void set_blocking_objects(engine::blocking_objects b) { blocking_ = b; }

private:
    bool ignore_reversed_ = true;
    engine::blocking_objects blocking_ = engine::blocking_objects::none;
};

} // namespace engine
