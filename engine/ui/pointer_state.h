#pragma once
// "A pointer or finger is held": the primary mouse button or any finger on the screen, read from the world's
// input. hold() scripts it for tests and the runner: a finger (pointer_finger) at the mouse position where the
// device has touch, the primary mouse button elsewhere; like every scripted input it shows from the next frame.
#include "engine/input/input_state.h"

namespace engine {

class pointer_state {
public:
    static constexpr int pointer_finger = 0;

    static bool held();
    static void hold(bool on);
};

} // namespace engine
