#pragma once
// A hash set that the serializer can store: the live `hashSet`, and the stored list `keys` in the set's
// enumeration order. OnAfterLoad rebuilds the set from the list (repeated items are absorbed) and drops the list;
// without a list the live set stays.
#include <cstddef>
#include <functional>
#include <optional>
#include <unordered_set>
#include <utility>
#include <vector>

#include "framework/core/collections/serializable_hash_set_base.h"

namespace TarvikFPSRuntime::Serialization::Collections {

template <class T, class THash = std::hash<T>, class TEqual = std::equal_to<T>>
class SerializableHashSet : public SerializableHashSetBase {
public:
    using Set = std::unordered_set<T, THash, TEqual>;
    using const_iterator = typename Set::const_iterator;

    SerializableHashSet() = default;
    explicit SerializableHashSet(const std::vector<T>& collection) : hashSet(collection.begin(), collection.end()) {}

    int Count() const { return static_cast<int>(hashSet.size()); }
    bool IsReadOnly() const { return false; }
    bool Add(const T& item) { return hashSet.insert(item).second; }
    void Clear() { hashSet.clear(); }
    bool Contains(const T& item) const { return hashSet.find(item) != hashSet.end(); }
    void CopyTo(std::vector<T>& array, int arrayIndex = 0) const {
        std::size_t i = arrayIndex > 0 ? static_cast<std::size_t>(arrayIndex) : 0;
        if (array.size() < i + hashSet.size()) array.resize(i + hashSet.size());
        for (const T& item : hashSet) array[i++] = item;
    }
    bool Remove(const T& item) { return hashSet.erase(item) > 0; }
    // Removes every item the predicate matches; answers how many.
    template <class Predicate>
    int RemoveWhere(Predicate match) {
        return static_cast<int>(std::erase_if(hashSet, match));
    }

    const_iterator begin() const { return hashSet.begin(); }
    const_iterator end() const { return hashSet.end(); }

    void OnBeforeSave() override { keys = std::vector<T>(hashSet.begin(), hashSet.end()); }
    void OnAfterLoad() override {
        if (!keys) return;
        hashSet = Set(keys->begin(), keys->end());
        keys.reset();
    }

    std::optional<std::vector<T>> keys; // the stored form

protected:
    Set hashSet;
};

} // namespace TarvikFPSRuntime::Serialization::Collections
