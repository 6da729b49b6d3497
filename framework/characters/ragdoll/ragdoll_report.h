#pragma once
// Bodies going limp and getting up, as one line each, for the runner's trace: "limp <object>" (physics takes the
// body), "getting up <object>" (the blend back to animation begins) and "up <object>" (it stands again: the
// dynamic ragdoll's blend is over, the adaptive ragdoll's body is ready to go).
#include "framework/core/utility/report_channel.h"

namespace TarvikFPSRuntime {

class RagdollReport : public ReportChannel<RagdollReport> {};

} // namespace TarvikFPSRuntime
