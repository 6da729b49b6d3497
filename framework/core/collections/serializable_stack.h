#pragma once
// A stack that the serializer can store: the live `stack`, and the stored list `values` top first. OnAfterLoad
// pushes the stored items in list order and drops the list, so one save and load reverses the stack (the former
// top comes back at the bottom) and a second restores it; without a list the live stack stays. Peek and Pop on an
// empty stack log an error and answer the default value. Push and Pop allocate nothing once the room is there.
#include <algorithm>
#include <cstddef>
#include <optional>
#include <vector>

#include "engine/app/log.h"
#include "framework/core/collections/serializable_stack_base.h"

namespace TarvikFPSRuntime::Serialization::Collections {

template <class T>
class SerializableStack : public SerializableStackBase {
public:
    // Enumeration is top first.
    using const_iterator = typename std::vector<T>::const_reverse_iterator;

    SerializableStack() = default;
    // Pushed in sequence order: the last item ends on top.
    explicit SerializableStack(const std::vector<T>& collection) : stack(collection) {}
    explicit SerializableStack(int capacity) { stack.reserve(capacity > 0 ? static_cast<std::size_t>(capacity) : 0); }

    int Count() const { return static_cast<int>(stack.size()); }
    void Clear() { stack.clear(); }
    bool Contains(const T& item) const { return std::find(stack.begin(), stack.end(), item) != stack.end(); }
    T Peek() const {
        if (stack.empty()) return Empty();
        return stack.back();
    }
    T Pop() {
        if (stack.empty()) return Empty();
        T item = std::move(stack.back());
        stack.pop_back();
        return item;
    }
    void Push(const T& item) { stack.push_back(item); }
    // Top first.
    std::vector<T> ToArray() const { return std::vector<T>(stack.rbegin(), stack.rend()); }
    void CopyTo(std::vector<T>& array, int arrayIndex = 0) const {
        std::size_t i = arrayIndex > 0 ? static_cast<std::size_t>(arrayIndex) : 0;
        if (array.size() < i + stack.size()) array.resize(i + stack.size());
        for (auto it = stack.rbegin(); it != stack.rend(); ++it) array[i++] = *it;
    }
    void TrimExcess() { stack.shrink_to_fit(); }

    const_iterator begin() const { return stack.rbegin(); }
    const_iterator end() const { return stack.rend(); }

    void OnBeforeSave() override { values = ToArray(); }
    void OnAfterLoad() override {
        if (!values) return;
        stack.clear();
        for (const T& item : *values) stack.push_back(item);
        values.reset();
    }

    std::optional<std::vector<T>> values; // the stored form, top first

protected:
    static T Empty() {
        engine::log::error("Stack empty.");
        return T{};
    }
    std::vector<T> stack; // back is the top
};

} // namespace TarvikFPSRuntime::Serialization::Collections
