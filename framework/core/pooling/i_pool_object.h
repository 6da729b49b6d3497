/*
 * Abstract base that leaves the way an object is pushed to the derived class.
 */
#pragma once

namespace TarvikFPSRuntime {

class IPoolObject {
public:
    virtual ~IPoolObject() = default;
    virtual void Push() = 0;
};

} // namespace TarvikFPSRuntime
