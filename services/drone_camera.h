#pragma once
// Stand-in for the helicopter and drone camera package: a camera rig that follows the aircraft it was given
// (once picked), placed at the offset behind it (in the aircraft's own axes) and looking at it, after the
// frame's moves. Flying the aircraft is the package's own work; headless the rig only follows.
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/math/vec3.h"

namespace services {

class drone_camera : public engine::component_of<drone_camera> {
public:
    static constexpr engine::vec3 default_offset{0, 3, -8}; // metres: above and behind

    engine::handle<engine::scene_object> target; // the aircraft followed
    bool picked = false;                         // the aircraft was handed over: follow it
    engine::vec3 offset_behind = default_offset;

    void on_after_frame() override;
};

} // namespace services
