/*
 * Ends a wait on a key by polling the engine's current input state on each Update. A matching key
 * state gives false, which lets the waiting routine go on.
 */
#include "framework/core/coroutines/wait_for_key_code.h"

#include "engine/input/input_state.h"

namespace TarvikFPSRuntime {

bool WaitForKeyCode::Update() {
    const engine::input_state& input = engine::input_state::current();
    switch (inputEvent) {
    case InputEvent::Pressed:
        return !input.key_down(keycode);
    case InputEvent::Hold:
        return !input.key_held(keycode);
    case InputEvent::Released:
        return !input.key_up(keycode);
    }
    return true;
}

} // namespace TarvikFPSRuntime
