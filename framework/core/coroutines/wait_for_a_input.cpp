/*
 * Turns the chosen button state into a wait condition by asking AInput on each Update. The answers
 * are negated because true from Update means keep waiting.
 */
#include "framework/core/coroutines/wait_for_a_input.h"

#include "framework/core/input/a_input.h"

namespace TarvikFPSRuntime {

bool WaitForAInput::Update() {
    switch (inputEvent) {
    case InputEvent::Pressed:
        return !AInput::GetButtonDown(buttonName);
    case InputEvent::Hold:
        return !AInput::GetButton(buttonName);
    case InputEvent::Released:
        return !AInput::GetButtonUp(buttonName);
    }
    return true;
}

} // namespace TarvikFPSRuntime
