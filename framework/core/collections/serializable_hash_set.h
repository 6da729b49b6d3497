#pragma once
// A hash set that the serializer can store: the live `hashSet`, and the stored list `keys` in the set's
// enumeration order. OnAfterLoad rebuilds the set from the list (repeated items are absorbed; the set's comparer is
// kept) and drops the list; without a list the live set stays.
// The set operations take any sequence of T (a vector, another set); repeated items in it count once.
#include <algorithm>
#include <cstddef>
#include <functional>
#include <iterator>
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
    explicit SerializableHashSet(const TEqual& comparer) : hashSet(0, THash(), comparer) {}
    SerializableHashSet(const std::vector<T>& collection, const TEqual& comparer)
        : hashSet(collection.begin(), collection.end(), 0, THash(), comparer) {}

    int Count() const { return static_cast<int>(hashSet.size()); }
    TEqual Comparer() const { return hashSet.key_eq(); }
    bool IsReadOnly() const { return false; }
    bool Add(const T& item) { return hashSet.insert(item).second; }
    void Clear() { hashSet.clear(); }
    bool Contains(const T& item) const { return hashSet.find(item) != hashSet.end(); }
    // Writes the items into array from arrayIndex on (at most count of them), growing it as needed.
    void CopyTo(std::vector<T>& array) const { CopyTo(array, 0, Count()); }
    void CopyTo(std::vector<T>& array, int arrayIndex) const { CopyTo(array, arrayIndex, Count()); }
    void CopyTo(std::vector<T>& array, int arrayIndex, int count) const {
        std::size_t i = arrayIndex > 0 ? static_cast<std::size_t>(arrayIndex) : 0;
        const std::size_t n = std::min(hashSet.size(), count > 0 ? static_cast<std::size_t>(count) : 0);
        if (array.size() < i + n) array.resize(i + n);
        auto item = hashSet.begin();
        for (std::size_t k = 0; k < n; ++k, ++item) array[i++] = *item;
    }
    bool Remove(const T& item) { return hashSet.erase(item) > 0; }
    // Removes every item the predicate matches; answers how many.
    template <class Predicate>
    int RemoveWhere(Predicate match) {
        return static_cast<int>(std::erase_if(hashSet, match));
    }
    void TrimExcess() { hashSet.rehash(0); }

    template <class Sequence>
    void UnionWith(const Sequence& other) {
        if (IsSelf(other)) return;
        for (const T& item : other) hashSet.insert(item);
    }
    template <class Sequence>
    void ExceptWith(const Sequence& other) {
        if (IsSelf(other)) {
            hashSet.clear();
            return;
        }
        for (const T& item : other) hashSet.erase(item);
    }
    template <class Sequence>
    void IntersectWith(const Sequence& other) {
        hashSet = Common(other);
    }
    // Items in exactly one of the two.
    template <class Sequence>
    void SymmetricExceptWith(const Sequence& other) {
        for (const T& item : SetOf(other))
            if (hashSet.erase(item) == 0) hashSet.insert(item);
    }
    template <class Sequence>
    bool Overlaps(const Sequence& other) const {
        return std::any_of(std::begin(other), std::end(other), [this](const T& item) { return Contains(item); });
    }
    template <class Sequence>
    bool IsSubsetOf(const Sequence& other) const {
        return Common(other).size() == hashSet.size();
    }
    template <class Sequence>
    bool IsProperSubsetOf(const Sequence& other) const {
        return IsSubsetOf(other) && SetOf(other).size() > hashSet.size();
    }
    template <class Sequence>
    bool IsSupersetOf(const Sequence& other) const {
        return std::all_of(std::begin(other), std::end(other), [this](const T& item) { return Contains(item); });
    }
    template <class Sequence>
    bool IsProperSupersetOf(const Sequence& other) const {
        return IsSupersetOf(other) && SetOf(other).size() < hashSet.size();
    }
    template <class Sequence>
    bool SetEquals(const Sequence& other) const {
        return IsSupersetOf(other) && SetOf(other).size() == hashSet.size();
    }

    const_iterator begin() const { return hashSet.begin(); }
    const_iterator end() const { return hashSet.end(); }

    void OnBeforeSave() override { keys = std::vector<T>(hashSet.begin(), hashSet.end()); }
    void OnAfterLoad() override {
        if (!keys) return;
        hashSet = Set(keys->begin(), keys->end(), 0, hashSet.hash_function(), hashSet.key_eq());
        keys.reset();
    }

    std::optional<std::vector<T>> keys; // the stored form

protected:
    Set hashSet;

private:
    // A set given itself: walking it while it changes would lose the walk.
    template <class Sequence>
    bool IsSelf(const Sequence& other) const {
        return static_cast<const void*>(&other) == static_cast<const void*>(this);
    }
    // The other sequence as a set under this set's comparer.
    template <class Sequence>
    Set SetOf(const Sequence& other) const {
        return Set(std::begin(other), std::end(other), 0, hashSet.hash_function(), hashSet.key_eq());
    }
    // The items of this set that the other sequence holds.
    template <class Sequence>
    Set Common(const Sequence& other) const {
        Set common(0, hashSet.hash_function(), hashSet.key_eq());
        for (const T& item : other)
            if (Contains(item)) common.insert(item);
        return common;
    }
};

} // namespace TarvikFPSRuntime::Serialization::Collections
