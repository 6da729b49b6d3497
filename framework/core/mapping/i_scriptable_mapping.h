/*
 * Lets code read a mapping's length without knowing its key or value type.
 */
#pragma once

namespace TarvikFPSRuntime {

class IScriptableMapping {
public:
    virtual ~IScriptableMapping() = default;
    virtual int GetMappingLength() const = 0;
};

} // namespace TarvikFPSRuntime
