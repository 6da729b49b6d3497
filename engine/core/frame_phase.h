#pragma once
#include <cstdint>

namespace engine {

// Points of the frame where the engine's systems (input, physics, animation, the store, scene switching) hook in.
enum class frame_phase : std::uint8_t {
    input,            // start of frame: sample input
    physics_simulate, // inside each physics step, after the physics-step calls: simulate, then deliver contacts
    animate,          // after routines: root motion, then IK
    frame_end,        // after deferred destruction: pending scene switch
    after_frame_end,  // last: flush the store if something changed
    count
};

} // namespace engine
