/*
 * Gives read access to an item's display texts without tying callers to its class.
 */
#pragma once
#include <string>

namespace TarvikFPSRuntime {

class ISceneItem {
public:
    virtual ~ISceneItem() = default;
    virtual const std::string& GetDisplayName() const = 0;
    virtual const std::string& GetDescription() const = 0;
};

} // namespace TarvikFPSRuntime
