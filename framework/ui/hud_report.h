#pragma once
// What the HUD shows, as one line each time a text of it changes, for the runner's trace: "health 75",
// "weapon Rifle", "ammo 29/90", "fire mode Single", "grenade Frag 2", "message <text>", "message off".
#include "framework/core/utility/report_channel.h"

namespace TarvikFPSRuntime::UI {

class HUDReport : public ReportChannel<HUDReport> {};

} // namespace TarvikFPSRuntime::UI
