/*
 * Supplies the loot text by value, so it may differ between calls.
 */
#pragma once
#include <string>

namespace TarvikFPSRuntime {

class ILootObjectMessage {
public:
    virtual ~ILootObjectMessage() = default;
    virtual std::string GetLootMessage() = 0;
};

} // namespace TarvikFPSRuntime
