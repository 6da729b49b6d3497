#pragma once
#include <cstdint>

#include "framework/core/pooling/i_pool_container.h"

namespace TarvikFPSRuntime {

class PoolContainerBase : public IPoolContainer {
public:
    // What an empty pool does when asked for an object.
    enum class Allocator : std::int32_t {
        Free = 0,    // makes a copy of the template and raises the capacity by 1
        Fixed = 1,   // gives nothing
        Dynamic = 2, // makes a copy of the template; capacity unchanged
    };

protected:
    PoolContainerBase() = default;
    PoolContainerBase(const PoolContainerBase&) = default;
    PoolContainerBase& operator=(const PoolContainerBase&) = default;
};

} // namespace TarvikFPSRuntime
