/*
 * Ends a wait on a named button by polling the current NamedButtons on each Update. The answer is
 * negated, since Update returns true to go on waiting.
 */
#include "framework/core/coroutines/wait_for_button.h"

#include "framework/core/input/named_buttons.h"

namespace TarvikFPSRuntime {

bool WaitForButton::Update() {
    const NamedButtons& buttons = NamedButtons::current();
    switch (inputEvent) {
    case InputEvent::Pressed:
        return !buttons.GetButtonDown(buttonName);
    case InputEvent::Hold:
        return !buttons.GetButton(buttonName);
    case InputEvent::Released:
        return !buttons.GetButtonUp(buttonName);
    }
    return true;
}

} // namespace TarvikFPSRuntime
