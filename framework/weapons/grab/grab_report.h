#pragma once
// What the player's hands did, as one line each, for the runner's trace: "grabbed <object>", "dropped <object>",
// "thrown <object>", "broke loose <object>" (hit hard or dragged too far: it falls as when dropped).
#include "framework/core/utility/report_channel.h"

namespace TarvikFPSRuntime {

class GrabReport : public ReportChannel<GrabReport> {};

} // namespace TarvikFPSRuntime
