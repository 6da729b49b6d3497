/*
 * Lets a loot object refuse a looter that would gain nothing.
 */
#pragma once

namespace TarvikFPSRuntime {

class ILootObjectAvailable {
public:
    virtual ~ILootObjectAvailable() = default;
    virtual bool AvailableToLoot() = 0;
};

} // namespace TarvikFPSRuntime
