#pragma once
// A mapping asset indexed by position. An index outside 0 .. length - 1 (negative ones too) reads the default value
// and writes nothing; without an array the length is 0.
#include <optional>
#include <utility>
#include <vector>

#include "framework/core/mapping/scriptable_mapping.h"

namespace TarvikFPSRuntime {

template <class T>
class ScriptableMappingArray : public ScriptableMapping {
public:
    const std::optional<std::vector<T>>& GetMappingValues() const { return mappingValues; }
    void SetMappingValues(std::optional<std::vector<T>> value) { mappingValues = std::move(value); }

    T GetMappingValue(int index) const {
        if (!InRange(index)) return T{};
        return (*mappingValues)[static_cast<std::size_t>(index)];
    }
    void SetMappingValue(int index, const T& value) {
        if (InRange(index)) (*mappingValues)[static_cast<std::size_t>(index)] = value;
    }
    int GetMappingLength() const override { return mappingValues ? static_cast<int>(mappingValues->size()) : 0; }

protected:
    ScriptableMappingArray() = default;

private:
    bool InRange(int index) const { return index >= 0 && index < GetMappingLength(); }

    std::optional<std::vector<T>> mappingValues;
};

} // namespace TarvikFPSRuntime
