#pragma once
// The crosshair's marks, as one line each time one changes, for the runner's trace: "enemy on" / "enemy off" (an
// enemy in front of the weapon), "hit on" / "hit off" and "kill on" / "kill off" (the hit and kill presets drawn).
// One record of the marks for the run, whichever weapon's crosshair draws; it goes with the run.
#include "framework/core/utility/report_channel.h"

namespace TarvikFPSRuntime::UI {

class CrosshairReport : public ReportChannel<CrosshairReport> {
public:
    // The marks of one drawing pass; lines for those that differ from the last pass's.
    static void Marks(bool enemy, bool hit, bool kill);
};

} // namespace TarvikFPSRuntime::UI
