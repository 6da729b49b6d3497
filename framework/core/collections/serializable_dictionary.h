#pragma once
// A hash dictionary that the serializer can store: the live `dictionary` is the truth at run time; the stored form
// is two parallel arrays (keys and values) that the concrete class holds. OnBeforeSave writes both arrays in
// enumeration order; OnAfterLoad rebuilds the live dictionary from them and drops them.
//
// Rules kept from the designers' tools:
//   - OnAfterLoad with an array missing, or arrays of unequal length, leaves the live dictionary unchanged.
//   - A repeated stored key ends OnAfterLoad at that entry with an error line: the entries before it are live and
//     both arrays stay as loaded.
//   - ContainsValue takes a key and tests key presence, like ContainsKey.
//   - Add refuses a present key (false, nothing changes); Get of a missing key logs an error and answers the
//     default value; Set adds or replaces.
#include <cassert>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/app/log.h"
#include "framework/core/collections/serializable_dictionary_base.h"

namespace TarvikFPSRuntime::Serialization::Collections {

template <class TKey, class TValue, class THash = std::hash<TKey>, class TEqual = std::equal_to<TKey>>
class SerializableDictionary : public SerializableDictionaryBase {
public:
    using Dictionary = std::unordered_map<TKey, TValue, THash, TEqual>;
    using KeyValuePair = std::pair<TKey, TValue>;
    using KeyArray = std::optional<std::vector<TKey>>;
    using ValueArray = std::optional<std::vector<TValue>>;
    using const_iterator = typename Dictionary::const_iterator;
    using iterator = typename Dictionary::iterator;

    int Count() const { return static_cast<int>(dictionary.size()); }

    bool Add(const TKey& key, const TValue& value) { return dictionary.emplace(key, value).second; }
    bool Add(const KeyValuePair& item) { return Add(item.first, item.second); }
    void Clear() { dictionary.clear(); }
    // Key present with an equal value.
    bool Contains(const KeyValuePair& item) const {
        const auto it = dictionary.find(item.first);
        return it != dictionary.end() && it->second == item.second;
    }
    // Lookups take the key type, or anything the dictionary's hash and equality take as it (text views for text
    // keys with StringHash), so that a lookup makes no key.
    template <class K = TKey>
    bool ContainsKey(const K& key) const {
        return dictionary.find(key) != dictionary.end();
    }
    // Tests the key, not the values.
    template <class K = TKey>
    bool ContainsValue(const K& key) const {
        return ContainsKey(key);
    }
    // Writes the pairs into array from arrayIndex on, growing it as needed.
    void CopyTo(std::vector<KeyValuePair>& array, int arrayIndex) const {
        if (arrayIndex < 0) arrayIndex = 0;
        std::size_t i = static_cast<std::size_t>(arrayIndex);
        if (array.size() < i + dictionary.size()) array.resize(i + dictionary.size());
        for (const auto& entry : dictionary) array[i++] = KeyValuePair(entry.first, entry.second);
    }
    bool Remove(const TKey& key) { return dictionary.erase(key) > 0; }
    bool Remove(const KeyValuePair& item) {
        if (!Contains(item)) return false;
        dictionary.erase(item.first);
        return true;
    }
    template <class K = TKey>
    bool TryGetValue(const K& key, TValue& value) const {
        const auto it = dictionary.find(key);
        if (it == dictionary.end()) {
            value = TValue{};
            return false;
        }
        value = it->second;
        return true;
    }
    // The value of a present key, or null.
    template <class K = TKey>
    TValue* Find(const K& key) {
        const auto it = dictionary.find(key);
        return it == dictionary.end() ? nullptr : &it->second;
    }
    template <class K = TKey>
    const TValue* Find(const K& key) const {
        const auto it = dictionary.find(key);
        return it == dictionary.end() ? nullptr : &it->second;
    }
    // Indexer get: a missing key is an error (logged) and answers the default value.
    template <class K = TKey>
    const TValue& Get(const K& key) const {
        const auto it = dictionary.find(key);
        if (it != dictionary.end()) return it->second;
        engine::log::error("The given key was not present in the dictionary.");
        static const TValue fallback{};
        return fallback;
    }
    // Indexer set: adds or replaces.
    void Set(const TKey& key, const TValue& value) { dictionary.insert_or_assign(key, value); }
    std::vector<TKey> Keys() const {
        std::vector<TKey> out;
        out.reserve(dictionary.size());
        for (const auto& entry : dictionary) out.push_back(entry.first);
        return out;
    }
    std::vector<TValue> Values() const {
        std::vector<TValue> out;
        out.reserve(dictionary.size());
        for (const auto& entry : dictionary) out.push_back(entry.second);
        return out;
    }
    bool IsReadOnly() const { return false; }

    const_iterator begin() const { return dictionary.begin(); }
    const_iterator end() const { return dictionary.end(); }
    iterator begin() { return dictionary.begin(); }
    iterator end() { return dictionary.end(); }

    void OnBeforeSave() override {
        std::vector<TKey> keys;
        std::vector<TValue> values;
        keys.reserve(dictionary.size());
        values.reserve(dictionary.size());
        for (const auto& entry : dictionary) {
            keys.push_back(entry.first);
            values.push_back(entry.second);
        }
        SetKeys(std::move(keys));
        SetValues(std::move(values));
    }

    void OnAfterLoad() override {
        const KeyArray& keys = GetKeys();
        const ValueArray& values = GetValues();
        if (!keys || !values) return;
        if (keys->size() != values->size()) return;
        dictionary.clear();
        for (std::size_t i = 0; i < keys->size(); ++i) {
            if (!dictionary.emplace((*keys)[i], (*values)[i]).second) {
                engine::log::error("An item with the same key has already been added (stored entry " +
                                   std::to_string(i) + "); the entries after it are not loaded.");
                return;
            }
        }
        SetKeys(std::nullopt);
        SetValues(std::nullopt);
    }

protected:
    SerializableDictionary() = default;
    explicit SerializableDictionary(const Dictionary& other) : dictionary(other.begin(), other.end()) {}
    explicit SerializableDictionary(const TEqual& comparer) : dictionary(0, THash(), comparer) {}
    explicit SerializableDictionary(int capacity) { dictionary.reserve(capacity > 0 ? capacity : 0); }
    SerializableDictionary(const Dictionary& other, const TEqual& comparer)
        : dictionary(other.begin(), other.end(), 0, THash(), comparer) {}
    SerializableDictionary(int capacity, const TEqual& comparer)
        : dictionary(capacity > 0 ? static_cast<std::size_t>(capacity) : 0, THash(), comparer) {}
    SerializableDictionary(const SerializableDictionary&) = default;
    SerializableDictionary& operator=(const SerializableDictionary&) = default;
    SerializableDictionary(SerializableDictionary&&) = default;
    SerializableDictionary& operator=(SerializableDictionary&&) = default;

    // The stored arrays, held by the concrete class; empty optional: no array.
    virtual const KeyArray& GetKeys() const = 0;
    virtual const ValueArray& GetValues() const = 0;
    virtual void SetKeys(KeyArray keys) = 0;
    virtual void SetValues(ValueArray values) = 0;

    const TKey& GetKey(int index) const {
        assert(index >= 0 && index < GetKeyLength());
        return (*GetKeys())[static_cast<std::size_t>(index)];
    }
    const TValue& GetValue(int index) const {
        assert(index >= 0 && index < GetValueLength());
        return (*GetValues())[static_cast<std::size_t>(index)];
    }
    // One entry of a stored array (an index outside it is a programming error and changes nothing); the array goes
    // through GetKeys/SetKeys whole, as the concrete class holds it.
    void SetKey(int index, const TKey& key) {
        if (index < 0 || index >= GetKeyLength()) {
            assert(!"stored key index out of range");
            return;
        }
        KeyArray keys = GetKeys();
        (*keys)[static_cast<std::size_t>(index)] = key;
        SetKeys(std::move(keys));
    }
    void SetValue(int index, const TValue& value) {
        if (index < 0 || index >= GetValueLength()) {
            assert(!"stored value index out of range");
            return;
        }
        ValueArray values = GetValues();
        (*values)[static_cast<std::size_t>(index)] = value;
        SetValues(std::move(values));
    }
    int GetKeyLength() const { return GetKeys() ? static_cast<int>(GetKeys()->size()) : 0; }
    int GetValueLength() const { return GetValues() ? static_cast<int>(GetValues()->size()) : 0; }

    Dictionary dictionary;
};

} // namespace TarvikFPSRuntime::Serialization::Collections
