/*
 * Lets a loot object say whether it is there to be looted.
 */
#pragma once

namespace TarvikFPSRuntime {

class ILootObjectEnabled {
public:
    virtual ~ILootObjectEnabled() = default;
    virtual bool IsEnabled() = 0;
};

} // namespace TarvikFPSRuntime
