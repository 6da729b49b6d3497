#pragma once
// The footsteps that sounded, one line each, for the runner's trace: "<walker> <surface> <clip>", the surface named
// by its terrain texture or physic material. Nothing is built unless an observer listens.
#include "framework/core/utility/report_channel.h"

namespace TarvikFPSRuntime {

class FootstepReport : public ReportChannel<FootstepReport> {};

} // namespace TarvikFPSRuntime
