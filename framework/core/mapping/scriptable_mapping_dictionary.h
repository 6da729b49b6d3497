#pragma once
// A mapping asset keyed by a surface, a state or a name, over a concrete serialisable dictionary. An asset made in
// code starts with an empty dictionary. GetValue of a missing key logs an error and answers the default value, so
// callers test ContainsKey first; TryGetValue gives false and the default.
#include <utility>

#include "framework/core/mapping/scriptable_mapping.h"

namespace TarvikFPSRuntime {

template <class TDictionary, class TKey, class TValue>
class ScriptableMappingDictionary : public ScriptableMapping {
public:
    // false when the key is present (nothing changes).
    bool Add(const TKey& key, const TValue& value) { return mapping.Add(key, value); }
    bool Remove(const TKey& key) { return mapping.Remove(key); }
    void ClearMapping() { mapping.Clear(); }
    bool ContainsKey(const TKey& key) const { return mapping.ContainsKey(key); }
    const TValue& GetValue(const TKey& key) const { return mapping.Get(key); }
    bool TryGetValue(const TKey& key, TValue& value) const { return mapping.TryGetValue(key, value); }
    // Adds or replaces.
    void SetValue(const TKey& key, const TValue& value) { mapping.Set(key, value); }

    TDictionary& GetMapping() { return mapping; }
    const TDictionary& GetMapping() const { return mapping; }
    void SetMapping(TDictionary value) { mapping = std::move(value); }

    int GetMappingLength() const override { return mapping.Count(); }

protected:
    ScriptableMappingDictionary() = default;

private:
    TDictionary mapping;
};

} // namespace TarvikFPSRuntime
