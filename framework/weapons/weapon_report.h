#pragma once
// What the player's weapons did, as one line each, for the runner's trace: "shot <weapon> <magazine>/<reserve>"
// (with " recoil <movement state>" when the shot took that state's recoil pattern),
// "dry <weapon>", "hit <object> damage <points> health <left>", "kill <object>", "reload <weapon> start",
// "reload <weapon> <magazine>/<reserve>", "switch <weapon>", "decal <mark> on <object>" (an impact mark placed, by
// its template's name, on the object struck). Nothing listens unless an observer is added; the
// observers go with the run (the framework's statics reset).
#include "framework/core/utility/report_channel.h"

namespace TarvikFPSRuntime {

class WeaponReport : public ReportChannel<WeaponReport> {};

} // namespace TarvikFPSRuntime
