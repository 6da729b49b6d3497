#pragma once
// One bob cycle: the offset rises to bobAmount over bobDuration seconds, falls back over as long, and ends at 0.
#include "engine/core/routine.h"

namespace TarvikFPSRuntime {

class LerpControlledBob {
public:
    virtual ~LerpControlledBob() = default;
    virtual engine::routine PlayBobCycle();

    float GetOffset() const { return offset; }
    float GetBobDuration() const { return bobDuration; }
    void SetBobDuration(float value) { bobDuration = value; }
    float GetBobAmount() const { return bobAmount; }
    void SetBobAmount(float value) { bobAmount = value; }

    float bobDuration = 0.1f; // seconds
    float bobAmount = 0.05f;

private:
    float offset = 0;
};

} // namespace TarvikFPSRuntime
