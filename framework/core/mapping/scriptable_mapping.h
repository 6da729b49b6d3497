#pragma once
// Base of the mapping assets: designer-made lookup tables shared by reference (std::shared_ptr) by every component
// that uses them.
#include "framework/core/mapping/i_scriptable_mapping.h"

namespace TarvikFPSRuntime {

class ScriptableMapping : public IScriptableMapping {
public:
    int GetMappingLength() const override = 0;

protected:
    ScriptableMapping() = default;
    ScriptableMapping(const ScriptableMapping&) = default;
    ScriptableMapping& operator=(const ScriptableMapping&) = default;
};

} // namespace TarvikFPSRuntime
