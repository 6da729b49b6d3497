#pragma once
// Weapons thrown into the world, as one line each, for the runner's trace: "<item> as <thrown object> at <x> <y>
// <z>", when a dropped or replaced weapon's drop object is thrown.
#include "framework/core/utility/report_channel.h"

namespace TarvikFPSRuntime {

class DropReport : public ReportChannel<DropReport> {};

} // namespace TarvikFPSRuntime
