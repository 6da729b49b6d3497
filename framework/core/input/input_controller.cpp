/*
 * Passes the controller, while it still exists, to AInput on deactivation.
 */
#include "framework/core/input/input_controller.h"

#include "framework/core/input/a_input.h"

namespace TarvikFPSRuntime {

void InputController::on_deactivate() { AInput::KeepCopyOf(*this); }

} // namespace TarvikFPSRuntime
