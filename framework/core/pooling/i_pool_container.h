/*
 * Lets code read a pool's length without knowing the concrete container.
 */
#pragma once

namespace TarvikFPSRuntime {

class IPoolContainer {
public:
    virtual ~IPoolContainer() = default;
    virtual int GetLength() const = 0;
};

} // namespace TarvikFPSRuntime
