/*
 * Interface of a body that switches between physics and animation.
 */
#pragma once

namespace TarvikFPSRuntime {

class IDynamicRagdoll {
public:
    virtual ~IDynamicRagdoll() = default;
    virtual void StartRagdoll() = 0;
    virtual void StartAnimator() = 0;
};

} // namespace TarvikFPSRuntime
