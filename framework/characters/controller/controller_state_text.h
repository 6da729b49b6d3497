#pragma once
// A movement state as the reports write it: the names of its set flags in declared order joined by "+"
// ("Idle+Crouched+Zooming"); "None" when no flag is set.
#include <string>

#include "framework/characters/controller/controller_state.h"

namespace TarvikFPSRuntime {

std::string ControllerStateText(ControllerState state);

} // namespace TarvikFPSRuntime
