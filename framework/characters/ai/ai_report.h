#pragma once
// What the non-player characters did, as one line each, for the runner's trace: "<character> <behaviour> ->
// <behaviour>" (the first switch comes from "none"), "<character> sees <target>", "<character> lost sight",
// "<character> strikes <target>", "<character> fires at <target>", "<character> hit damage <points> health
// <left>", "<character> dies", "<character> wakes". Nothing is built unless an observer listens.
#include "framework/core/utility/report_channel.h"

namespace TarvikFPSRuntime::AI {

class AIReport : public ReportChannel<AIReport> {};

} // namespace TarvikFPSRuntime::AI
