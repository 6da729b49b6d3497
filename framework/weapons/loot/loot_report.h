#pragma once
// What the player picked up, as one line each, for the runner's trace: "<loot object> ammo <rounds> <weapon>
// <magazine>/<reserve>", "<loot object> health <points given> health <health>", "<loot object> weapon <item>"
// (added to the inventory) or "<loot object> weapon <item> refused" (the inventory took none).
#include "framework/core/utility/report_channel.h"

namespace TarvikFPSRuntime {

class LootReport : public ReportChannel<LootReport> {};

} // namespace TarvikFPSRuntime
