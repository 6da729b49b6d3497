/*
 * Reads and scripts the primary press through the world's input_state.
 */
#include "engine/ui/pointer_state.h"

namespace engine {

bool pointer_state::held() {
    // Fingers hold the primary button too (see input_state.h).
    return input_state::current().key_held(key_code::mouse0);
}

void pointer_state::hold(bool on) {
    input_state& in = input_state::current();
    // Asked on each call, so a press and its release reach the same device only if touch support
    // stays the same in between.
    if (in.touch_supported()) {
        if (on)
            in.begin_touch(pointer_finger, in.mouse_position());
        else
            in.end_touch(pointer_finger);
    } else {
        if (on)
            in.press(key_code::mouse0);
        else
            in.release(key_code::mouse0);
    }
}

} // namespace engine
