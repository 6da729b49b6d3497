/*
 * Lets code ask whether a routine handle has a run going on without knowing its concrete type.
 */
#pragma once

namespace TarvikFPSRuntime {

class ICoroutineObjectBase {
public:
    virtual ~ICoroutineObjectBase() = default;
    virtual bool IsProcessing() const = 0;
};

} // namespace TarvikFPSRuntime
