/*
 * Lets code read an item's identifier without knowing its concrete class.
 */
#pragma once
#include <string>

namespace TarvikFPSRuntime {

class IBaseItem {
public:
    virtual ~IBaseItem() = default;
    virtual const std::string& GetID() const = 0;
};

} // namespace TarvikFPSRuntime
