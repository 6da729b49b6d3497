/*
 * Builds the stock band table once, on the first call, and hands callers the same read-only
 * vector.
 */
#include "framework/characters/footsteps/footstep_interval.h"

namespace TarvikFPSRuntime {

const std::vector<FootstepInterval>& FootstepInterval::Default() {
    static const std::vector<FootstepInterval> table{
        {1.5f, 1.5f, 3.5f},
        {2.5f, 1.5f, 3.0f},
        {6.5f, 1.5f, 2.0f},
        {7.5f, 1.5f, 1.5f},
    };
    return table;
}

} // namespace TarvikFPSRuntime
