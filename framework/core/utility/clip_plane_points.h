#pragma once
// The corners of a camera's near clip plane, in world space.
#include "engine/math/vec3.h"

namespace TarvikFPSRuntime {

struct ClipPlanePoints {
    engine::vec3 UpperLeft;
    engine::vec3 UpperRight;
    engine::vec3 LowerLeft;
    engine::vec3 LowerRight;
};

} // namespace TarvikFPSRuntime
