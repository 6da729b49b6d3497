/*
 * Binds a movement to the controller that derived classes reach through the protected handle.
 */
#include "framework/characters/controller/custom_locomotion.h"

#include "framework/characters/controller/fp_c_controller.h"

namespace TarvikFPSRuntime {

void CustomLocomotion::Initialize(FPCController& controller_) { controller = controller_; }

} // namespace TarvikFPSRuntime
