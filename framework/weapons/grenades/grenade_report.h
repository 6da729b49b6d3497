#pragma once
// What the grenades did, as one line each, for the runner's trace: "throw <weapon> <grenades left>",
// "explode <grenade> at <x> <y> <z>", "hit <object> distance <metres> band <index> damage <points>",
// "kill <object>".
#include "framework/core/utility/report_channel.h"

namespace TarvikFPSRuntime {

class GrenadeReport : public ReportChannel<GrenadeReport> {};

} // namespace TarvikFPSRuntime
