#pragma once
// A doubly linked list that the serializer can store: the live `linkedList`, and the stored list `values` from
// first to last. A node is a list iterator. OnAfterLoad appends the stored items in order and drops the list;
// without a list the live list stays.
#include <algorithm>
#include <cstddef>
#include <list>
#include <optional>
#include <vector>

#include "framework/core/collections/serializable_linked_list_base.h"

namespace TarvikFPSRuntime::Serialization::Collections {

template <class T>
class SerializableLinkedList : public SerializableLinkedListBase {
public:
    using List = std::list<T>;
    using Node = typename List::iterator;
    using const_iterator = typename List::const_iterator;

    SerializableLinkedList() = default;
    explicit SerializableLinkedList(const std::vector<T>& collection)
        : linkedList(collection.begin(), collection.end()) {}

    int Count() const { return static_cast<int>(linkedList.size()); }
    Node AddAfter(Node node, const T& value) { return linkedList.insert(std::next(node), value); }
    Node AddBefore(Node node, const T& value) { return linkedList.insert(node, value); }
    Node AddFirst(const T& value) { return linkedList.insert(linkedList.begin(), value); }
    Node AddLast(const T& value) { return linkedList.insert(linkedList.end(), value); }
    void Clear() { linkedList.clear(); }
    bool Contains(const T& value) const {
        return std::find(linkedList.begin(), linkedList.end(), value) != linkedList.end();
    }
    void CopyTo(std::vector<T>& array, int arrayIndex = 0) const {
        std::size_t i = arrayIndex > 0 ? static_cast<std::size_t>(arrayIndex) : 0;
        if (array.size() < i + linkedList.size()) array.resize(i + linkedList.size());
        for (const T& item : linkedList) array[i++] = item;
    }
    // The first (last) node holding value, or End().
    Node Find(const T& value) { return std::find(linkedList.begin(), linkedList.end(), value); }
    Node FindLast(const T& value) {
        for (auto it = linkedList.end(); it != linkedList.begin();) {
            --it;
            if (*it == value) return it;
        }
        return linkedList.end();
    }
    Node End() { return linkedList.end(); }
    bool Remove(const T& value) {
        const Node it = Find(value);
        if (it == linkedList.end()) return false;
        linkedList.erase(it);
        return true;
    }
    void Remove(Node node) { linkedList.erase(node); }
    // On an empty list these do nothing.
    void RemoveFirst() {
        if (!linkedList.empty()) linkedList.pop_front();
    }
    void RemoveLast() {
        if (!linkedList.empty()) linkedList.pop_back();
    }

    const_iterator begin() const { return linkedList.begin(); }
    const_iterator end() const { return linkedList.end(); }

    void OnBeforeSave() override { values = std::vector<T>(linkedList.begin(), linkedList.end()); }
    void OnAfterLoad() override {
        if (!values) return;
        linkedList = List(values->begin(), values->end());
        values.reset();
    }

    std::optional<std::vector<T>> values; // the stored form

protected:
    List linkedList;
};

} // namespace TarvikFPSRuntime::Serialization::Collections
