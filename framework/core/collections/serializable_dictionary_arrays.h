#pragma once
// The stored form every concrete serialisable dictionary holds: the two fields `keys` and `values`, and the four
// array operations over them. A concrete dictionary is this with its key and value types.
#include <utility>

#include "framework/core/collections/serializable_dictionary.h"

namespace TarvikFPSRuntime::Serialization::Collections {

template <class TKey, class TValue, class THash = std::hash<TKey>, class TEqual = std::equal_to<TKey>>
class SerializableDictionaryArrays : public SerializableDictionary<TKey, TValue, THash, TEqual> {
    using Base = SerializableDictionary<TKey, TValue, THash, TEqual>;

public:
    using typename Base::Dictionary;
    using typename Base::KeyArray;
    using typename Base::ValueArray;

    SerializableDictionaryArrays() = default;
    explicit SerializableDictionaryArrays(const Dictionary& other) : Base(other) {}
    explicit SerializableDictionaryArrays(const TEqual& comparer) : Base(comparer) {}
    explicit SerializableDictionaryArrays(int capacity) : Base(capacity) {}
    SerializableDictionaryArrays(const Dictionary& other, const TEqual& comparer) : Base(other, comparer) {}
    SerializableDictionaryArrays(int capacity, const TEqual& comparer) : Base(capacity, comparer) {}

    // The stored form, as the serializer fills it (tests fill it by hand).
    KeyArray keys;
    ValueArray values;

protected:
    const KeyArray& GetKeys() const override { return keys; }
    const ValueArray& GetValues() const override { return values; }
    void SetKeys(KeyArray k) override { keys = std::move(k); }
    void SetValues(ValueArray v) override { values = std::move(v); }
};

} // namespace TarvikFPSRuntime::Serialization::Collections
